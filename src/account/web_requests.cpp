#include "account/web_requests.h"

#include "account/web/default_gv_client.h"
#include "account/web/web_methods.h"
#include "base/log.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/vorn_helper.h"
#include "platform/jobs.h"
#include "platform/platform.h"

namespace coral {
namespace {

// What the caller sees of an exchange that failed or an answer that could not be read. The reason goes to the log.
constexpr std::string_view kExchangeFailedCode = "exchange";
constexpr std::string_view kExchangeFailedMsg = "网络连接失败，请稍后再试";

constexpr std::string_view kLanguage = "CN";
constexpr int64_t kAnnouncementContent = 0;
constexpr int64_t kServiceContent = 1;

void Toast(const GVResponse& response) { Controller().CreateHintMessage(response.err_msg); }

template <class Request>
Request InZone() {
  Request request;
  request.ZoneId = SysDefines::kZoneId;
  return request;
}

// The register and the reset requests carry the same values.
template <class Request>
Request SmsPassword(std::string_view phone, std::string_view password, std::string_view sms_app_key,
                    std::string_view sms_zone, std::string_view sms_code) {
  auto request = InZone<Request>();
  request.Phone = phone;
  request.Password = vorn_helper::CA3Encode(password);
  request.SmsAppKey = sms_app_key;
  request.SmsZone = sms_zone;
  request.SmsCode = sms_code;
  request.SmsChannel = SysDefines::kSmsChannel;
  return request;
}

}  // namespace

std::shared_ptr<const DefaultGVClient> WebRequests::WebClient() {
  if (!web_client_) {
    const Settings& settings = Platform::Get().GetSettings();
    web_client_ =
        std::make_shared<const DefaultGVClient>(settings.web_app_key, settings.web_app_secret, settings.web_api_url);
  }
  return web_client_;
}

template <class Request>
void WebRequests::AsyncExecuteWebRequest(Request request,
                                         std::function<void(const typename Request::Response&)> callback) {
  using Response = typename Request::Response;
  // Made here, on the main thread, so that the jobs share it without a lock; Execute is safe on several threads.
  auto client = WebClient();
  Platform::Get().GetJobs().Start(
      web_calls_,
      [client, request = std::move(request)](JobContext& job) {
        try {
          return client->Execute(request, {}, DateTime::Now(), &job);
        } catch (const std::exception& error) {
          // The text names the method and the reason, never a parameter or the answer. A cancelled call is
          // answered to nobody.
          if (!job.IsCancelled()) log::Error("web call {0} failed: {1}", request.GetApiName(), error.what());
          return client->template CreateErrorResponse<Response>(std::string(kExchangeFailedCode),
                                                                std::string(kExchangeFailedMsg));
        }
      },
      [callback = std::move(callback)](const Response& response) {
        if (callback) callback(response);
      });
}

void WebRequests::GetDownloadUrl(TextCallback on_get_url, std::function<void()> on_failure) {
  AsyncExecuteWebRequest(InZone<ClientGetDownloadUrlRequest>(),
                         [on_get_url = std::move(on_get_url),
                          on_failure = std::move(on_failure)](const ClientGetDownloadUrlResponse& response) {
                           if (response.IsError()) {
                             log::Error("获取下载地址失败：{0}", response.err_msg);
                             if (on_failure) on_failure();
                             return;
                           }
                           Sys().oss_url = response.OssUrl;
                           log::Info("OssUrl: {0}", response.OssUrl);
                           Sys().popularize_url = response.PopularizeUrl;
                           if (on_get_url) on_get_url(response.ClientConfigPkgMd5);
                         });
}

void WebRequests::GetIpPort(std::function<void()> connect_game, std::function<void()> on_failure) {
  AsyncExecuteWebRequest(InZone<ClientGetGateConnectionRequest>(),
                         [connect_game = std::move(connect_game),
                          on_failure = std::move(on_failure)](const ClientGetGateConnectionResponse& response) {
                           if (response.IsError()) {
                             log::Error("获取网关连接方式失败：{0}", response.err_msg);
                             if (on_failure) on_failure();
                             return;
                           }
                           Sys().ip = response.Ip;
                           Sys().port = response.Port;
                           if (connect_game) connect_game();
                           log::Info("ip: {0}, port: {1}", response.Ip, response.Port);
                         });
}

void WebRequests::GetAnnouncement(AnnouncementCallback show_announcement) {
  auto request = InZone<ClientAnnouncementQueryRequest>();
  request.Language = kLanguage;
  request.ContentType = kAnnouncementContent;
  AsyncExecuteWebRequest(std::move(request), [show_announcement = std::move(show_announcement)](
                                                 const ClientAnnouncementQueryResponse& response) {
    if (response.IsError()) {
      log::Error("获取公告失败：{0}", response.err_msg);
      Toast(response);
      return;
    }
    if (show_announcement) {
      show_announcement(response.AnnouncementTitle, response.AnnouncementContent, response.AnnouncementCreateTime);
    }
  });
}

void WebRequests::SendGetServiceReq() {
  auto request = InZone<ClientAnnouncementQueryRequest>();
  request.Language = kLanguage;
  request.ContentType = kServiceContent;
  AsyncExecuteWebRequest(std::move(request), [](const ClientAnnouncementQueryResponse& response) {
    if (response.IsError()) {
      log::Error("获取客服信息失败：{0}", response.err_msg);
      Toast(response);
      return;
    }
    Bus().SendMessage(msg_type::NET_GET_SERVICE_ACK, {}, response.AnnouncementContent);
  });
}

void WebRequests::SendSmsSendPhoneCode(std::string_view phone) {
  auto request = InZone<ClientSmsSendPhoneCodeRequest>();
  request.Phone = phone;
  request.SmsChannel = SysDefines::kSmsChannel;
  AsyncExecuteWebRequest(std::move(request), [](const ClientSmsSendPhoneCodeResponse& response) {
    if (response.IsError()) Toast(response);
  });
}

void WebRequests::GetWechatAppid(std::function<void(const std::string& app_id, const std::string& scope)> callback) {
  AsyncExecuteWebRequest(InZone<ClientWxLoginGetAppInfoRequest>(),
                         [callback = std::move(callback)](const ClientWxLoginGetAppInfoResponse& response) {
                           if (response.IsError()) {
                             log::Error("获取微信登录AppId失败：{0}", response.err_msg);
                             Toast(response);
                             return;
                           }
                           if (callback) callback(response.AppId, response.Scope);
                         });
}

void WebRequests::GetWechatOpenId(std::string_view code, TextCallback callback) {
  auto request = InZone<ClientWxLoginGetOpenIdRequest>();
  request.Code = code;
  AsyncExecuteWebRequest(std::move(request),
                         [callback = std::move(callback)](const ClientWxLoginGetOpenIdResponse& response) {
                           if (response.IsError()) {
                             log::Error("获取微信登录OpenId失败：{0}", response.err_msg);
                             Toast(response);
                             return;
                           }
                           if (callback) callback(response.OpenId);
                         });
}

void WebRequests::CheckAccountExist(std::string_view phone, std::function<void(int64_t)> callback) {
  auto request = InZone<ClientAccountCheckExistRequest>();
  request.Phone = phone;
  AsyncExecuteWebRequest(std::move(request),
                         [callback = std::move(callback)](const ClientAccountCheckExistResponse& response) {
                           // An error is not an answer: calling back with 0 would read as "no such account".
                           if (response.IsError()) {
                             log::Error("检查手机号是否存在遇到错误：{0}", response.err_msg);
                             Toast(response);
                             return;
                           }
                           if (callback) callback(response.IsExist);
                         });
}

void WebRequests::SendAccountRegisterRequest(std::string_view phone, std::string_view password,
                                             std::string_view sms_app_key, std::string_view sms_zone,
                                             std::string_view sms_code, TextCallback callback) {
  AsyncExecuteWebRequest(SmsPassword<ClientAccountRegisterRequest>(phone, password, sms_app_key, sms_zone, sms_code),
                         [callback = std::move(callback)](const ClientAccountRegisterResponse& response) {
                           if (response.IsError()) {
                             Toast(response);
                             return;
                           }
                           if (callback) callback(response.Token);
                         });
}

void WebRequests::SendAccountLoginRequest(std::string_view phone, std::string_view password, TextCallback callback) {
  auto request = InZone<ClientAccountLoginRequest>();
  request.Phone = phone;
  request.Password = vorn_helper::CA3Encode(password);
  AsyncExecuteWebRequest(std::move(request),
                         [callback = std::move(callback)](const ClientAccountLoginResponse& response) {
                           if (response.IsError()) {
                             Toast(response);
                             return;
                           }
                           if (callback) callback(response.Token);
                         });
}

void WebRequests::SendAccountFindPassword(std::string_view phone, std::string_view password,
                                          std::string_view sms_app_key, std::string_view sms_zone,
                                          std::string_view sms_code, std::function<void()> callback) {
  AsyncExecuteWebRequest(
      SmsPassword<ClientAccountForgotPasswordRequest>(phone, password, sms_app_key, sms_zone, sms_code),
      [callback = std::move(callback)](const ClientAccountForgotPasswordResponse& response) {
        if (response.IsError()) {
          Toast(response);
          return;
        }
        if (callback) callback();
      });
}

}  // namespace coral
