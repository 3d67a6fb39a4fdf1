// What an input must look like, and what the player is told when it does not.
#pragma once

#include <string_view>

#include "account/character_verify_helper.h"

namespace coral {

struct InputRule {
  // Toasts the complaint when it answers false.
  bool Accepts(std::string_view text) const;

  CharMask mask;
  int min_length;
  int max_length;
  std::string_view complaint;
};

inline constexpr InputRule kAccountRule{CharMask::All, 3, 9, "请输入长度3-9位的账号"};
inline constexpr InputRule kPasswordRule{CharMask::LetterNumber, 6, 20, "请输入长度6-20位的密码"};

}  // namespace coral
