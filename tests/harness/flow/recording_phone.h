// The phone bridge of flows: the desktop's, except that what is handed to WeChat, Alipay or the browser is kept for
// the test to read, and no browser is ever started.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "platform/desktop_phone_bridge.h"

namespace coral::test {

class RecordingPhone final : public DesktopPhoneBridge {
 public:
  using DesktopPhoneBridge::DesktopPhoneBridge;

  void WechatPay(const WechatPayOrder& order) override {
    DesktopPhoneBridge::WechatPay(order);
    wechat_orders.push_back(order);
  }
  void AliPay(std::string_view pay_string) override {
    DesktopPhoneBridge::AliPay(pay_string);
    alipay_strings.emplace_back(pay_string);
  }

  std::vector<WechatPayOrder> wechat_orders;
  std::vector<std::string> alipay_strings;
  std::vector<std::string> opened_urls;

 protected:
  void OpenInBrowser(std::string_view url) override {
    log::Info("Phone hand-off: a web address for the browser");
    opened_urls.emplace_back(url);
  }
};

}  // namespace coral::test
