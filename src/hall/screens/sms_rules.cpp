/*
 * Judges phone numbers and SMS codes by length and digits. The Complaint functions return a text
 * or nothing and show nothing themselves; the Accepts functions pass that result to one helper,
 * which toasts the text and answers true when there was none.
 */
#include "hall/screens/sms_rules.h"

#include <string>

#include "account/character_verify_helper.h"
#include "framework/ui/screen_kit.h"

namespace coral::sms_rules {
namespace {

constexpr int kPhoneDigits = 11;
constexpr int kShortCode = 4;
constexpr int kLongCode = 6;

bool Accepts(std::optional<std::string_view> complaint) {
  if (complaint) Toast(std::string(*complaint));
  return !complaint;
}

}  // namespace

std::optional<std::string_view> PhoneComplaint(std::string_view phone) {
  if (character_verify_helper::CheckValidWithLength(phone, CharMask::Number, kPhoneDigits, kPhoneDigits)) {
    return std::nullopt;
  }
  return "请输入11位数字手机号码";
}

std::optional<std::string_view> CodeComplaint(std::string_view code) {
  // Each length is passed as both least and most, so 4 or 6 digits pass and 5 do not.
  for (const int length : {kShortCode, kLongCode}) {
    if (character_verify_helper::CheckValidWithLength(code, CharMask::Number, length, length)) return std::nullopt;
  }
  return "请输入长度为4或6位数字的验证码";
}

bool AcceptsPhone(std::string_view phone) { return Accepts(PhoneComplaint(phone)); }

bool AcceptsCode(std::string_view code) { return Accepts(CodeComplaint(code)); }

}  // namespace coral::sms_rules
