#include "hall/hub/last_game_hub.h"

#include "account/events/account_events.h"
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/assets/content_root.h"
#include "content/tables/global_tables.h"
#include "framework/core/base_module.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/wait_for_game_end_ui.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "net/reply_listener.h"
#include "platform/platform.h"

namespace coral {

using namespace kxproto;

namespace {

constexpr int8_t kGameStillRunning = 0;

constexpr int8_t kGameEnded = 1;

}  // namespace

void LastGameHub::Listen(BaseModule& hub) {
  ListenToReply(hub, msg_type::NET_LAST_GAME_QUERY_ACK,
                [this](const CLPFLastGameQueryAck& ack) { OnLastGameQueryAck(ack); });
}

void LastGameHub::SendLastGameQueryReq() { Net().SendLastGameQueryReq(); }

void LastGameHub::OnLastGameQueryAck(const CLPFLastGameQueryAck& ack) {
  if (ack.errcode == kGameEnded) {
    Player().running_game_server.reset();
    Module().Raise(msg_type::CLIENT_LAST_GAME_CLEAR);
    if (!IsInnerGameRunning()) return;
    // Through the screen manager, so that the inner game's screens can open again next time.
    UI().ClearLuaUIObject();
    UI().CloseUIAll(enum_ui_type::MainUI);
    Service<IContentRoot>::Get().GameToHall();
    return;
  }
  if (ack.errcode != kGameStillRunning) return;
  if (IsInnerGameRunning()) {
    // The game asked to leave and its screens are gone, but the answer was lost with the connection: ask again.
    if (Service<IContentRoot>::Get().IsLeavingGame()) return Service<IContentRoot>::Get().GameToHall();
    return Login().AccessServiceReq(ack.group_id, EnumAccessServiceType::JoinGame);
  }
  const auto row =
      THotUpdateHelper::LastWhere([&](const THotUpdate& game) { return game.GameGroupType == ack.group_id; });
  if (!row) {
    // A game the hall cannot take the player back into: wait until the server reports it over.
    log::Warn("没有游戏组 {0} 的热更新配置", ack.group_id);
    return UI().OpenUI(enum_ui_type::WaitForGameEndUI);
  }
  if (IContentRoot* root = Service<IContentRoot>::Find()) root->GoToGame(row, true);
}

}  // namespace coral
