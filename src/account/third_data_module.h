// Hands work to the phone's side of the app and to the pay screens: WeChat's authorisation, and the pay string of a
// recharge. It never learns how either ends.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/base_module.h"

namespace coral {

// The "platform" of the two authorisation events.
inline constexpr int32_t kWechatPlatform = 4;

// Asks for WeChat's authorisation, which arrives, if ever, as CLIENT_AUTHORIZE_ACK. Nothing happens once `sender` is
// gone.
void RequestWechatAuthorisation(Object& sender);

class ThirdDataModule final : public BaseModule {
 public:
  // Starts the installer of a new version.
  void UpdateNewVersion(std::string_view url);

 private:
  void OnLoad() override;
};

}  // namespace coral
