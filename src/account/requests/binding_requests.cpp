/*
 * Packs its callers' values into binding requests and passes them to Ask, which raises an event
 * with the reply. Each request with an SMS code also carries SysDefines::kSmsChannel, which
 * callers do not choose. Where a record goes along, its fields return as the event's parameters;
 * SMS codes, passwords and tokens are left out of those records.
 */
#include "account/requests/binding_requests.h"

#include "account/events/account_events.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/platform/binding.h"

namespace coral {

using namespace kxproto;

void BindingRequests::SendAccountBindStateReq() {
  Ask(CLPFAccountBindStateReq{}, msg_type::NET_ACCOUNT_BIND_STATE_ACK);
}

// Ask raises the event for a refusal too, so Phone is the number asked for, and a listener must
// check the reply's error code before it treats that number as bound.
void BindingRequests::SendAccountPhoneBindReq(const std::string& phone, const std::string& sms_app_key,
                                              const std::string& sms_zone, const std::string& sms_code,
                                              const std::string& password) {
  Ask(CLPFAccountPhoneBindReq{.phone = phone,
                              .sms_app_key = sms_app_key,
                              .sms_zone = sms_zone,
                              .sms_code = sms_code,
                              .password = password,
                              .sms_channel = SysDefines::kSmsChannel},
      PhoneBindAsked{.Phone = phone});
}

// No record goes along here: the event has the reply alone, and a listener that needs this number
// must keep it itself.
void BindingRequests::SendAccountPhoneChange1Req(const std::string& phone, const std::string& sms_app_key,
                                                 const std::string& sms_zone, const std::string& sms_code) {
  Ask(CLPFAccountPhoneChange1Req{.phone = phone,
                                 .sms_app_key = sms_app_key,
                                 .sms_zone = sms_zone,
                                 .sms_code = sms_code,
                                 .sms_channel = SysDefines::kSmsChannel},
      msg_type::NET_ACCOUNT_PHONE_CHANGE1_ACK);
}

// Here `phone` is the new number: it is sent as new_phone and echoed as Phone, for refusals as
// well as successes.
void BindingRequests::SendAccountPhoneChange2Req(const std::string& phone, const std::string& sms_app_key,
                                                 const std::string& sms_zone, const std::string& sms_code) {
  Ask(CLPFAccountPhoneChange2Req{.new_phone = phone,
                                 .sms_app_key = sms_app_key,
                                 .sms_zone = sms_zone,
                                 .sms_code = sms_code,
                                 .sms_channel = SysDefines::kSmsChannel},
      PhoneChangeAsked{.Phone = phone});
}

// `type` is both sent and echoed, so one listener can tell from the event which kind of binding
// the reply answers.
void BindingRequests::SendAccountUniformBindReq(const std::string& phone, const std::string& sms_app_key,
                                                const std::string& sms_zone, const std::string& sms_code, uint8_t type,
                                                const std::string& token) {
  Ask(CLPFAccountUniformBindReq{.phone = phone,
                                .sms_app_key = sms_app_key,
                                .sms_zone = sms_zone,
                                .sms_code = sms_code,
                                .type = type,
                                .token = token,
                                .sms_channel = SysDefines::kSmsChannel},
      UniformBindAsked{.Type = type});
}

// Takes no token, unlike the bind request, and has a record of its own, so a listener need not
// guess which of the two was asked.
void BindingRequests::SendAccountUniformUnbindReq(const std::string& phone, const std::string& sms_app_key,
                                                  const std::string& sms_zone, const std::string& sms_code,
                                                  uint8_t type) {
  Ask(CLPFAccountUniformUnbindReq{.phone = phone,
                                  .sms_app_key = sms_app_key,
                                  .sms_zone = sms_zone,
                                  .sms_code = sms_code,
                                  .type = type,
                                  .sms_channel = SysDefines::kSmsChannel},
      UniformUnbindAsked{.Type = type});
}

}  // namespace coral
