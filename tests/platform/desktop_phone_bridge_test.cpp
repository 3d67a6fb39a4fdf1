#include "platform/desktop_phone_bridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/desktop.h"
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

  // Declared before the bridge, whose initialiser needs this folder's path.
  TempFolder packaged_;
  DesktopPhoneBridge bridge_{packaged_.Path() / "app", "auth-code-123"};
};

TEST_F(DesktopBridge, ReadsAssetsOnlyFromThePackagedFolder) {
  EXPECT_EQ(bridge_.ReadAsset("ui/boot.qml"), "Item {}");
  EXPECT_EQ(bridge_.ReadAsset("ui/missing.qml"), std::nullopt);
  // "ui/../../outside.txt" resolves from app to a file that does exist, so nullopt there means a
  // refusal and not a missing file.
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

  // Without a code there is no answer: the listener's count stays at 1 and the request is only
  // logged.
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
  // Refused addresses must not reach the log either, so they carry marked text that the search
  // below would find.
  EXPECT_FALSE(bridge_.OpenUrl("javascript:alert('url-secret')"));
  EXPECT_FALSE(bridge_.OpenUrl("file:///etc/passwd"));
  EXPECT_FALSE(bridge_.OpenUrl("https://pay.example/a b"));

  const std::string log = LoggedText();
  for (const std::string_view hand_off : {"WechatPay", "AliPay", "UpdateNewApk"}) {
    EXPECT_NE(log.find(hand_off), std::string::npos) << hand_off;
  }
  // Most of the confidential values contain the word "secret", so one search covers them; the
  // others are looked for by their own text.
  for (const std::string_view secret : {"secret", "partner-77", "Sign=WXPay", "1709956800", "/etc/passwd"}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret << " is in the log:\n" << log;
  }
}

// Keeps what would have gone to the browser.
class BrowserOnly final : public PhoneBridge {
 public:
  std::vector<std::string> opened;

 private:
  void WechatLogin(std::string_view) override {}
  void WechatPay(const WechatPayOrder&) override {}
  void AliPay(std::string_view) override {}
  void UpdateNewApk(std::string_view) override {}
  std::optional<std::string> ReadAsset(std::string_view) override { return std::nullopt; }
  // The base class's OpenUrl decides and calls this only for an address it accepts. The view is
  // copied into a string, as the list outlives the call.
  void OpenInBrowser(std::string_view url) override { opened.emplace_back(url); }
};

TEST(PhoneBridgeUrls, OnlyAWebAddressReachesTheBrowser) {
  const struct {
    std::string_view text;
    bool opened;
  } cases[] = {
      {"https://pay.example/order?id=7&sign=abc", true},
      {"http://127.0.0.1:8000/notice", true},
      {"HTTPS://pay.example/", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"alipays://platformapi/startapp?saId=10000007", false},
      {"pay.example/order", false},
      {"https://", false},
      {"https://pay.example/a b", false},
      {"https://pay.example/\n; rm -rf ~", false},
      {"https://pay.example/\tx", false},
      {"", false},
  };
  for (const auto& [text, opened] : cases) {
    // A new bridge for each case, so the list holds that case's address or nothing.
    BrowserOnly bridge;
    EXPECT_EQ(bridge.OpenUrl(text), opened) << text;
    // An accepted address must arrive unchanged, the capital HTTPS included, and a refused one
    // must not arrive at all, whatever OpenUrl returned.
    EXPECT_EQ(bridge.opened, opened ? std::vector<std::string>{std::string(text)} : std::vector<std::string>{}) << text;
  }
}

TEST(DesktopHandOff, AProgramGetsEachArgumentWholeWithNoShellBetween) {
  const TempFolder folder;
  // A shell would make two files of this, "made" and, in its working folder, "split".
  const std::filesystem::path file = folder.Path() / "made; touch split";
  ASSERT_TRUE(StartProgram("touch", {file.string()}));
  // The program runs on its own after the start, so its file is awaited, for at most 200 x 10 ms =
  // 2 seconds.
  for (int waited = 0; waited < 200 && !std::filesystem::exists(file); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(file));
  // With a shell, the name would have ended at the semicolon and left this file.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "made"));
}

}  // namespace
}  // namespace coral::test
