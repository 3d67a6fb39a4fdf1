// The first screen: the sign-in buttons, the agreement, and, once a launch, the automatic sign-in of last time's type.
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/base_ui.h"

namespace coral {

struct Authorized;

class LoginUI final : public BaseUI {
  void OnStart() override;
  void OnBtnRelease() override;

  void ResumeLastSignIn();
  Task SignInAfterBanner(uint8_t login_type);
  // Also cancels the automatic sign-in.
  void ShowButtons();
  // Spreads the shown buttons along their row, closer together on a narrow screen, shrunk whole where even that
  // leaves them too little room, and higher by the bottom inset;
  // again when the screen or its insets change.
  void PlaceButtons();
  // The width that the row may take, between the screen's sides less their insets.
  float RowWidth() const;
  void OnUpdate(float seconds) override;

  // Does nothing until the player has agreed to the terms.
  void ShowAgreement(bool agreed);
  void SignIn(uint8_t login_type);
  void SignInByWechat();
  void OnAuthorised(const Authorized& event);

  TaskHandle automatic_sign_in_;
  float placed_for_width_ = 0;
  float placed_for_lift_ = 0;
};

}  // namespace coral
