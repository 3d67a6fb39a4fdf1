/*
 * Sends the relief-gold request and, on success, shows the gold, counts the fetch on the player
 * and raises a refresh. The fetches left are worked out on demand from that count, the VIP level
 * and two limits of the global table, so this part keeps no state.
 */
#include "hall/hub/relief_hub.h"

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/net_controller.h"
#include "base/saturating.h"
#include "content/tables/global_tables.h"
#include "framework/core/base_module.h"
#include "hall/hub/global_row.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/welfare_terms.h"
#include "net/protocol/platform/welfare.h"
#include "net/reply_listener.h"

namespace coral {

using namespace kxproto;

void ReliefHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, msg_type::NET_RELIEFGOLD_FETCH_ACK, [this](const CLPFReliefGoldFetchAck& ack) {
    ShowGold(ack.currency_delta);
    // Counted before the refresh is raised, so that a listener asking for the fetches left gets
    // the new number.
    Player().relief_finish_count = SaturatingAdd(Player().relief_finish_count, 1);
    Module().Raise(msg_type::CLIENT_RELIEF_REFRESH);
  });
}

int32_t ReliefHub::GetReliefLeftCount() {
  const TGlobal& global_row = HallGlobal();
  return ReliefLeft(Player().vip_level, global_row.ReliefGoldFetchCountForVip0, global_row.ReliefGoldFetchCountForVip1,
                    Player().relief_finish_count);
}

void ReliefHub::SendReliefGoldFetchReq() { Net().SendReliefGoldFetchReq(); }

}  // namespace coral
