// What a message box says and does.
#pragma once

#include <functional>
#include <string>

namespace coral {

enum class EnumMessageBoxType { OK, OkCancel };

using MethodAction = std::function<void()>;

struct MessageBoxRequest {
  // "温馨提示" when empty.
  std::string title;
  std::string content;
  // The seconds after which the box closes itself; 0 is never.
  int count_time = 0;
  EnumMessageBoxType message_type = EnumMessageBoxType::OK;
  // A box with one button runs btnOK however it is closed; one with two runs btnRelease unless OK closed it. They may
  // outlive the caller: see Panel::Confirm and WhileAlive.
  MethodAction btn_ok;
  MethodAction btn_release;
};

}  // namespace coral
