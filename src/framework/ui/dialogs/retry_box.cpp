#include "framework/ui/dialogs/retry_box.h"

#include "framework/core/sys_defines.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

constexpr int kQuestionSeconds = 10;

}  // namespace

void AskToRetryOrQuit(std::string content, MethodAction retry, MethodAction quit) {
  const auto ask_to_quit = [content, retry, quit = std::move(quit)] {
    UI().OpenMessageBoxUI({.Content = std::string(SysDefines::QuitGame),
                           .CountTime = kQuestionSeconds,
                           .MessageType = EnumMessageBoxType::OK_CANCEL,
                           .btnOK = quit,
                           .btnRelease = [content, retry, quit] { AskToRetryOrQuit(content, retry, quit); }});
  };
  UI().OpenMessageBoxUI({.Content = std::move(content),
                         .MessageType = EnumMessageBoxType::OK_CANCEL,
                         .btnOK = std::move(retry),
                         .btnRelease = ask_to_quit});
}

}  // namespace coral
