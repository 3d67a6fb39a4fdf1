#include "platform/desktop_phone_bridge.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/folders.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

class DesktopBridge : public testing::Test {
 protected:
  DesktopBridge() {
    WriteFileAtomically(packaged_.Path() / "app" / "ui" / "boot.qml", "Item {}");
    WriteFileAtomically(packaged_.Path() / "outside.txt", "not packaged");
  }

  TempFolder packaged_;
  DesktopPhoneBridge bridge_{packaged_.Path() / "app", "auth-code-123"};
};

TEST_F(DesktopBridge, ReadsAssetsOnlyFromThePackagedFolder) {
  EXPECT_EQ(bridge_.ReadAsset("ui/boot.qml"), "Item {}");
  EXPECT_EQ(bridge_.ReadAsset("ui/missing.qml"), std::nullopt);
  for (const std::string_view escape : {"../outside.txt", "ui/../../outside.txt", "/etc/hostname", ""}) {
    EXPECT_EQ(bridge_.ReadAsset(escape), std::nullopt) << escape;
  }
}

TEST_F(DesktopBridge, AnswersTheWechatLoginWithItsCode) {
  const Object listener;
  std::vector<std::string> codes;
  bridge_.wechat_authorised.Connect(listener, [&](const std::string& code) { codes.push_back(code); });
  bridge_.WechatLogin("wx-app");
  EXPECT_EQ(codes, std::vector<std::string>{"auth-code-123"});

  DesktopPhoneBridge silent(packaged_.Path());
  silent.wechat_authorised.Connect(listener, [&](const std::string& code) { codes.push_back(code); });
  silent.WechatLogin("wx-app");
  EXPECT_EQ(codes.size(), 1u);
  EXPECT_NE(LoggedText().find("WechatLogin"), std::string::npos);
}

TEST_F(DesktopBridge, LogsEachHandOffWithoutItsSecrets) {
  bridge_.WechatPay({.app_id = "wx-app",
                     .partner_id = "partner-77",
                     .prepay_id = "prepay-secret",
                     .package = "Sign=WXPay",
                     .nonce = "nonce-secret",
                     .timestamp = "1709956800",
                     .sign = "sign-secret"});
  bridge_.AliPay("alipay_sdk=1&sign=alipay-secret");
  bridge_.UpdateNewApk("https://update.example/new.apk?token=apk-secret");
  EXPECT_FALSE(bridge_.OpenUrl("javascript:alert('url-secret')"));
  EXPECT_FALSE(bridge_.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(bridge_.OpenUrl("https://pay.example/a b"));

  const std::string log = LoggedText();
  for (const std::string_view hand_off : {"WechatPay", "AliPay", "UpdateNewApk"}) {
    EXPECT_NE(log.find(hand_off), std::string::npos) << hand_off;
  }
  for (const std::string_view secret : {"secret", "partner-77", "Sign=WXPay", "1709956800", "/etc/passwd"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " is in the log:\n" << log;
  }
}

}  // namespace
}  // namespace coral::test
