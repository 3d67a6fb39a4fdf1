// What a message box says and does.
#pragma once

#include <functional>
#include <string>

namespace coral {

enum class EnumMessageBoxType { OK, OK_CANCEL };

using MethodAction = std::function<void()>;

struct MessageBoxRequest {
  // "温馨提示" when empty.
  std::string Title;
  std::string Content;
  // The seconds after which the box closes itself; 0 is never.
  int CountTime = 0;
  EnumMessageBoxType MessageType = EnumMessageBoxType::OK;
  // A box with one button runs btnOK however it is closed; one with two runs btnRelease unless OK closed it. They may
  // outlive the caller: see Panel::Confirm and WhileAlive.
  MethodAction btnOK;
  MethodAction btnRelease;
};

}  // namespace coral
