/*
 * Answers web API calls, whose "method" parameter names the handler. Serve checks the signature,
 * lets Admit record the call and take a planned answer, waits if the method is held, and otherwise
 * has Run find the handler; Wrap turns the resulting members into JSON. A handler ends a call
 * early by throwing ApiError, which Serve makes an error answer. The mutex guards the state that
 * is changed or read from outside while HTTP threads serve: records, plans, texts and trickling
 * methods.
 */
#include "sandbox/web/web_api.h"

#include <algorithm>

#include "base/json.h"
#include "content/tables/config_package.h"
#include "platform/digest.h"
#include "sandbox/scrambling.h"

namespace coral::sandbox {
namespace {

constexpr char kServiceContentType[] = "1";

// Ends a call with an error answer.
struct ApiError {
  const char* code;
  std::string text;
};

constexpr char kMissingParameter[] = "8";
constexpr char kInvalidParameter[] = "9";
constexpr char kUnknownMethod[] = "22";
constexpr char kWrongSignature[] = "25";
constexpr char kRefused[] = "100";
// A byte of a trickling answer a second: never so slow that the client gives up on a pause.
constexpr int kTrickleMs = 1000;

// For refusals a handler decides on itself: they share the code 100 and differ in their text.
void Require(bool condition, const char* refusal) {
  if (!condition) throw ApiError{kRefused, refusal};
}

ValueMap MembersOf(const ApiError& error) { return {{"code", error.code}, {"msg", error.text}}; }

// "client.account.login" is wrapped as "client_account_login_response". A member called "code"
// makes it an error answer instead, whether it was thrown or planned, so a handler must not return
// a member of that name on success.
WebReply Wrap(std::string method, const Value& members) {
  std::ranges::replace(method, '.', '_');
  const std::string wrapper = members.Has("code") ? "error_response" : method + "_response";
  return {.content_type = kJsonContentType, .body = ToJson(ValueMap{{wrapper, members}})};
}

}  // namespace

class WebApi::Call {
 public:
  explicit Call(const Parameters& parameters) : parameters_(parameters) {}

  const Parameters& All() const { return parameters_; }

  const std::string& operator[](const std::string& name) const {
    const auto found = parameters_.find(name);
    // Lets handlers read parameters without checking for them. One that is present but empty
    // passes.
    if (found == parameters_.end()) throw ApiError{kMissingParameter, "缺少参数:" + name};
    return found->second;
  }

 private:
  // Not a copy: the request must outlive the call, as it does in Serve.
  const Parameters& parameters_;
};

WebApi::WebApi(const Settings& settings, Identities& identities, const ContentServer& content, std::string origin,
               std::string link_origin)
    : settings_(settings),
      identities_(identities),
      content_(content),
      origin_(std::move(origin)),
      link_origin_(std::move(link_origin)),
      announcement_{"欢迎来到珊瑚炮手",
                    "亲爱的炮手：\n\n珊瑚海域现已全面开放！每日签到、完成任务即可领取金币与道具，"
                    "世界首领定时现身，击败它就能赢得丰厚奖励。\n\n适度游戏益脑，沉迷游戏伤身。祝您满载而归！",
                    "2025-01-01 10:00:00"},
      service_text_("客服邮箱：support@coral.example\n服务时间：每天 09:00 - 21:00") {}

WebReply WebApi::Serve(const WebRequest& request) {
  const Call call(request.parameters);
  try {
    // Comes first, so a call with a wrong signature is neither recorded nor uses up a planned
    // answer.
    CheckSignature(call);
    const auto planned = Admit(call);
    // The plan has been taken by now, so an answer added during the wait goes to a later call. A
    // handler, though, runs after the release and sees the state of that moment.
    hold_.Pass(call["method"]);
    WebReply reply = Wrap(call["method"], planned ? *planned : Run(call));
    if (Trickles(call["method"])) reply.trickle_ms = kTrickleMs;
    return reply;
  } catch (const ApiError& error) {
    // The method is left empty because an error's wrapper does not use it. Errors also skip the
    // trickling.
    return Wrap({}, MembersOf(error));
  }
}

void WebApi::Trickle(std::string method) {
  const std::lock_guard lock(mutex_);
  trickling_.insert(std::move(method));
}

bool WebApi::Trickles(std::string_view method) const {
  const std::lock_guard lock(mutex_);
  return trickling_.contains(method);
}

void WebApi::SetServiceText(std::string text) {
  const std::lock_guard lock(mutex_);
  service_text_ = std::move(text);
}

void WebApi::Answer(const std::string& method, ValueMap members) {
  const std::lock_guard lock(mutex_);
  // Answers queue up per method, and each call takes one, in the order they were added.
  planned_[method].push_back(std::move(members));
}

void WebApi::Refuse(const std::string& method, const std::string& text) { Answer(method, MembersOf({kRefused, text})); }

std::vector<Parameters> WebApi::Received(const std::string& method) const {
  const std::lock_guard lock(mutex_);
  const auto found = received_.find(method);
  return found == received_.end() ? std::vector<Parameters>() : found->second;
}

void WebApi::CheckSignature(const Call& call) const {
  std::string text = settings_.web_app_secret;
  // Parameters are sorted by name, which fixes the order of the signed text whatever order they
  // were sent in. Among them, a=1, b=2 and an empty c add "a1b2"; the secret stands at both ends.
  for (const auto& [name, value] : call.All()) {
    if (name != "sign" && !value.empty()) text += name + value;
  }
  text += settings_.web_app_secret;
  // A call that lacks either parameter ends with the code for a missing parameter, not the one for
  // a wrong signature.
  if (call["app_key"] != settings_.web_app_key || call["sign"] != Md5Hex(text)) {
    throw ApiError{kWrongSignature, "签名错误"};
  }
}

std::optional<ValueMap> WebApi::Admit(const Call& call) {
  const std::lock_guard lock(mutex_);
  // Throws for a call without a method before anything is recorded.
  received_[call["method"]].push_back(call.All());
  auto& planned = planned_[call["method"]];
  if (planned.empty()) return std::nullopt;
  ValueMap members = std::move(planned.front());
  planned.pop_front();
  return members;
}

ValueMap WebApi::Run(const Call& call) {
  // Names must match in full, and a new handler can be reached only once it has a row here.
  static constexpr std::pair<std::string_view, ValueMap (WebApi::*)(const Call&)> kMethods[] = {
      {"client.get.download.url", &WebApi::GetDownloadUrl},
      {"client.get.gate.connection", &WebApi::GetGateConnection},
      {"client.announcement.query", &WebApi::QueryAnnouncement},
      {"client.sms.send.phone.code", &WebApi::SendPhoneCode},
      {"client.wx.login.get.app.info", &WebApi::GetWechatAppInfo},
      {"client.wx.login.get.open.id", &WebApi::GetWechatOpenId},
      {"client.account.check.exist", &WebApi::CheckAccountExist},
      {"client.account.register", &WebApi::Register},
      {"client.account.login", &WebApi::Login},
      {"client.account.forgot.password", &WebApi::ForgotPassword},
  };
  for (const auto& [name, method] : kMethods) {
    if (name == call["method"]) return (this->*method)(call);
  }
  throw ApiError{kUnknownMethod, "方法不存在"};
}

ValueMap WebApi::GetDownloadUrl(const Call&) {
  // The digest is worked out on every call from what Read gives now, so it follows a package
  // replaced with Put. A WrongBody fault spoils only what Serve sends, so that body does not match
  // this digest.
  return {{"oss_url", origin_},
          {"client_config_pkg_md5", Md5Hex(content_.Read(kConfigPackageLocation).value_or(""))},
          {"allow_lowest_version", 1},
          {"popularize_url", link_origin_ + "/invite"}};
}

// The port is atomic, so it is read here without the mutex even though Listen may set it from
// another thread.
ValueMap WebApi::GetGateConnection(const Call&) { return {{"ip", kLoopback}, {"port", gate_port_.load()}}; }

ValueMap WebApi::QueryAnnouncement(const Call& call) {
  // Held until the texts have been copied into the answer, since SetServiceText may replace one
  // meanwhile.
  const std::lock_guard lock(mutex_);
  if (call["content_type"] == kServiceContentType) return {{"announcement_content", service_text_}};
  return {{"announcement_title", announcement_.title},
          {"announcement_content", announcement_.content},
          {"announcement_create_time", announcement_.create_time}};
}

ValueMap WebApi::SendPhoneCode(const Call& call) {
  identities_.SendSmsCode(call["phone"]);
  return {};
}

ValueMap WebApi::GetWechatAppInfo(const Call&) { return {{"app_id", "wxsandbox"}, {"scope", "userinfo"}}; }

ValueMap WebApi::GetWechatOpenId(const Call& call) { return {{"open_id", Identities::OpenIdFor(call["code"])}}; }

ValueMap WebApi::CheckAccountExist(const Call& call) {
  return {{"is_exist", identities_.HasPhone(call["phone"]) ? 1 : 0}};
}

ValueMap WebApi::Register(const Call& call) {
  Require(!identities_.HasPhone(call["phone"]), "该账号已被注册");
  SetPasswordBySms(call);
  // The same parameters serve as a login, so a new player gets a token without a second call.
  return Login(call);
}

ValueMap WebApi::Login(const Call& call) {
  const auto token = identities_.IssueToken(call["phone"], PasswordOf(call));
  // One text covers every case in which no token is issued, so the answer does not tell which it
  // was.
  Require(token.has_value(), "账号或密码错误");
  return {{"token", *token}};
}

ValueMap WebApi::ForgotPassword(const Call& call) {
  // The reverse of the check in Register: this phone must be known already. No token comes back,
  // so the player still has to log in.
  Require(identities_.HasPhone(call["phone"]), "该账号不存在");
  SetPasswordBySms(call);
  return {};
}

std::string WebApi::PasswordOf(const Call& call) const {
  std::string password = Unscramble(call["password"], settings_.scrambler_key, settings_);
  // Unscramble gives an empty text for a wrong key, so a badly scrambled password and an empty one
  // end the same way.
  if (password.empty()) throw ApiError{kInvalidParameter, "参数不合法:password"};
  return password;
}

void WebApi::SetPasswordBySms(const Call& call) {
  // Decoded before the SMS code is tried, so a call with an unreadable password never gets as far
  // as UseSmsCode. The password is stored only after every check has passed.
  const std::string password = PasswordOf(call);
  Require(call["sms_app_key"] == settings_.sms_app_key, "短信服务配置错误");
  Require(identities_.UseSmsCode(call["phone"], call["sms_code"]), "验证码错误");
  identities_.SetPassword(call["phone"], password);
}

}  // namespace coral::sandbox
