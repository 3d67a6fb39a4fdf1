#include "hall/hub/guild_benefits_hub.h"

#include <utility>

#include "account/events/guild_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "hall/hub/hub_popups.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/reply_listener.h"

namespace coral {

using namespace KXPROTO;

// Here, where the records its members hold are complete.
GuildBenefitsHub::GuildBenefitsHub() = default;

GuildBenefitsHub::~GuildBenefitsHub() = default;

void GuildBenefitsHub::Reset() {
  redpacketRankArr.reset();
  curGrabResult = 0;
  guildWelfareInfo.reset();
}

void GuildBenefitsHub::Listen(BaseModule& hub) {
  hub.Listen(MsgType::NET_GUILD_QUERY_REDPACKETINFO_ACK, [this](const Message& event) {
    if (!event.Content.IsNull()) Module().Raise(MsgType::CLIENT_GUILD_QUERYREDPACKET_ACK, event.Content);
  });
  hub.Listen(MsgType::NET_GUILD_QUERY_REDPACKETRANK_ACK, [this](const Message& event) {
    if (event.Content.IsNull()) return;
    const auto& ack = event.Content.As<CLPFGuildQueryRedPacketRankAck>();
    if (ToastIfRefused(ack)) return;
    redpacketRankArr = std::make_shared<const std::vector<CLPFGuildRedpacketMember>>(ack.rank_array);
    Module().Raise(MsgType::CLIENT_GUILD_PACKETRANK_REFRESH, event.Content);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_ACTREDPACKET_ACK, [this](const CLPFGuildActRedPacketAck& ack) {
    curGrabResult = ack.grab_result;
    Module().Raise(MsgType::CLIENT_GUILD_ACTREDPACKET_ACK);
  });
  ListenToReply(hub, MsgType::NET_GUILD_QUERYWELFARE_ACK, [this](const CLPFGuildQueryWelfareAck& ack) {
    guildWelfareInfo = std::make_shared<const CLPFGuildQueryWelfareAck>(ack);
    if (!ToastIfRefused(ack)) Module().Raise(MsgType::CLIENT_GUILD_QUERYWELFARE_ACK);
  });
  ListenToSuccess(hub, MsgType::NET_GUILD_FETCHWELFARE_ACK, [](const CLPFGuildFetchWelfareAck& ack) {
    ShowGold(ack.welfare);
    Net().SendGuildQueryWelfareReq();
  });
}

void GuildBenefitsHub::SendGuildQueryRedPacketInfo() { Net().SendGuildQueryRedPacketInfo(); }

void GuildBenefitsHub::SendGuildQueryRedPacketRankReq() { Net().SendGuildQueryRedPacketRankReq(); }

void GuildBenefitsHub::SendGuildActRedPacketReq() { Net().SendGuildActRedPacketReq(); }

void GuildBenefitsHub::ShowCurGrabResult() {
  if (curGrabResult > 0) ShowGold(std::exchange(curGrabResult, 0));
  Net().SendGuildQueryRedPacketInfo();
}

void GuildBenefitsHub::SendGuildQueryWelfareReq() { Net().SendGuildQueryWelfareReq(); }

void GuildBenefitsHub::SendGuildFetchWelfareReq() { Net().SendGuildFetchWelfareReq(); }

}  // namespace coral
