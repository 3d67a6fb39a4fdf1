// The hub's daily sign-in: the days signed, whether today is, and signing. A screen that uses these includes this
// header and calls `SignIns()`.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class SignInHub : public HubFeature {
 public:
  void SendQuerySign();
  void SendActSign();
  int32_t GetSignDays() const { return sign_days_; }  // -1 until the first sign-in query answers
  int32_t GetTotalDays() const { return total_days_; }
  int32_t GetTodaySigned() const { return today_signed_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  int32_t sign_days_ = -1;
  int32_t total_days_ = 0;
  int32_t today_signed_ = 0;
};

SignInHub& SignIns();

}  // namespace coral
