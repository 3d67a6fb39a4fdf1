/*
 * Holds the vault screen's arithmetic and decisions as functions without state, so the screen
 * passes in the page and the counts each time. Limit bounds what TypedAmount and SliderAmount may
 * yield, Pending turns such an amount into the counts to show, and MoveAmount recovers the amount
 * from the held and the shown counts. The last functions prepare the log's texts.
 */
#include "commerce/vault_rules.h"

#include <algorithm>
#include <array>

#include "base/format.h"
#include "commerce/commerce_texts.h"

namespace coral::vault_rules {
namespace {

constexpr int64_t kPercent = 100;
constexpr int8_t kStored = 1;
constexpr int8_t kFetched = 2;

// The movement words of the log, by its type from 1. Read with at(), so that a bound gone wrong throws.
constexpr auto kMovementWords =
    std::to_array<std::string_view>({"<color=#fe51b3>存入</color>", "<color=#f5a200>取出</color>",
                                     "<color=#05ef4b>赠送</color>", "<color=#ff0a10>接收</color>"});

// The party's colour, eight digits with its opacity last, as the log has always written it.
constexpr const char* kPartyFormat = "<color=00ffffff>{0} (UID：{1})</color>";

// An empty text passes, which TypedAmount relies on to read it as 0; a sign or a decimal point
// fails, so "-5" is cleared.
bool AllDigits(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int64_t CountIn(const std::vector<ItemInfo>& items, ItemKey kind) {
  const auto item = std::ranges::find(items, kind, &ItemInfo::Key);
  return item == items.end() ? 0 : item->ItemCount;
}

int64_t Limit(int page, Counts counts) { return page == kStorePage ? counts.bag : counts.vault; }

Counts Pending(int page, Counts counts, int64_t amount) {
  switch (page) {
    case kStorePage:
      return {.vault = counts.vault + amount, .bag = counts.bag - amount};
    case kFetchPage:
      return {.vault = counts.vault - amount, .bag = counts.bag + amount};
    case kSendPage:
      return {.vault = counts.vault - amount, .bag = counts.bag};
    default:
      return counts;
  }
}

Typed TypedAmount(std::string_view text, int64_t limit) {
  if (!AllDigits(text)) return {.kind = Typed::Kind::Clear};
  const std::optional<int64_t> amount = text.empty() ? std::optional<int64_t>(0) : ParseCount(text);
  // With a limit of 50, "123" loses its last digit, and the remaining "12" is accepted when it
  // comes back as a new change.
  if (!amount || *amount > limit) return {.kind = Typed::Kind::DropLastDigit};
  return {.kind = Typed::Kind::Amount, .amount = *amount};
}

int64_t SliderAmount(float value, int64_t limit) {
  // Half of 1,234 is 12 × 50 + 34 × 50 / 100 = 617; a value of 1 gives back the limit exactly.
  const auto percent = static_cast<int64_t>(value * kPercent);
  // limit × percent / 100 without the product overflowing.
  return limit / kPercent * percent + limit % kPercent * percent / kPercent;
}

float SliderPlace(int64_t amount, int64_t limit) {
  // The test avoids dividing by 0 when there is nothing to move.
  return limit > 0 ? static_cast<float>(static_cast<double>(amount) / static_cast<double>(limit)) : 0.0f;
}

int64_t MoveAmount(int page, Counts held, Counts shown) {
  // Storing with 100 held and 130 shown in the vault moves 30; counts that have not changed move
  // 0.
  if (page == kStorePage) return std::max<int64_t>(0, shown.vault - held.vault);
  if (page == kFetchPage) return std::max<int64_t>(0, shown.bag - held.bag);
  return 0;
}

Gift GiftOf(bool receiver_checked, std::string_view amount_text, int64_t min_amount) {
  if (!receiver_checked) return {.refusal = "请先检测用户"};
  const std::optional<int64_t> amount = ParseCount(amount_text);
  // A missing number ends without a toast, and this comes before the minimum, which needs a number
  // to compare.
  if (!amount) return {};
  if (*amount < min_amount) return {.refusal = Format("最低赠送额度为{0}", min_amount)};
  if (*amount <= 0) return {};
  return {.amount = *amount};
}

bool OwnMovement(int8_t log_type) { return log_type == kStored || log_type == kFetched; }

std::string_view MovementWord(int8_t log_type) {
  // Types count from 1 and the array from 0, so type 3 reads index 2, while 0 or 5 gives the empty
  // word.
  const bool known = log_type >= 1 && log_type <= static_cast<int>(std::size(kMovementWords));
  return known ? kMovementWords.at(static_cast<size_t>(log_type - 1)) : std::string_view();
}

std::string PartyText(std::string_view nickname, int32_t user_id) {
  // LiteralText keeps markup inside a nickname from being read as part of the line's own tags.
  return Format(kPartyFormat, LiteralText(nickname), user_id);
}

}  // namespace coral::vault_rules
