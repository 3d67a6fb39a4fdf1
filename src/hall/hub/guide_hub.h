// The hub's novice guide: its finished steps, reporting one, and opening the next. A screen that uses it includes this
// header and calls `Guides()`; guide_hub.cpp defines it, and trade_feature.cpp holds it
// with the trades.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace coral {

class GuideHub : public HubFeature {
 public:
  void SendGuideDataQueryReq();
  void SendGuideDataActRpt(int32_t flag);
  // Opens the guide at `step` once the finished steps are known, unless it is one of them.
  void CheckFishingGuide(int32_t step);
  const std::optional<std::vector<int32_t>>& GetFinishedGuideFlags() const { return finished_guide_flag_list_; }

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  std::optional<std::vector<int32_t>> finished_guide_flag_list_;
};

GuideHub& Guides();

}  // namespace coral
