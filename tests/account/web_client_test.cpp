// The web-API client against the sandbox's web API over the loopback, and its signature and form encoding against
// answers worked out by hand.
#include <gtest/gtest.h>

#include "account/web/default_gv_client.h"
#include "account/web/gv_util.h"
#include "account/web/web_methods.h"
#include "platform/scrambler.h"
#include "sandbox/sandbox.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

constexpr int64_t kZone = 14;

TEST(WebSignature, MatchesDigestsComputedApart) {
  GVDictionary gate;
  gate.Add("zone_id", Value(kZone));
  gate.Add("method", "client.get.gate.connection");
  gate.Add("sign_method", "md5");
  gate.Add("app_key", "client");
  gate.Add("format", "Json");
  gate.Add("sdk_version", "gv-sdk-20160128");
  gate.Add("timestamp", DateTime(2025, 1, 2, 3, 4, 5));
  EXPECT_EQ(gv_util::SignRequestByMd5Method(gate, "Cora1Gunn3rL0cal"), "826651303F14C6B08AB7DA37B90B72E6");

  // Upper case sorts before "_", "_" before lower case; an empty value is neither sent nor signed.
  GVDictionary mixed;
  mixed.Add("b", "2");
  mixed.Add("_x", "3");
  mixed.Add("B", "1");
  mixed.Add("empty", "");
  mixed.Add("名", "值");
  EXPECT_EQ(gv_util::SignRequestByMd5Method(mixed, "s"), "A8B60546454CFA5C9BD6C2C8FAA480E0");
  EXPECT_EQ(gv_util::BuildQuery(mixed), "b=2&_x=3&B=1&名=%e5%80%bc");
}

TEST(WebSignature, FormValuesAreEncodedByteForByte) {
  GVDictionary form;
  form.Add("q", "a b&c=d/~()*-._!é");
  form.Add("n", Value(true));
  EXPECT_EQ(gv_util::BuildQuery(form), "q=a+b%26c%3dd%2f~()*-._%21%c3%a9&n=true");
}

TEST(Scrambler, MatchesTextsComputedApart) {
  struct Case {
    std::string_view text;
    int32_t key;
    std::string_view scrambled;
  };
  for (const Case& c : {Case{"secret1", 0x5EEDC0DE, "GyhaPKqpyNTIBG4="},
                        Case{"device-1,", 12345, "lTuGDTTa/MjXVmPE9A=="}, Case{"", -2, "m/eofQ=="}}) {
    EXPECT_EQ(CA3Encode(c.text, c.key, 101, 47), c.scrambled) << c.text;
    EXPECT_EQ(CA3Decode(c.scrambled, c.key, 101, 47), c.text) << c.text;
  }
  EXPECT_EQ(CA3Decode("GyhaPKqpyNTIBG4=", 0x5EEDC0DF, 101, 47), "") << "another key";
}

class WebClient : public testing::Test {
 protected:
  DefaultGVClient Client(const std::string& secret = {}) const {
    const Settings& settings = sandbox_.ClientSettings();
    return DefaultGVClient(settings.web_app_key, secret.empty() ? settings.web_app_secret : secret,
                           settings.web_api_url);
  }

  static ClientGetGateConnectionRequest GateRequest() {
    ClientGetGateConnectionRequest request;
    request.ZoneId = kZone;
    return request;
  }

  test::TempFolder content_;
  sandbox::Sandbox sandbox_{
      {.content_folder = content_.Path(), .tables_folder = test::SourceFolder() / "assets/tables"}};
};

TEST_F(WebClient, MapsASuccessAndSendsTheCommonParameters) {
  const auto answer = Client().Execute(GateRequest());
  EXPECT_FALSE(answer.IsError()) << answer.err_msg;
  EXPECT_EQ(answer.Ip, "127.0.0.1");
  EXPECT_GT(answer.Port, 0);

  const auto received = sandbox_.Web().Received("client.get.gate.connection");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].at("zone_id"), "14");
  EXPECT_EQ(received[0].at("app_key"), "client");
  EXPECT_EQ(received[0].at("format"), "Json");
  EXPECT_EQ(received[0].at("sdk_version"), "gv-sdk-20160128");
  EXPECT_FALSE(received[0].contains("session"));
}

TEST_F(WebClient, ErrorsArriveAsErrorResponses) {
  const auto unsigned_answer = Client("WrongSecret00000").Execute(GateRequest());
  EXPECT_TRUE(unsigned_answer.IsError());
  EXPECT_EQ(unsigned_answer.err_msg, "签名错误");
  EXPECT_EQ(unsigned_answer.Port, 0);

  sandbox_.Web().Refuse("client.get.gate.connection", "维护中");
  const auto refused = Client().Execute(GateRequest());
  EXPECT_TRUE(refused.IsError());
  EXPECT_EQ(refused.err_msg, "维护中");
  EXPECT_FALSE(Client().Execute(GateRequest()).IsError()) << "a refusal is for one call";
}

TEST_F(WebClient, ARequestThatFailsItsChecksIsNotSent) {
  struct Case {
    std::string phone;
    std::string code;
    std::string msg;
  };
  for (const Case& c : {Case{"138001380001", "9", "参数不合法:phone"}, Case{"", "8", "缺少参数:phone"}}) {
    ClientSmsSendPhoneCodeRequest request;
    request.Phone = c.phone;
    const auto answer = Client().Execute(request);
    EXPECT_EQ(answer.err_code, c.code);
    EXPECT_EQ(answer.err_msg, c.msg);
    EXPECT_NE(answer.body.find("error_response"), std::string::npos);
  }
  ClientAccountRegisterRequest no_code;
  no_code.Phone = "13800138000";
  no_code.Password = "x";
  EXPECT_EQ(Client().Execute(no_code).err_msg, "缺少参数:sms_code");
  EXPECT_TRUE(sandbox_.Web().Received("client.sms.send.phone.code").empty());
  EXPECT_TRUE(sandbox_.Web().Received("client.account.register").empty());
}

TEST_F(WebClient, AFailedExchangeThrows) {
  sandbox_.Http().SetDown(true);
  EXPECT_THROW(Client().Execute(GateRequest()), GVException);
  sandbox_.Http().SetDown(false);
  auto elsewhere = Client();
  elsewhere.server_url = "http://127.0.0.1:1/router/rest";
  EXPECT_THROW(elsewhere.Execute(GateRequest()), GVException);
}

}  // namespace
}  // namespace coral
