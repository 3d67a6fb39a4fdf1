// What the player is told of a reply (a refusal's text from the error table, and nothing for a reply that has no error
// code or a code of 0) and of what he has typed that its rule refuses.
#include "account/input_rule.h"
#include "framework/core/service.h"
#include "framework/ui/controller_services.h"
#include "net/errcode_helper.h"
#include "net/protocol/platform/shop.h"
#include "net/protocol/room/gate.h"
#include "net/reply_listener.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

class Toasts : public test::FlowTest {
 protected:
  Toasts() {
    // The toasts live in the first scene. The launch goes on alongside, and while the content cannot be updated it
    // stops short of the login screen and says so.
    for (const char* fragment : {"HotUpdate", "Resources Load", "下载配置文件失败"}) test::AllowError(fragment);
    Launch();
    StepFrames(3);
  }

  // What the shown toast says; empty while none is shown.
  std::string Toast() const {
    constexpr std::string_view kToast = "popupTipsUI(Clone)/TipsFont";
    return Shown(kToast) ? Text(kToast) : "";
  }
  // Toasts wait their turn behind the one shown.
  void AwaitToast(const std::string& text) {
    Await(
        text, [&] { return Toast() == text; }, 10);
  }
};

TEST_F(Toasts, ARefusalIsToastedWithItsTextAndAnythingElseIsNot) {
  EXPECT_FALSE(ToastIfRefused(kxproto::CLPFShopBuyAck{.errcode = 0}));
  EXPECT_FALSE(ToastIfRefused(kxproto::CLGTKeepAlive{})) << "a reply without an error code";
  StepFrames(2);
  EXPECT_EQ(Toast(), "");

  const kxproto::CLPFShopBuyAck refused{.errcode = 3};
  EXPECT_TRUE(ToastIfRefused(refused));
  EXPECT_FALSE(errcode_helper::GetText(refused).empty());
  AwaitToast(errcode_helper::GetText(refused));

  ToastDone();
  AwaitToast("操作成功");

  // The controller's own boxes take their text the same way.
  const ControllerRequests& requests = Service<ControllerRequests>::Get();
  EXPECT_EQ(requests.ErrorText(refused), errcode_helper::GetText(refused));
  EXPECT_EQ(requests.ErrorText(kxproto::CLPFShopBuyAck{.errcode = 0}), "");
  EXPECT_EQ(requests.ErrorText(kxproto::CLGTKeepAlive{}), "");
}

TEST_F(Toasts, WhatARuleRefusesIsToastedWithItsComplaint) {
  EXPECT_TRUE(kAccountRule.Accepts("abc"));
  StepFrames(2);
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(kAccountRule.Accepts("ab"));
  AwaitToast("请输入长度3-9位的账号");
  EXPECT_FALSE(kPasswordRule.Accepts("abc_def"));
  AwaitToast("请输入长度6-20位的密码");
}

}  // namespace
}  // namespace coral
