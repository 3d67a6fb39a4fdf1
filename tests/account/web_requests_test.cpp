// The facade's web calls in the running client, against the sandbox's web API: what each answer, refusal and failed
// exchange leads to.
#include <chrono>

#include "account/login_module.h"
#include "account/login_type.h"
#include "account/net_controller.h"
#include "app/client.h"
#include "base/json.h"
#include "framework/core/message_center.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/ui/notice_events.h"
#include "net/net_events.h"
#include "platform/platform.h"
#include "platform/scrambler.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr char kPhone[] = "13800138000";

class WebCalls : public test::FlowTest {
 protected:
  WebCalls() {
    // The controller and its toasts live in the first scene. The launch goes on alongside, and while the content
    // cannot be updated it stops short of the login screen and says so.
    for (const char* fragment : {"HotUpdate", "Resources Load", "下载配置文件失败"}) test::AllowError(fragment);
    Launch();
    StepFrames(3);
  }

  // Until the sandbox has had `count` calls of the method and their answers have come back.
  void AwaitAnswers(const std::string& method, size_t count = 1) {
    Await(method, [&] {
      return Server().Web().Received(method).size() >= count && GetClient().GetPlatform().GetJobs().Pending() == 0;
    });
    StepFrames(2);
  }

  std::string Toast() const { return Text("popupTipsUI(Clone)/TipsFont"); }

  std::string Scrambled(std::string_view password) const {
    const Settings& settings = Server().ClientSettings();
    return CA3Encode(password, settings.scrambler_key, settings.scrambler_multiplier, settings.scrambler_addend);
  }
};

TEST_F(WebCalls, AnAccountCheckAnswersOnlyWhatTheServerKnows) {
  std::vector<int64_t> answers;
  const auto note = [&](int64_t exists) { answers.push_back(exists); };
  Net().CheckAccountExist(kPhone, note);
  AwaitAnswers("client.account.check.exist", 1);
  Server().GetIdentities().SetPassword(kPhone, "pw1234");
  Net().CheckAccountExist(kPhone, note);
  AwaitAnswers("client.account.check.exist", 2);
  EXPECT_EQ(answers, (std::vector<int64_t>{0, 1}));

  // A refusal must not read as "no such account", which would offer to register a number that has one.
  test::ExpectError("检查手机号是否存在遇到错误：服务繁忙");
  Server().Web().Refuse("client.account.check.exist", "服务繁忙");
  Net().CheckAccountExist(kPhone, note);
  AwaitAnswers("client.account.check.exist", 3);
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_EQ(Toast(), "服务繁忙");
}

TEST_F(WebCalls, ABadNumberIsToastedAndNotSent) {
  Net().SendSmsSendPhoneCode("138001380001");
  StepFrames(30);
  EXPECT_EQ(Toast(), "参数不合法:phone");
  EXPECT_TRUE(Server().Web().Received("client.sms.send.phone.code").empty());
  EXPECT_TRUE(Server().GetIdentities().LastSmsCode().empty());
}

TEST_F(WebCalls, AFailedExchangeReachesTheCallerAsAnError) {
  test::ExpectError("获取网关连接方式失败：");
  test::ExpectError("web call client.get.gate.connection failed");
  // The launch goes on meanwhile, and on a slow machine its own call for the content's address, or its fetch of the
  // content's list, falls in the outage too.
  test::AllowError("web call client.get.download.url failed");
  test::AllowError("获取下载地址失败");
  test::AllowError("ab_file_list.ftxt\nresponseCode:503");
  Server().Http().SetDown(true);
  int connected = 0;
  int failed = 0;
  Net().GetIpPort([&] { ++connected; }, [&] { ++failed; });
  Await("the failure", [&] { return failed > 0; });
  EXPECT_EQ(connected, 0);

  // The port may come as a decimal text.
  Server().Http().SetDown(false);
  Server().Web().Answer("client.get.gate.connection", {{"ip", "127.0.0.1"}, {"port", "8000"}});
  Net().GetIpPort([&] { ++connected; });
  Await("the gate's address", [&] { return connected > 0; });
  EXPECT_EQ(Sys().port, 8000);
}

TEST_F(WebCalls, AGateAddressThatNamesNoEndpointIsTreatedLikeNone) {
  const ValueMap answers[] = {{{"ip", ""}, {"port", 8000}},
                              {{"ip", "gate.example"}, {"port", 8000}},
                              {{"ip", "127.0.0.1"}, {"port", 70000}},
                              {{"ip", "127.0.0.1"}, {"port", -1}},
                              {{"ip", "127.0.0.1; rm"}, {"port", 8000}}};
  // Only once the login screen is up: at its opening it would sign in by itself, as the type that these store.
  AwaitScreen(enum_ui_type::LoginUI, 120);
  Object listener;
  int connection_reports = 0;
  Bus().AddListener(msg_type::NET_CONNECT, listener, [&](const Message&) { ++connection_reports; });
  size_t calls = 0;
  for (const ValueMap& answer : answers) {
    Server().Web().Answer("client.get.gate.connection", answer);
    Login().SendNetConnect(kGuestLogin);
    AwaitAnswers("client.get.gate.connection", ++calls);
    EXPECT_EQ(Toast(), "连接服务器出了点问题，请重新连接") << ToJson(answer);
    EXPECT_EQ(Server().GetGate().ConnectionCount(), 0u) << ToJson(answer);
  }
  // Longer than a connection attempt may take to fail.
  Pass(6);
  EXPECT_EQ(connection_reports, 0) << "a connection was attempted";
}

TEST_F(WebCalls, PasswordsLeaveOnlyScrambled) {
  Net().SendAccountRegisterRequest(kPhone, "typed-1", "key", "86", "0000", {});
  Net().SendAccountLoginRequest(kPhone, "typed-2", {});
  Net().SendAccountFindPassword(kPhone, "typed-3", "key", "86", "0000", {});
  for (const auto& [method, typed] :
       {std::pair{"client.account.register", "typed-1"}, std::pair{"client.account.login", "typed-2"},
        std::pair{"client.account.forgot.password", "typed-3"}}) {
    AwaitAnswers(method);
    EXPECT_EQ(Server().Web().Received(method).at(0).at("password"), Scrambled(typed)) << method;
  }
}

TEST_F(WebCalls, TheServiceTextIsRaisedEvenWhenEmptyAndARefusalRaisesNothing) {
  Object listener;
  std::vector<std::string> texts;
  Bus().AddListener(msg_type::NET_GET_SERVICE_ACK, listener,
                    [&](const Message& event) { texts.push_back(event.content.AsString()); });
  Server().Web().SetServiceText("");
  Net().SendGetServiceReq();
  AwaitAnswers("client.announcement.query", 1);
  EXPECT_EQ(texts, std::vector<std::string>{""});

  test::ExpectError("获取客服信息失败：");
  Server().Web().Refuse("client.announcement.query", "稍后再试");
  Net().SendGetServiceReq();
  AwaitAnswers("client.announcement.query", 2);
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(Toast(), "稍后再试");
}

TEST_F(WebCalls, QuittingWithACallInFlightTakesUnderASecond) {
  Server().Web().Hold("client.get.gate.connection");
  bool answered = false;
  Net().GetIpPort([&] { answered = true; });
  Await("the call to arrive", [&] { return !Server().Web().Received("client.get.gate.connection").empty(); });

  const auto start = std::chrono::steady_clock::now();
  GetClient().GetPlatform().GetJobs().CancelAll();
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::seconds(1));
  Server().Web().Release();
  StepFrames(5);
  EXPECT_FALSE(answered);
}

// What each call carries beside its own fields: the client's zone, the text messages' channel, and for the
// announcement the kind of text it asks for; and what a success hands back.
TEST_F(WebCalls, EachCallCarriesTheZoneAndItsChannelAndHandsBackTheAnswer) {
  std::vector<std::string> shown;
  Net().GetAnnouncement([&](const std::string& title, const std::string&, const std::string& time) {
    shown = {title, time};
  });
  Net().SendSmsSendPhoneCode(kPhone);
  Net().SendAccountFindPassword(kPhone, "typed", "key", "86", "0000", {});
  std::string app;
  Net().GetWechatAppid([&](const std::string& app_id, const std::string& scope) { app = app_id + " " + scope; });
  AwaitAnswers("client.announcement.query");
  AwaitAnswers("client.sms.send.phone.code");
  AwaitAnswers("client.account.forgot.password");
  AwaitAnswers("client.wx.login.get.app.info");
  const auto asked = Server().Web().Received("client.announcement.query").at(0);
  EXPECT_EQ(asked.at("zone_id"), std::to_string(SysDefines::kZoneId));
  EXPECT_EQ(asked.at("content_type"), "0");
  EXPECT_EQ(asked.at("language"), "CN");
  EXPECT_EQ(shown, (std::vector<std::string>{"欢迎来到珊瑚炮手", "2025-01-01 10:00:00"}));
  for (const char* method : {"client.sms.send.phone.code", "client.account.forgot.password"}) {
    EXPECT_EQ(Server().Web().Received(method).at(0).at("sms_channel"), std::to_string(SysDefines::kSmsChannel))
        << method;
  }
  EXPECT_EQ(app, "wxsandbox userinfo");
  // The launch's own call for the content's address has set the invitation's page.
  EXPECT_TRUE(Sys().popularize_url.ends_with("/invite")) << Sys().popularize_url;
}

// A refusal of any call is toasted with the server's text and hands nothing back; one of the content's address, which
// comes before any screen, goes to its failure instead.
TEST_F(WebCalls, ARefusalIsToastedAndHandsNothingBack) {
  for (const char* fragment : {"获取公告失败", "获取微信登录AppId失败", "获取微信登录OpenId失败", "获取下载地址失败"}) {
    test::ExpectError(fragment);
  }
  int answered = 0;
  const auto text = [&](const std::string&) { ++answered; };
  struct Call {
    const char* method;
    std::function<void()> send;
  };
  const Call calls[] = {
      {"client.announcement.query",
       [&] { Net().GetAnnouncement([&](const std::string&, const std::string&, const std::string&) { ++answered; }); }},
      {"client.wx.login.get.app.info",
       [&] { Net().GetWechatAppid([&](const std::string&, const std::string&) { ++answered; }); }},
      {"client.wx.login.get.open.id", [&] { Net().GetWechatOpenId("code", text); }},
      {"client.account.register", [&] { Net().SendAccountRegisterRequest(kPhone, "pw", "key", "86", "0000", text); }},
      {"client.account.login", [&] { Net().SendAccountLoginRequest(kPhone, "pw", text); }},
      {"client.account.forgot.password",
       [&] { Net().SendAccountFindPassword(kPhone, "pw", "key", "86", "0000", [&] { ++answered; }); }},
  };
  int refusal = 0;
  for (const Call& call : calls) {
    const std::string refused = "稍后再试" + std::to_string(++refusal);
    Server().Web().Refuse(call.method, refused);
    const size_t before = Server().Web().Received(call.method).size();
    call.send();
    AwaitAnswers(call.method, before + 1);
    // Toasts wait their turn behind the one shown.
    Await(
        call.method, [&] { return Toast() == refused; }, 10);
  }
  EXPECT_EQ(answered, 0);

  int failed = 0;
  Server().Web().Refuse("client.get.download.url", "稍后再试");
  const size_t before = Server().Web().Received("client.get.download.url").size();
  Net().GetDownloadUrl(text, [&] { ++failed; });
  AwaitAnswers("client.get.download.url", before + 1);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace coral
