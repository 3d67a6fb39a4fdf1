// The hub's lucky number: the digits drawn so far, their boxes and the final reward. A screen that uses these includes
// this header and calls `LuckyNumbers()`.
#pragma once

#include <cstdint>
#include <optional>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFShakeNumberQueryInfoAck;
}  // namespace kxproto

namespace coral {

class LuckyNumberHub : public HubFeature {
 public:
  void SendShakeNumberQueryInfoReq();
  void SendShakeNumberActReq();
  void SendShakeNumberFetchRewardReq();
  void SendShakeNumberFetchBoxRewardReq(int32_t day);
  const std::optional<ShakeNumberInfo>& GetShakeNumberInfo() const { return shake_number_info_; }
  bool CheckShakeNumberInfo() const;
  bool CheckShakeNumberRedDot() const;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override { shake_number_info_.reset(); }

 private:
  void OnShakeNumberQuery(const kxproto::CLPFShakeNumberQueryInfoAck& ack);

  std::optional<ShakeNumberInfo> shake_number_info_;
};

LuckyNumberHub& LuckyNumbers();

}  // namespace coral
