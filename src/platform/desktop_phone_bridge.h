// The phone bridge of a desktop, which has no WeChat, Alipay or installer: those hand-offs are only logged.
#pragma once

#include <filesystem>

#include "platform/phone_bridge.h"

namespace coral {

class DesktopPhoneBridge : public PhoneBridge {
 public:
  // WechatLogin is answered at once with `authorisation_code`, unless that is empty.
  explicit DesktopPhoneBridge(std::filesystem::path packaged_folder, std::string authorisation_code = {});

  void WechatLogin(std::string_view app_id) override;
  void WechatPay(const WechatPayOrder& order) override;
  void AliPay(std::string_view pay_string) override;
  void UpdateNewApk(std::string_view url) override;
  std::optional<std::string> ReadAsset(std::string_view relative_path) override;

 protected:
  void OpenInBrowser(std::string_view url) override;

 private:
  std::filesystem::path packaged_folder_;
  std::string authorisation_code_;
};

}  // namespace coral
