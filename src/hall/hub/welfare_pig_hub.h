// The hub's golden pig: its state, the hammer, breaking it and searching for it. A screen that uses it includes this
// header and calls `WelfarePigs()`.
#pragma once

#include <optional>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace coral {

class WelfarePigHub : public HubFeature {
 public:
  void SendWelfarePigQueryReq();
  void SendWelfarePigFetchMaterialReq();
  void SendWelfarePigBrokenReq();
  void SendWelfarePigSearchReq();
  const std::optional<WelfarePigInfo>& GetWelfarePigInfo() const { return welfare_pig_info_; }
  double GetWelfarePigLeftTime() const;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { welfare_pig_info_.reset(); }

 private:
  std::optional<WelfarePigInfo> welfare_pig_info_;
};

WelfarePigHub& WelfarePigs();

}  // namespace coral
