// The ten methods of the web API, each a response and a request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "account/web/gv_request.h"
#include "account/web/gv_response.h"
#include "base/fields.h"

namespace coral {

struct ClientGetDownloadUrlResponse : GVResponse {
  CORAL_FIELDS((std::string, OssUrl, "oss_url")(std::string, ClientConfigPkgMd5, "client_config_pkg_md5")(
      int64_t, AllowLowestVersion, "allow_lowest_version")(std::string, PopularizeUrl, "popularize_url"))
};

struct ClientGetDownloadUrlRequest : DeclaredGVRequest<ClientGetDownloadUrlRequest, ClientGetDownloadUrlResponse> {
  std::string_view GetApiName() const override { return "client.get.download.url"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Channel, "channel", GVMaxLength{32}))
};

struct ClientGetGateConnectionResponse : GVResponse {
  CORAL_FIELDS((std::string, Ip, "ip")(int64_t, Port, "port"))
};

struct ClientGetGateConnectionRequest
    : DeclaredGVRequest<ClientGetGateConnectionRequest, ClientGetGateConnectionResponse> {
  std::string_view GetApiName() const override { return "client.get.gate.connection"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id"))
};

struct ClientAnnouncementQueryResponse : GVResponse {
  CORAL_FIELDS((std::string, AnnouncementTitle,
                "announcement_title")(std::string, AnnouncementContent,
                                      "announcement_content")(std::string, AnnouncementCreateTime,
                                                              "announcement_create_time"))
};

struct ClientAnnouncementQueryRequest
    : DeclaredGVRequest<ClientAnnouncementQueryRequest, ClientAnnouncementQueryResponse> {
  std::string_view GetApiName() const override { return "client.announcement.query"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Language, "language", GVRequired{})(int64_t, ContentType,
                                                                                             "content_type"))
};

struct ClientSmsSendPhoneCodeResponse : GVResponse {};

struct ClientSmsSendPhoneCodeRequest
    : DeclaredGVRequest<ClientSmsSendPhoneCodeRequest, ClientSmsSendPhoneCodeResponse> {
  std::string_view GetApiName() const override { return "client.sms.send.phone.code"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Phone, "phone", GVRequired{},
                                            GVMaxLength{11})(int64_t, SmsChannel, "sms_channel"))
};

struct ClientWxLoginGetAppInfoResponse : GVResponse {
  CORAL_FIELDS((std::string, AppId, "app_id")(std::string, Scope, "scope"))
};

struct ClientWxLoginGetAppInfoRequest
    : DeclaredGVRequest<ClientWxLoginGetAppInfoRequest, ClientWxLoginGetAppInfoResponse> {
  std::string_view GetApiName() const override { return "client.wx.login.get.app.info"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id"))
};

struct ClientWxLoginGetOpenIdResponse : GVResponse {
  CORAL_FIELDS((std::string, OpenId, "open_id"))
};

struct ClientWxLoginGetOpenIdRequest
    : DeclaredGVRequest<ClientWxLoginGetOpenIdRequest, ClientWxLoginGetOpenIdResponse> {
  std::string_view GetApiName() const override { return "client.wx.login.get.open.id"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Code, "code", GVRequired{}))
};

struct ClientAccountCheckExistResponse : GVResponse {
  CORAL_FIELDS((int64_t, IsExist, "is_exist"))
};

struct ClientAccountCheckExistRequest
    : DeclaredGVRequest<ClientAccountCheckExistRequest, ClientAccountCheckExistResponse> {
  std::string_view GetApiName() const override { return "client.account.check.exist"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Phone, "phone", GVRequired{}, GVMaxLength{16}))
};

struct ClientAccountLoginResponse : GVResponse {
  CORAL_FIELDS((std::string, Token, "token"))
};

struct ClientAccountLoginRequest : DeclaredGVRequest<ClientAccountLoginRequest, ClientAccountLoginResponse> {
  std::string_view GetApiName() const override { return "client.account.login"; }
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Phone, "phone", GVRequired{},
                                            GVMaxLength{16})(std::string, Password, "password", GVRequired{},
                                                             GVMaxLength{64}))
};

// Sets the password of a phone account, on the strength of an SMS code.
template <class T>
struct SmsPasswordRequest : DeclaredGVRequest<SmsPasswordRequest<T>, T> {
  CORAL_FIELDS((int64_t, ZoneId, "zone_id")(std::string, Phone, "phone", GVRequired{}, GVMaxLength{16})(
      std::string, Password, "password", GVRequired{},
      GVMaxLength{64})(std::string, SmsAppKey, "sms_app_key",
                       GVMaxLength{64})(std::string, SmsZone, "sms_zone",
                                        GVMaxLength{10})(std::string, SmsCode, "sms_code", GVRequired{},
                                                         GVMaxLength{10})(int64_t, SmsChannel, "sms_channel"))
};

struct ClientAccountRegisterResponse : GVResponse {
  CORAL_FIELDS((std::string, Token, "token"))
};

struct ClientAccountRegisterRequest : SmsPasswordRequest<ClientAccountRegisterResponse> {
  std::string_view GetApiName() const override { return "client.account.register"; }
};

struct ClientAccountForgotPasswordResponse : GVResponse {};

struct ClientAccountForgotPasswordRequest : SmsPasswordRequest<ClientAccountForgotPasswordResponse> {
  std::string_view GetApiName() const override { return "client.account.forgot.password"; }
};

}  // namespace coral
