#include "hall/screens/sms_rules.h"

#include "account/character_verify_helper.h"
#include "framework/ui/screen_kit.h"

namespace coral::sms_rules {
namespace {

constexpr int kPhoneDigits = 11;
constexpr int kShortCode = 4;
constexpr int kLongCode = 6;

}  // namespace

bool AcceptsPhone(std::string_view phone) {
  if (CharacterVerifyHelper::CheckValidWithLength(phone, CharMask::Number, kPhoneDigits, kPhoneDigits)) return true;
  Toast("请输入11位数字手机号码");
  return false;
}

bool AcceptsCode(std::string_view code) {
  for (const int length : {kShortCode, kLongCode}) {
    if (CharacterVerifyHelper::CheckValidWithLength(code, CharMask::Number, length, length)) return true;
  }
  Toast("请输入长度为4或6位数字的验证码");
  return false;
}

}  // namespace coral::sms_rules
