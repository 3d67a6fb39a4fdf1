#include <future>
#include <thread>

#include "content/tables/config_package.h"
#include "net/protocol/room/login_reply.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scrambler.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

class SandboxWeb : public SandboxTest {
 protected:
  SandboxWeb() { WriteFileAtomically(content_.Path() / "root/14/file", "0123456789"); }

  HttpResponse Fetch(const std::string& path, int64_t first_byte = 0) {
    HttpRequest request;
    request.url = sandbox_.Http().Origin() + path;
    request.first_byte = first_byte;
    return SendHttp(request);
  }

  Value CallForPhone(const std::string& method, const std::string& password, const std::string& sms_code = "0") {
    const Settings& settings = sandbox_.ClientSettings();
    const auto scrambled =
        CA3Encode(password, settings.scrambler_key, settings.scrambler_multiplier, settings.scrambler_addend);
    return CallWebApi(
        sandbox_, method,
        {{"phone", "13800"}, {"password", scrambled}, {"sms_app_key", settings.sms_app_key}, {"sms_code", sms_code}});
  }
};

TEST_F(SandboxWeb, RefusesAWrongSignatureAndAnUnknownMethod) {
  EXPECT_EQ(CallWebApi(sandbox_, "client.get.gate.connection", {{"sign", Md5Hex("")}})["msg"], "签名错误");
  EXPECT_EQ(CallWebApi(sandbox_, "client.no.such.method")["msg"], "方法不存在");
  EXPECT_FALSE(CallWebApi(sandbox_, "client.get.gate.connection").Has("code"));
}

TEST_F(SandboxWeb, APhoneAccountNeedsItsSmsCodeWhichWorksOnce) {
  CallWebApi(sandbox_, "client.sms.send.phone.code", {{"phone", "13800"}});
  const std::string code = sandbox_.LastSmsCode();
  EXPECT_EQ(CallForPhone("client.account.register", "secret1")["msg"], "验证码错误");
  const std::string token = CallForPhone("client.account.register", "secret1", code)["token"].AsString();
  EXPECT_EQ(BareClient(sandbox_).SignIn(token, IdentityKind::Phone).phone, "13800");

  EXPECT_EQ(CallForPhone("client.account.forgot.password", "secret2", code)["msg"], "验证码错误");
  EXPECT_EQ(CallForPhone("client.account.login", "secret2")["msg"], "账号或密码错误");
  EXPECT_TRUE(CallForPhone("client.account.login", "secret1").Has("token"));
}

TEST_F(SandboxWeb, NamesTheDigestOfThePackageThatItServes) {
  sandbox_.Content().Put(kConfigPackageLocation, "another package");
  EXPECT_EQ(CallWebApi(sandbox_, "client.get.download.url")["client_config_pkg_md5"], Md5Hex("another package"));
  EXPECT_EQ(Fetch("/" + std::string(kConfigPackageLocation)).body, "another package");
}

TEST_F(SandboxWeb, ServesFilesAndRangesFromTheRootAlone) {
  WriteFileAtomically(content_.Path() / "outside", "private");
  EXPECT_EQ(Fetch("/14//file").body, "0123456789");
  const auto rest = Fetch("/14/file", 7);
  EXPECT_EQ(rest.status, 206);
  EXPECT_EQ(rest.body, "789");
  EXPECT_EQ(Fetch("/14/file", 10).status, 416);
  EXPECT_EQ(Fetch("/14").status, 404);
  EXPECT_EQ(Fetch("/%2e%2e/outside").status, 404);
}

TEST_F(SandboxWeb, GoesWrongAsOftenAsItIsTold) {
  using enum ContentServer::Fault;
  for (const auto fault : {ErrorStatus, WrongBody, CutConnection, IgnoredRange})
    sandbox_.Content().Fail("file", fault, 1);
  EXPECT_EQ(Fetch("/14/file").status, 500);
  EXPECT_EQ(Fetch("/14/file").body, "??????????");
  EXPECT_NE(Fetch("/14/file").error, "");
  EXPECT_EQ(Fetch("/14/file", 7).status, 200);
  EXPECT_EQ(Fetch("/14/file").body, "0123456789");
}

TEST_F(SandboxWeb, AHeldReplyDoesNotHoldUpTheShutdown) {
  auto other = std::make_unique<Sandbox>(Options{.tables_folder = test::SourceFolder() / "assets/tables"});
  other->Content().Hold("file");
  HttpRequest request;
  request.url = other->Http().Origin() + "/file";
  auto response = std::async(std::launch::async, [&] { return SendHttp(request); });
  while (other->Content().Received().empty()) std::this_thread::yield();
  other.reset();
  EXPECT_EQ(response.get().status, 404);
}

}  // namespace
}  // namespace coral::sandbox
