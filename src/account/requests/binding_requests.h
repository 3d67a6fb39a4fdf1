// The requests that bind a phone, a device or WeChat to the account. Passwords and tokens come already scrambled.
#pragma once

#include <string>

#include "account/requests/request_sender.h"

namespace coral {

class BindingRequests : public virtual RequestSender {
 public:
  void SendAccountBindStateReq();
  // The event has the number as "Phone", but neither the password nor the SMS code.
  void SendAccountPhoneBindReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                               const std::string& sms_code, const std::string& password);
  // The event has no parameters, not even the number.
  void SendAccountPhoneChange1Req(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                  const std::string& sms_code);
  // `phone` is the new number, and the event has it as "Phone".
  void SendAccountPhoneChange2Req(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                  const std::string& sms_code);
  // The event has `type` as "Type", but neither the number nor the token.
  void SendAccountUniformBindReq(const std::string& phone, const std::string& sms_app_key, const std::string& sms_zone,
                                 const std::string& sms_code, uint8_t type, const std::string& token);
  // `type` returns as "Type" here too; the number has to be kept by the caller if the listener
  // needs it.
  void SendAccountUniformUnbindReq(const std::string& phone, const std::string& sms_app_key,
                                   const std::string& sms_zone, const std::string& sms_code, uint8_t type);
};

}  // namespace coral
