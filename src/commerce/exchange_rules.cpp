#include "commerce/exchange_rules.h"

#include "commerce/commerce_texts.h"

namespace coral::exchange_rules {

int64_t SteppedCount(int64_t count, int64_t held, int step) {
  if (step > 0) return count < held ? count + 1 : count;
  if (step < 0) return count > 0 ? count - 1 : count;
  return count;
}

std::optional<int64_t> UsableCount(std::string_view text) {
  const std::optional<int64_t> count = ParseCount(text);
  if (!count || *count <= 0) return std::nullopt;
  return count;
}

std::optional<std::string_view> OrderRefusal(std::string_view name, std::string_view phone,
                                             std::string_view phone_again, std::string_view address) {
  if (name.empty()) return "姓名不能为空";
  if (phone.empty()) return "手机号码不能为空";
  if (phone_again.empty()) return "请再次确认手机号码";
  if (phone != phone_again) return "两次填写的号码不一致";
  // The fields' own limits keep typing within these; a longer text would be sent empty and the order lost.
  if (std::ssize(name) > kNameBytes) return "姓名过长";
  if (std::ssize(phone) > kPhoneBytes) return "手机号码过长";
  if (std::ssize(address) > kAddressBytes) return "地址过长";
  return std::nullopt;
}

}  // namespace coral::exchange_rules
