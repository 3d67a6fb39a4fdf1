#include "commerce/gift_rules.h"

#include <cstdlib>
#include <limits>

#include "base/format.h"
#include "base/log.h"
#include "commerce/commerce_texts.h"

namespace coral::gift_rules {
namespace {

constexpr int64_t kHundredths = 100;
constexpr int64_t kHalf = 50;
constexpr int64_t kMostCount = std::numeric_limits<int32_t>::max();
constexpr int32_t kNotFetched = 0;
constexpr int32_t kFetched = 1;
constexpr int32_t kRecalled = 2;

}  // namespace

Selection Select(const std::vector<Entry>& entries) {
  Selection selection;
  for (const Entry& entry : entries) {
    const std::optional<int64_t> count = ParseCount(entry.count);
    if (!count || *count <= 0 || *count > kMostCount) continue;
    int64_t worth = 0;
    int64_t total = 0;
    if (__builtin_mul_overflow(*count, entry.value, &worth) || __builtin_add_overflow(selection.total, worth, &total)) {
      log::Warn("the gifts of {0} are worth more than a total can hold", entry.gift_id);
      continue;
    }
    selection.total = total;
    selection.gifts.emplace_back(entry.gift_id, static_cast<int32_t>(*count));
  }
  return selection;
}

std::optional<int64_t> TappedCount(std::string_view text) {
  const int64_t count = text.empty() ? 0 : ParseCount(text).value_or(0);
  if (count >= kMostCount) return std::nullopt;
  return count + 1;
}

std::optional<std::string_view> GiveRefusal(std::string_view id_text, int32_t own_id, bool has_gifts,
                                            std::optional<int32_t> checked_id) {
  if (id_text.empty()) return "请填写赠送玩家ID";
  const std::optional<int32_t> id = ParseInt(id_text);
  if (id == own_id) return "不能赠送礼物给自己";
  if (!has_gifts) return "请选择礼物";
  if (!checked_id || id != checked_id) return "请先检测赠送玩家是否存在";
  return std::nullopt;
}

std::string InTenThousands(int64_t gold) {
  // In whole numbers: a double holds no more than 15 digits of the largest balances.
  const int64_t rest = gold % kHundredths;
  const int64_t hundredths = gold / kHundredths + (rest >= kHalf ? 1 : rest <= -kHalf ? -1 : 0);
  const int64_t whole = hundredths / kHundredths;
  const int64_t fraction = std::abs(hundredths % kHundredths);
  const std::string sign = hundredths < 0 && whole == 0 ? "-" : "";
  return sign + Format("{0}.{1:D2}", whole, fraction);
}

std::string_view StatusText(int32_t status) {
  if (status == kRecalled) return "撤回";
  if (status == kFetched) return "领取";
  return "未领取";
}

bool MayRecall(int32_t status, bool businessman) { return status == kNotFetched && businessman; }

}  // namespace coral::gift_rules
