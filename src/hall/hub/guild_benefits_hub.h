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
  Shared<std::vector<kxproto::CLPFGuildRedpacketMember>> GetGuildRedPacketRankInfo() const {
    return redpacket_rank_arr_;
  }
  Shared<kxproto::CLPFGuildQueryWelfareAck> GetGuildWelfareInfo() const { return guild_welfare_info_; }
  int64_t GetCurGrabResult() const { return cur_grab_result_; }

 protected:
  GuildBenefitsHub();
  ~GuildBenefitsHub();
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  Shared<std::vector<kxproto::CLPFGuildRedpacketMember>> redpacket_rank_arr_;
  int64_t cur_grab_result_ = 0;
  Shared<kxproto::CLPFGuildQueryWelfareAck> guild_welfare_info_;
};

// The hub, as the screens that use only its guild red packets and welfare see it.
GuildBenefitsHub& GuildBenefits();

}  // namespace coral
