/*
 * Chains two message boxes that lead back to each other: leaving the retry box opens the quit
 * question, and leaving that calls AskToRetryOrQuit again with the same arguments.
 */
#include "framework/ui/dialogs/retry_box.h"

#include "framework/core/sys_defines.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

constexpr int kRetryQuestionSeconds = 10;

}  // namespace

void AskToRetryOrQuit(std::string content, MethodAction retry, MethodAction quit) {
  // Content and retry are copied here because the first box takes the originals by move below.
  const auto ask_to_quit = [content, retry, quit = std::move(quit)] {
    UI().OpenMessageBoxUI({.content = std::string(SysDefines::kQuitGame),
                           .count_time = kRetryQuestionSeconds,
                           .message_type = EnumMessageBoxType::OkCancel,
                           .btn_ok = quit,
                           .btn_release = [content, retry, quit] { AskToRetryOrQuit(content, retry, quit); }});
  };
  UI().OpenMessageBoxUI({.content = std::move(content),
                         .message_type = EnumMessageBoxType::OkCancel,
                         .btn_ok = std::move(retry),
                         .btn_release = ask_to_quit});
}

}  // namespace coral
