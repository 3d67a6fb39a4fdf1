#include "framework/ui/dialogs/message_box_module.h"

namespace coral {

void MessageBoxModule::Send(bool is_confirm) {
  // Taken out first, as the action may ask for the next box.
  const MessageBoxRequest answered = std::exchange(request, {});
  const bool ok = is_confirm || answered.message_type == EnumMessageBoxType::OK;
  if (const MethodAction& action = ok ? answered.btn_ok : answered.btn_release) action();
}

}  // namespace coral
