// What the profile decides: whether the nickname may still be set and what a new one must be, which head a
// confirmation sends, and what the binding buttons offer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace coral::profile_rules {

inline constexpr int kHeadCount = 12;
// Six Chinese characters, each as wide as two others.
inline constexpr int kMostNameWidth = 12;

// A player without a nickname, or one who has not yet changed it, may set it.
bool NicknameMayChange(std::string_view name, int32_t has_changed_name);
// Why a nickname typed may not be asked for: none, or wider than six Chinese characters. Nothing when it may; the
// name the player has already is no change and asks nothing, which the screen decides.
std::optional<std::string_view> NicknameRefusal(std::string_view name);
// The head that a confirmation sends: the one chosen, when it is a head and not the one the player has.
std::optional<int> HeadToSend(int chosen, int current);
bool IsHead(int head);

// The binding buttons' captions: bind what is not bound, change or unbind what is.
std::string_view PhoneCaption(std::string_view phone);
std::string_view WechatCaption(bool bound);
std::string_view DeviceCaption(bool bound);

}  // namespace coral::profile_rules
