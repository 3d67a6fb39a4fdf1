// The hub's guild red packets and welfare: their requests, what the replies bring and the CLIENT_ events raised on
// them. A screen that uses only these includes this header and calls `GuildBenefits()`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFGuildQueryWelfareAck;
struct CLPFGuildRedpacketMember;
}  // namespace KXPROTO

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
  Shared<std::vector<KXPROTO::CLPFGuildRedpacketMember>> GetGuildRedPacketRankInfo() const { return redpacketRankArr; }
  Shared<KXPROTO::CLPFGuildQueryWelfareAck> GetGuildWelfareInfo() const { return guildWelfareInfo; }
  int64_t GetCurGrabResult() const { return curGrabResult; }

 protected:
  GuildBenefitsHub();
  ~GuildBenefitsHub();
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  Shared<std::vector<KXPROTO::CLPFGuildRedpacketMember>> redpacketRankArr;
  int64_t curGrabResult = 0;
  Shared<KXPROTO::CLPFGuildQueryWelfareAck> guildWelfareInfo;
};

// The hub, as the screens that use only its guild red packets and welfare see it.
GuildBenefitsHub& GuildBenefits();

}  // namespace coral
