#include "framework/ui/dialogs/message_box_module.h"

namespace coral {

void MessageBoxModule::Send(bool is_confirm) {
  // Taken out first, as the action may ask for the next box.
  const MessageBoxRequest answered = std::exchange(request, {});
  const bool ok = is_confirm || answered.MessageType == EnumMessageBoxType::OK;
  if (const MethodAction& action = ok ? answered.btnOK : answered.btnRelease) action();
}

}  // namespace coral
