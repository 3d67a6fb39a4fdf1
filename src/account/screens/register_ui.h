// The phone account's three pages: signing in, registering, and setting a new password. The last two take an SMS code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/ui/base_ui.h"

namespace coral {

class RegisterUI final : public BaseUI {
  void OnStart() override;
  void OnUpdate(float seconds) override;

  // Empties the page that is left.
  void TurnTo(std::string_view page);
  void FillWithLocalAccount();
  // Of the page that is shown.
  ui::InputField& Field(std::string_view name) const;
  // Nothing, and a toast, unless it is a valid password that was typed twice.
  std::optional<std::string> NewPassword() const;

  void SignIn();
  void RequestCode();
  void Register();
  void ResetPassword();
  // The callback that remembers the account and signs in with the token.
  std::function<void(const std::string&)> ConnectAs(std::string account, std::string password) const;

  std::string_view page_;
};

}  // namespace coral
