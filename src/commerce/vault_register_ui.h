// The gate in front of the vault: it checks the vault password, sets the first one, or resets a forgotten one by an SMS
// code, and once the server has accepted one it opens the vault in its place.
#pragma once

#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

class VaultRegisterUI final : public BaseUI {
  void OnStart() override;
  void OnUpdate(float seconds) override;

  void SetView();
  void OnRegConfirm();
  void OnForget(bool forgotten);
  void OnSendCode();
  void OnForgetConfirm();
  void OnSetConfirm();
  void Enter();
};

}  // namespace coral
