// The signed web API: addresses, announcements, SMS codes, WeChat and phone accounts. Any thread may call it.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "platform/settings.h"
#include "sandbox/identities.h"
#include "sandbox/web/content_server.h"
#include "sandbox/web/http_server.h"
#include "sandbox/web/reply_hold.h"

namespace coral::sandbox {

struct Announcement {
  std::string title;
  std::string content;
  std::string create_time;
};

class WebApi {
 public:
  // `origin` is the HTTP server's own, `link_origin` what the links shown to players begin with.
  WebApi(const Settings& settings, Identities& identities, const ContentServer& content, std::string origin,
         std::string link_origin);

  WebReply Serve(const WebRequest& request);

  void SetGatePort(int port) { gate_port_ = port; }
  void SetServiceText(std::string text);

  // For tests. A method is named in full, as in "client.account.login".

  // The next call of the method gets these members in place of its real answer.
  void Answer(const std::string& method, ValueMap members);
  // The next call of the method gets an error with this text.
  void Refuse(const std::string& method, const std::string& text);
  // Calls of the method wait for Release.
  void Hold(std::string method) { hold_.Hold(std::move(method)); }
  void Release() { hold_.Release(); }
  // The requests that a hold keeps waiting now.
  int HeldReplies() const { return hold_.Waiting(); }
  // Calls of the method from now on are answered a byte a second, without end.
  void Trickle(std::string method);
  const std::string& LinkOrigin() const { return link_origin_; }
  // The well-signed calls of the method so far, oldest first.
  std::vector<Parameters> Received(const std::string& method) const;

 private:
  class Call;

  void CheckSignature(const Call& call) const;
  // Notes the call, and takes the answer that a test has planned for it.
  std::optional<ValueMap> Admit(const Call& call);
  ValueMap Run(const Call& call);
  bool Trickles(std::string_view method) const;

  ValueMap GetDownloadUrl(const Call& call);
  ValueMap GetGateConnection(const Call& call);
  ValueMap QueryAnnouncement(const Call& call);
  ValueMap SendPhoneCode(const Call& call);
  ValueMap GetWechatAppInfo(const Call& call);
  ValueMap GetWechatOpenId(const Call& call);
  ValueMap CheckAccountExist(const Call& call);
  ValueMap Register(const Call& call);
  ValueMap Login(const Call& call);
  ValueMap ForgotPassword(const Call& call);

  std::string PasswordOf(const Call& call) const;
  void SetPasswordBySms(const Call& call);

  const Settings& settings_;
  Identities& identities_;
  const ContentServer& content_;
  const std::string origin_;
  const std::string link_origin_;
  std::atomic<int> gate_port_ = 0;
  ReplyHold hold_;

  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> trickling_;
  Announcement announcement_;
  std::string service_text_;
  std::map<std::string, std::deque<ValueMap>> planned_;
  std::map<std::string, std::vector<Parameters>> received_;
};

}  // namespace coral::sandbox
