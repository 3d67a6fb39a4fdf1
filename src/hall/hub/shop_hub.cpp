// The shop's buy counts and purchases, nicknames, the announcement, the customer-service text and the last game.
#include "hall/hub/shop_hub.h"

#include "account/events/account_events.h"
#include "account/events/shop_events.h"
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "account/net_controller.h"
#include "base/log.h"
#include "content/assets/content_root.h"
#include "content/tables/global_tables.h"
#include "framework/core/base_module.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/wait_for_game_end_ui.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/ui_manager.h"
#include "hall/hub/announcement_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/hub_popups.h"
#include "hall/hub/kept_counts.h"
#include "hall/hub/last_game_hub.h"
#include "hall/hub/nickname_hub.h"
#include "hall/hub/notice_kinds.h"
#include "hall/hub/recharge_hub.h"
#include "hall/hub/welfare_bought.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/notices.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/shop.h"
#include "net/reply_listener.h"
#include "platform/platform.h"

namespace coral {

using namespace KXPROTO;

// The feature's parts, in the order in which they start to listen.
using ShopFeature = FeatureHub<HubFeatureSlot::kShop, ShopHub, RechargeHub, NicknameHub, AnnouncementHub, LastGameHub>;

namespace {

constexpr std::string_view kAnnouncementTimeKey = "AnnouncementCreateTime";
constexpr int8_t kAnnouncementChanged = 0;
constexpr int8_t kGameStillRunning = 0;
constexpr int8_t kGameEnded = 1;

// Counts one purchase in every entry of the id, and answers whether there was one.
bool CountIn(std::optional<std::vector<CLPFShopBuyCountItem>>& counts, int32_t id) {
  return counts && CountPurchase(*counts, id);
}

}  // namespace

ShopHub& Shops() { return ShopFeature::Loaded<ShopHub>(); }

// Here, where the records its members hold are complete.
ShopHub::ShopHub() = default;
ShopHub::~ShopHub() = default;

void ShopHub::Reset() {
  shopBuyCountArr.reset();
  dailyShopBuyCountArr.reset();
  dailyrealGoodsBuyCountArr.reset();
}

void ShopHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_SHOP_BUYCOUNT_QUERY, [this](const CLPFShopQueryBuyCountAck& ack) {
    shopBuyCountArr = ack.total_item_array;
    dailyShopBuyCountArr = ack.today_item_array;
    dailyrealGoodsBuyCountArr = ack.today_real_goods_array;
    Module().Raise(MsgType::CLIENT_SHOP_REFRESH);
  });
  ListenToSuccess(hub, MsgType::NET_SHOP_BUY, [this](const CLPFShopBuyAck& ack, const ShopBuyAsked& echo) {
    ShowRewards(ToItemInfos(ack.items), true);
    SetShopBuyCountData(echo.shopId);
  });
  ListenToSuccess(hub, MsgType::NET_ITEM_BUY_ACK, [](const CLPFItemBuyAck&, const ItemBuyAsked& echo) {
    if (echo.action) (*echo.action)();
  });
}

NicknameHub& Nicknames() { return ShopFeature::Loaded<NicknameHub>(); }

void NicknameHub::Listen(BaseModule& hub) {
  ListenToSuccess(hub, MsgType::NET_PLAYER_NICKNAME_QUERY_ACK,
                  [this](const CLPFPlayerNicknameQueryAck& ack, const NicknameAsked& echo) {
                    Module().Raise(NicknameAnswered{.UserId = echo.UserId}, ack.nickname);
                  });
  ListenToSuccess(
      hub, MsgType::NET_MODIFYNICKNAME_ACK,
      [](const CLPFModifyNicknameAck&, const NicknameModifyAsked& echo) { Player().SetNickName(echo.NickName); });
}

AnnouncementHub& Announcements() { return ShopFeature::Loaded<AnnouncementHub>(); }

void AnnouncementHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_ANNOUNCEMENT_CHANGE_NTF, [this](const CLPFAnnouncementChangedNtf& notice) {
    if (notice.content_type != kAnnouncementChanged) return;
    hasNewAnnouncement = true;
    Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  });
  hub.Listen(MsgType::NET_GET_SERVICE_ACK, [](const Message& event) {
    if (event.Content.IsNull()) return;
    Bus().SendMessage(MsgType::CLIENT_GET_SERVICE_ACK, {}, event.Content.AsString());
  });
}

LastGameHub& LastGames() { return ShopFeature::Loaded<LastGameHub>(); }

void LastGameHub::Listen(BaseModule& hub) {
  ListenToReply(hub, MsgType::NET_LAST_GAME_QUERY_ACK,
                [this](const CLPFLastGameQueryAck& ack) { OnLastGameQueryAck(ack); });
}

RechargeHub& Payments() { return ShopFeature::Loaded<RechargeHub>(); }

void RechargeHub::SendRechargeReq(int32_t pay_mode, int32_t shop_id, int32_t content_type) {
  Net().SendRechargeReq(pay_mode, shop_id, content_type);
}

void ShopHub::SendShopQueryBuyCountReq() { Net().SendShopQueryBuyCountReq(); }

const std::vector<CLPFShopBuyCountItem>* ShopHub::GetShopBuyCountData(int32_t type) const {
  const std::optional<std::vector<CLPFShopBuyCountItem>>* counts = nullptr;
  if (type == 0) counts = &shopBuyCountArr;
  if (type == 1) counts = &dailyShopBuyCountArr;
  if (type == 2) counts = &dailyrealGoodsBuyCountArr;
  return counts && *counts ? &**counts : nullptr;
}

void ShopHub::SendShopBuy(int32_t shop_id) { Net().SendFShopBuyReq(shop_id); }

void ShopHub::SetShopBuyCountData(int32_t shop_id) {
  const bool in_total = CountIn(shopBuyCountArr, shop_id);
  const bool in_daily = CountIn(dailyShopBuyCountArr, shop_id);
  if (!in_total && !in_daily) return SendShopQueryBuyCountReq();
  Module().Raise(MsgType::CLIENT_SHOP_REFRESH);
}

void ShopHub::OnRechargeSuccess(int32_t content_type, int32_t content_id) {
  const std::optional<Purchase> purchase = PurchaseOfContent(content_type);
  if (!purchase) return Log::Warn("充值成功通知的内容类型 {0} 未知", content_type);
  if (*purchase == Purchase::ShopItem) return SetShopBuyCountData(content_id);
  OnWelfareBought(*purchase);
}

void ShopHub::SetRealgoodsBuyCountData(int32_t goods_id) {
  if (!CountIn(dailyrealGoodsBuyCountArr, goods_id)) return SendShopQueryBuyCountReq();
  Module().Raise(MsgType::CLIENT_SHOP_REFRESH);
}

void NicknameHub::SendPlayerNicknameQueryReq(int32_t user_id) { Net().SendPlayerNicknameQueryReq(user_id); }

void AnnouncementHub::SendAnnouncement() {
  Net().GetAnnouncement(WhileAlive(
      Module(), [this](const std::string& title, const std::string& content, const std::string& create_time) {
        UI().OpenUI(EnumUIType::NoticeUI, {title, content, create_time});
        hasNewAnnouncement = false;
        Platform::Get().Prefs().SetString(kAnnouncementTimeKey, create_time);
        Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
      }));
}

void AnnouncementHub::CheckAnnouncement() {
  Net().GetAnnouncement(WhileAlive(Module(), [this](const std::string&, const std::string&, const std::string& time) {
    const Preferences& prefs = Platform::Get().Prefs();
    hasNewAnnouncement = !prefs.HasKey(kAnnouncementTimeKey) || prefs.GetString(kAnnouncementTimeKey) != time;
    Module().Raise(MsgType::CLIENT_REDDOT_ANNOUNCEMENT_REFRESH);
  }));
}

void AnnouncementHub::GetService() { Net().SendGetServiceReq(); }

void LastGameHub::SendLastGameQueryReq() { Net().SendLastGameQueryReq(); }

void LastGameHub::OnLastGameQueryAck(const CLPFLastGameQueryAck& ack) {
  if (ack.errcode == kGameEnded) {
    Player().RunningGameServer.reset();
    Module().Raise(MsgType::CLIENT_LAST_GAME_CLEAR);
    if (!IsInnerGameRunning()) return;
    // Through the screen manager, so that the inner game's screens can open again next time.
    UI().ClearLuaUIObject();
    UI().CloseUIAll(EnumUIType::MainUI);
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
    Log::Warn("没有游戏组 {0} 的热更新配置", ack.group_id);
    return UI().OpenUI(EnumUIType::WaitForGameEndUI);
  }
  if (IContentRoot* root = Service<IContentRoot>::Find()) root->GoToGame(row, true);
}

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeShopParts(BaseModule& hub) { return std::make_unique<ShopFeature>(hub); }

}  // namespace coral
