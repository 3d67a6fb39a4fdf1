// The web API as the game uses it; the request facade inherits these. Each call returns at once and is answered on the
// main thread. After an error answer, which a failed exchange also becomes, the caller's callback is not called. A
// caller that can end before the answer comes wraps its callback in WhileAlive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/object.h"

namespace coral {

class DefaultGVClient;

class WebRequests {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using AnnouncementCallback =
      std::function<void(const std::string& title, const std::string& content, const std::string& create_time)>;

  // Stores the content and promotion addresses in SysDefines, and answers the configuration package's MD5. An error
  // answer, which a failed exchange also becomes, goes to `on_failure`.
  void GetDownloadUrl(TextCallback on_get_url, std::function<void()> on_failure = {});
  // Stores the gate's address in SysDefines. An error shows nothing: it is left to `on_failure`.
  void GetIpPort(std::function<void()> connect_game, std::function<void()> on_failure = {});

  // An error answer to any of the rest is shown as a toast.
  void GetAnnouncement(AnnouncementCallback show_announcement);
  // Answered by NET_GET_SERVICE_ACK, with the customer-service text as its content.
  void SendGetServiceReq();

  void GetWechatAppid(std::function<void(const std::string& app_id, const std::string& scope)> callback);
  void GetWechatOpenId(std::string_view code, TextCallback callback);

  void SendSmsSendPhoneCode(std::string_view phone);
  // Answers 1 when the number has an account and 0 when it has none.
  void CheckAccountExist(std::string_view phone, std::function<void(int64_t)> callback);
  // These take the password as it was typed, and scramble it. The first two answer the sign-in token.
  void SendAccountRegisterRequest(std::string_view phone, std::string_view password, std::string_view sms_app_key,
                                  std::string_view sms_zone, std::string_view sms_code, TextCallback callback);
  void SendAccountLoginRequest(std::string_view phone, std::string_view password, TextCallback callback);
  void SendAccountFindPassword(std::string_view phone, std::string_view password, std::string_view sms_app_key,
                               std::string_view sms_zone, std::string_view sms_code, std::function<void()> callback);

  // Made from the settings on first use.
  std::shared_ptr<const DefaultGVClient> WebClient();

 private:
  template <class Request>
  void AsyncExecuteWebRequest(Request request, std::function<void(const typename Request::Response&)> callback);

  std::shared_ptr<const DefaultGVClient> web_client_;
  // The owner of the calls in flight.
  Object web_calls_;
};

}  // namespace coral
