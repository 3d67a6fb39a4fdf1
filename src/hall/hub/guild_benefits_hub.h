// The hub's guild red packets and welfare: their requests, what the replies bring and the CLIENT_ events raised on
// them. A screen that uses only these includes this header and calls `GuildBenefits()`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFGuildQueryWelfareAck;
struct CLPFGuildRedpacketMember;
}  // namespace kxproto

namespace coral {

class GuildBenefitsHub : public HubFeature {
 public:
  template <class T>
  using Shared = std::shared_ptr<const T>;

  void SendGuildQueryRedPacketInfo();
  void SendGuildQueryRedPacketRankReq();
  void SendGuildActRedPacketReq();
  void ShowCurGrabResult();
  void SendGuildQueryWelfareReq();
  void SendGuildFetchWelfareReq();
  Shared<std::vector<kxproto::CLPFGuildRedpacketMember>> GetGuildRedPacketRankInfo() const { return redpacketRankArr_; }
  Shared<kxproto::CLPFGuildQueryWelfareAck> GetGuildWelfareInfo() const { return guildWelfareInfo_; }
  int64_t GetCurGrabResult() const { return curGrabResult_; }

 protected:
  GuildBenefitsHub();
  ~GuildBenefitsHub();
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  Shared<std::vector<kxproto::CLPFGuildRedpacketMember>> redpacketRankArr_;
  int64_t curGrabResult_ = 0;
  Shared<kxproto::CLPFGuildQueryWelfareAck> guildWelfareInfo_;
};

// The hub, as the screens that use only its guild red packets and welfare see it.
GuildBenefitsHub& GuildBenefits();

}  // namespace coral
