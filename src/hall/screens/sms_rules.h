// What the phone screens accept as a phone number and as an SMS code. The complaint names what is wrong; the
// Accepts functions toast it when they refuse.
#pragma once

#include <optional>
#include <string_view>

namespace coral::sms_rules {

// Exactly 11 digits.
std::optional<std::string_view> PhoneComplaint(std::string_view phone);
// Exactly 4 or 6 digits.
std::optional<std::string_view> CodeComplaint(std::string_view code);

bool AcceptsPhone(std::string_view phone);
bool AcceptsCode(std::string_view code);

}  // namespace coral::sms_rules
