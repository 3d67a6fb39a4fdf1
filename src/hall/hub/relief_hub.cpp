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

using namespace KXPROTO;

void ReliefHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_RELIEFGOLD_FETCH_ACK, [this](const CLPFReliefGoldFetchAck& ack) {
    ShowGold(ack.currency_delta);
    Player().ReliefFinishCount = SaturatingAdd(Player().ReliefFinishCount, 1);
    Module().Raise(MsgType::CLIENT_RELIEF_REFRESH);
  });
}

int32_t ReliefHub::GetReliefLeftCount() {
  const TGlobal& global_row = HallGlobal();
  return ReliefLeft(Player().VIPLevel, global_row.ReliefGoldFetchCountForVip0, global_row.ReliefGoldFetchCountForVip1,
                    Player().ReliefFinishCount);
}

void ReliefHub::SendReliefGoldFetchReq() { Net().SendReliefGoldFetchReq(); }

}  // namespace coral
