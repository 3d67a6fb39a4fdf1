/*
 * Sends the requests for guild red packets and welfare, and turns their replies into kept state
 * and events. The rank list and the welfare info are replaced as whole shared objects, so a
 * pointer already handed out stays unchanged. A grabbed amount waits here until a screen asks to
 * show it.
 */
#include "hall/hub/guild_benefits_hub.h"

#include <utility>

#include "account/events/guild_events.h"
#include "account/net_controller.h"
#include "framework/core/base_module.h"
#include "hall/hub/hub_popups.h"
#include "net/protocol/platform/guild_benefits.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

// Here, where the records its members hold are complete.
GuildBenefitsHub::GuildBenefitsHub() = default;

GuildBenefitsHub::~GuildBenefitsHub() = default;

void GuildBenefitsHub::Reset() {
  redpacket_rank_arr_.reset();
  cur_grab_result_ = 0;
  guild_welfare_info_.reset();
}

void GuildBenefitsHub::Listen(BaseModule& hub) {
  // Nothing of this reply is kept and no refusal is checked here: the listeners get its content as
  // it came.
  hub.Listen(msg_type::NET_GUILD_QUERY_REDPACKETINFO_ACK, [this](const Message& event) {
    if (!event.content.IsNull()) Module().Raise(msg_type::CLIENT_GUILD_QUERYREDPACKET_ACK, event.content);
  });
  hub.Listen(msg_type::NET_GUILD_QUERY_REDPACKETRANK_ACK, [this](const Message& event) {
    if (event.content.IsNull()) return;
    const auto& ack = event.content.As<CLPFGuildQueryRedPacketRankAck>();
    // A refused reply stops here, so the rank list from the last good one stays in place.
    if (ToastIfRefused(ack)) return;
    redpacket_rank_arr_ = std::make_shared<const std::vector<CLPFGuildRedpacketMember>>(ack.rank_array);
    Module().Raise(msg_type::CLIENT_GUILD_PACKETRANK_REFRESH, event.content);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_ACTREDPACKET_ACK, [this](const CLPFGuildActRedPacketAck& ack) {
    cur_grab_result_ = ack.grab_result;
    Module().Raise(msg_type::CLIENT_GUILD_ACTREDPACKET_ACK);
  });
  ListenToReply(hub, msg_type::NET_GUILD_QUERYWELFARE_ACK, [this](const CLPFGuildQueryWelfareAck& ack) {
    // Stored before the refusal check, so the kept info is that of the latest reply, refused or
    // not; only the event depends on the check.
    guild_welfare_info_ = std::make_shared<const CLPFGuildQueryWelfareAck>(ack);
    if (!ToastIfRefused(ack)) Module().Raise(msg_type::CLIENT_GUILD_QUERYWELFARE_ACK);
  });
  ListenToSuccess(hub, msg_type::NET_GUILD_FETCHWELFARE_ACK, [](const CLPFGuildFetchWelfareAck& ack) {
    ShowGold(ack.welfare);
    // The kept welfare info dates from before the fetch, so it is asked for again; that reply
    // raises the event on which screens refresh.
    Net().SendGuildQueryWelfareReq();
  });
}

void GuildBenefitsHub::SendGuildQueryRedPacketInfo() { Net().SendGuildQueryRedPacketInfo(); }

void GuildBenefitsHub::SendGuildQueryRedPacketRankReq() { Net().SendGuildQueryRedPacketRankReq(); }

void GuildBenefitsHub::SendGuildActRedPacketReq() { Net().SendGuildActRedPacketReq(); }

void GuildBenefitsHub::ShowCurGrabResult() {
  // The amount is cleared as it is read, so it shows once: with 500 kept, the first call shows 500
  // and the second shows nothing. The query below goes out either way.
  if (cur_grab_result_ > 0) ShowGold(std::exchange(cur_grab_result_, 0));
  Net().SendGuildQueryRedPacketInfo();
}

void GuildBenefitsHub::SendGuildQueryWelfareReq() { Net().SendGuildQueryWelfareReq(); }

void GuildBenefitsHub::SendGuildFetchWelfareReq() { Net().SendGuildFetchWelfareReq(); }

}  // namespace coral
