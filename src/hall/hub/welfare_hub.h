// The hub's month card and relief gold: the days the card has left and its daily reward, how many times relief may
// still be fetched today; their requests and the CLIENT_ events raised on them. A screen that uses them includes this
// header and calls `Welfares()`; `Hub()` reaches the same members. The rest of the welfare has a header of its own for
// each part (the first and daily packages, the golden pig, the two investments), and welfare_hub.cpp defines them all.
#pragma once

#include <cstdint>

#include "hall/hub/hub_feature.h"

namespace coral {

class WelfareHub : public HubFeature {
 public:
  int32_t GetMonthCardRemainTime() const;
  void MonthCardBuySuccess();
  void SendMonthCardFetchRewardReq();
  int32_t GetReliefLeftCount();
  void SendReliefGoldFetchReq();

 protected:
  void Listen(BaseModule& hub);
};

// Takes a welfare part's purchase that the recharge-success notice reports, by the notice's content type: false for a
// type that is none of the welfare's.
bool OnWelfareBought(int32_t content_type);

// The hub, as the screens that use only its month card and relief gold see it.
WelfareHub& Welfares();
// The same, or null where the hub is not loaded (a room opened without the hall).
const WelfareHub* FindWelfares();

}  // namespace coral
