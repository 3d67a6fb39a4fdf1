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
  int32_t GetSignDays() const { return signDays_; }  // -1 until the first sign-in query answers
  int32_t GetTotalDays() const { return totalDays_; }
  int32_t GetTodaySigned() const { return todaySigned_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  int32_t signDays_ = -1;
  int32_t totalDays_ = 0;
  int32_t todaySigned_ = 0;
};

SignInHub& SignIns();

}  // namespace coral
