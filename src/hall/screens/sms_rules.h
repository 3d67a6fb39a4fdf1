// What the phone screens accept as a phone number and as an SMS code; each toasts its complaint when it refuses.
#pragma once

#include <string_view>

namespace coral::sms_rules {

// Exactly 11 digits.
bool AcceptsPhone(std::string_view phone);
// Exactly 4 or 6 digits.
bool AcceptsCode(std::string_view code);

}  // namespace coral::sms_rules
