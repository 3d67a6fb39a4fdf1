/*
 * Plain decisions on the values passed in, with no state kept between calls. Captions and refusals
 * are views of string literals, so a caller may hold them for as long as it likes.
 */
#include "hall/screens/profile_rules.h"

#include "framework/ui/vorn_helper.h"

namespace coral::profile_rules {

bool NicknameMayChange(std::string_view name, int32_t has_changed_name) {
  return name.empty() || has_changed_name == 0;
}

std::optional<std::string_view> NicknameRefusal(std::string_view name) {
  if (name.empty()) return "请输入昵称";
  // The limit itself passes: six Chinese characters make a width of 12, a seventh makes 14 and is
  // refused.
  if (vorn_helper::GetStringlength(name) > kMostNameWidth) return "昵称过长(在6个汉字内)";
  return std::nullopt;
}

bool IsHead(int head) { return head >= 0 && head < kHeadCount; }

// With head 3 worn, choosing 3 sends nothing, and neither does 12, as heads run from 0 to 11.
std::optional<int> HeadToSend(int chosen, int current) {
  if (!IsHead(chosen) || chosen == current) return std::nullopt;
  return chosen;
}

std::string_view PhoneCaption(std::string_view phone) { return phone.empty() ? "绑定手机号" : "修改手机号"; }

std::string_view WechatCaption(bool bound) { return bound ? "解绑微信" : "绑定微信"; }

std::string_view DeviceCaption(bool bound) { return bound ? "解绑设备号" : "绑定设备号"; }

}  // namespace coral::profile_rules
