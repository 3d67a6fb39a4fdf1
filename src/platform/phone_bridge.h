// The phone's side of the app: WeChat, Alipay, the installer, the browser and the files packaged with the app.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"

namespace coral {

struct WechatPayOrder {
  bool operator==(const WechatPayOrder&) const = default;

  std::string app_id;
  std::string partner_id;
  std::string prepay_id;
  std::string package;
  std::string nonce;
  std::string timestamp;
  std::string sign;
};

// Main thread only. The calls are the static methods of the app's activity class, com.vantorel.quembric.MainActivity.
class PhoneBridge {
 public:
  virtual ~PhoneBridge() = default;

  // Answered through `wechat_authorised`, or never.
  virtual void WechatLogin(std::string_view app_id) = 0;
  virtual void WechatPay(const WechatPayOrder& order) = 0;
  virtual void AliPay(std::string_view pay_string) = 0;
  virtual void UpdateNewApk(std::string_view url) = 0;
  // A file packaged with the app, by its path below the packaged folder.
  virtual std::optional<std::string> ReadAsset(std::string_view relative_path) = 0;

  // Hands an http or https address to the browser. Anything else is refused with a warning and false.
  bool OpenUrl(std::string_view url);

  // Raised with WeChat's authorisation code.
  Signal<const std::string&> wechat_authorised;

 protected:
  virtual void OpenInBrowser(std::string_view url) = 0;
};

}  // namespace coral
