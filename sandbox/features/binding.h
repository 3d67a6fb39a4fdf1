// Binding a phone, the device or WeChat to the account, each proved by an SMS code sent to the phone.
#pragma once

#include "net/protocol/platform/binding.h"
#include "sandbox/feature.h"

namespace coral::sandbox {

class BindingFeature final : public Feature {
 public:
  explicit BindingFeature(Sandbox& sandbox);

 private:
  struct PhoneChange {
    bool old_proved = false;
  };

  CLPFAccountBindStateAck BindState(Account& player, const CLPFAccountBindStateReq&);
  CLPFAccountPhoneBindAck BindPhone(Account& player, const CLPFAccountPhoneBindReq& request);
  CLPFAccountPhoneChange1Ack ProveOldPhone(Account& player, const CLPFAccountPhoneChange1Req& request);
  CLPFAccountPhoneChange2Ack ChangePhone(Account& player, const CLPFAccountPhoneChange2Req& request);
  CLPFAccountUniformBindAck Bind(Session& session, const CLPFAccountUniformBindReq& request);
  CLPFAccountUniformUnbindAck Unbind(Account& player, const CLPFAccountUniformUnbindReq& request);

  // The SMS key and zone the client was given, and the code last sent to that phone.
  void RequireCode(const std::string& app_key, const std::string& zone, const std::string& phone,
                   const std::string& code);
};

}  // namespace coral::sandbox
