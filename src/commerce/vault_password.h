// The vault's password: six digits, scrambled before they leave the client.
#pragma once

#include <string>
#include <string_view>

namespace coral::vault_password {

inline constexpr std::string_view kWrongLength = "请输入6位数字密码";
inline constexpr std::string_view kMismatch = "密码设置有误，请重新输入";

// Exactly six ASCII digits.
bool Valid(std::string_view password);
// The same; otherwise the complaint is toasted.
bool Accepts(std::string_view password, std::string_view complaint);
// As the vault requests carry it.
std::string Scrambled(std::string_view password);

}  // namespace coral::vault_password
