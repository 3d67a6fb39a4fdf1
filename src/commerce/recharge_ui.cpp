/*
 * Runs the shop screen: offers are sorted into tabs once, drawn for the current tab, and bought
 * along a route chosen by shop_rules. OnTogClick sets cur_page_ and draws at once if the purchase
 * counts are known; otherwise it asks for them, and the CLIENT_SHOP_REFRESH listener draws the
 * tab. A tap on a cell comes back to Buy, which compares the price with the player's balances
 * before anything is sent. The VIP area is drawn apart from the offers, on start and on
 * CLIENT_PLAYER_VIPLEVEL.
 */
#include "commerce/recharge_ui.h"

#include <algorithm>
#include <optional>
#include <string>

#include "account/balance_pills.h"
#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "commerce/recharge_item.h"
#include "commerce/shop_rules.h"
#include "content/tables/item_table.h"
#include "content/tables/language_tables.h"
#include "content/tables/progress_tables.h"
#include "framework/core/ui_types/exchange_prop_details_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/ui/player_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/shop_hub.h"
#include "net/protocol/platform/shop.h"

namespace coral {
namespace {

constexpr std::string_view kTabGroup = "Content_Recharge/togGroup";
constexpr std::string_view kCells = "Content_Recharge/scrollView/Content";
constexpr int32_t kGoldTab = shop_rules::kGoldTab;
constexpr int32_t kIntegralRules = 1;
constexpr int32_t kTicketRules = 2;
constexpr int32_t kHideRules = -1;
constexpr int kRuleLines = 4;
constexpr int kRechargeDecimals = 2;
constexpr int kRechargeBoxSeconds = 10;
constexpr double kYuanPerFen = 0.01;
constexpr int32_t kShopPurchase = 1;

}  // namespace

// The tabs must be grouped before the first DrawCells, which only looks them up. Rows whose Show
// is not 1 are left out here and so appear on no tab.
void RechargeUI::OnAwake() {
  for (const auto& offer : TShopViewHelper::Rows()) {
    if (offer->Show == 1) offers_by_tab_[offer->TipType].push_back(offer);
  }
  // Cells appear in order of Id, and rows with equal Ids keep their table order.
  for (auto& [tab, offers] : offers_by_tab_) std::ranges::stable_sort(offers, {}, &TShopView::Id);
}

void RechargeUI::SetUI(const Value& params) {
  const int32_t tab = params.At(0).IsNull() ? kGoldTab : params.At(0).AsInt();
  OnTogClick(tab);
}

void RechargeUI::OnStart() {
  Listen(msg_type::CLIENT_PLAYER_VIPLEVEL, &RechargeUI::DrawVip);
  // The page is read when the event comes, so the tab open at that moment is the one redrawn.
  Listen(msg_type::CLIENT_SHOP_REFRESH, [this] { DrawCells(cur_page_); });
  ChildComponent<BalancePills>("").Follow();

  OnClick("btnCheck", [] { UI().OpenUI(enum_ui_type::VIPPrivilegeUI); });
  OnClick("BtnKnapsack", [this] {
    CloseUI();
    UI().OpenUI(enum_ui_type::KnapsackUI);
  });
  OnClick("ExchangeRecord", [] { UI().OpenUI(enum_ui_type::ExchangeRecordUI); });
  OnClick("IntegralShowButton", [this] { ShowRules(kIntegralRules); });
  OnClick("TicketShowButton", [this] { ShowRules(kTicketRules); });
  OnClick("btnTipsClose", [this] { ShowRules(kHideRules); });
  const Node& tabs = Child(kTabGroup);
  for (int i = 0; i < tabs.ChildCount(); ++i) {
    // Tabs count from 1 and children from 0, so child 0 opens tab 1. The index is captured by
    // value because the loop ends before any click.
    OnClick(tabs.ChildAt(i), [this, i] { OnTogClick(i + 1); });
  }
  DrawVip();
}

void RechargeUI::OnTogClick(int32_t tab) {
  // cur_page_ starts at -1, so the first choice of a real tab gets past this check, while a second
  // tap on the open tab sends and draws nothing.
  if (tab == cur_page_) return;
  cur_page_ = tab;
  const Node& tabs = Child(kTabGroup);
  // The range check lets a tab without a toggle of its own still be opened by parameter.
  if (tab >= 1 && tab <= tabs.ChildCount()) Toggle(tabs.ChildAt(tab - 1)).SetIsOn(true);
  // The total list stands for the counts as a whole: while it is null the cells are not drawn from
  // here.
  if (Shops().GetShopBuyCountData(shop_rules::kTotalList)) return DrawCells(tab);
  Shops().SendShopQueryBuyCountReq();
}

void RechargeUI::DrawCells(int32_t tab) {
  // It is static so that the reference to it stays valid; a tab without offers then draws an empty
  // list.
  static const std::vector<std::shared_ptr<const TShopView>> kNone;
  const auto found = offers_by_tab_.find(tab);
  const auto& offers = found == offers_by_tab_.end() ? kNone : found->second;
  if (found == offers_by_tab_.end()) log::Warn("the shop has no offers on tab {0}", tab);
  FillList<RechargeItem>(
      Child(kCells), GetNode().Prefab("rechargeItem"), offers, [this](RechargeItem& cell, const auto& offer) {
        const int32_t total = shop_rules::BoughtIn(Shops().GetShopBuyCountData(shop_rules::kTotalList), offer->ShopId);
        // Totals drive the first-purchase badge and today's counts the limit. Today's list depends
        // on the shop type, and both are searched by ShopId, not by the offer's Id.
        const int32_t today =
            shop_rules::BoughtIn(Shops().GetShopBuyCountData(shop_rules::TodaysList(offer->ShopType)), offer->ShopId);
        // The cell keeps this callback, so it is tied to the screen's life.
        cell.SetItemView(offer, WhileAlive(*this, [this](const TShopView& bought) { Buy(bought); }), total, today);
      });
}

void RechargeUI::Buy(const TShopView& offer) {
  const GamePlayer& player = Player();
  // All four balances are read at the tap, so a purchase or a gain since the last draw is taken
  // into account.
  const shop_rules::CostCheck check = shop_rules::CheckCosts(offer, {.gold = player.currency,
                                                                     .diamonds = player.diamond,
                                                                     .integral = player.integral,
                                                                     .tickets = player.ItemCount(kTicketItem)});
  switch (shop_rules::RouteOf(offer, check)) {
    case shop_rules::Route::Nothing:
      // An offer may also take this route with a price, so the warning is kept for one that has
      // none.
      if (shop_rules::CostCount(offer) == 0) log::Warn("the offer {0} has no price", offer.Id);
      return;
    case shop_rules::Route::PayChooser: {
      // The shop row supplies the name and amount shown in the chooser; without it no order is
      // offered.
      const auto shop = TShopHelper::LastWhere([&](const TShop& row) { return row.Id == offer.ShopId; });
      if (!shop) return log::Error("the offer {0} names no shop row {1}", offer.Id, offer.ShopId);
      // The first price is in fen and the chooser shows yuan: 600 becomes 6.
      UI().OpenUI(enum_ui_type::PayUI, {ValueMap{{"Price", static_cast<double>(offer.Price[0]) * kYuanPerFen},
                                                 {"Name", vorn_helper::NumberFormat(shop->Counts, kRechargeDecimals) +
                                                              " " + ItemName({shop->ItemId, shop->ItemSubId})},
                                                 {"ShopId", offer.ShopId},
                                                 {"ContentType", kShopPurchase}}});
      return;
    }
    case shop_rules::Route::Short:
      // Every shortage is told first; the box follows just when there is a tab to send the player
      // to.
      for (const std::string_view toast : check.toasts) Toast(std::string(toast));
      if (!check.go_to) return;
      UI().OpenMessageBoxUI({.content = std::string(check.go_to->message),
                             .count_time = kRechargeBoxSeconds,
                             .message_type = EnumMessageBoxType::OkCancel,
                             .btn_ok = WhileAlive(*this, [this, tab = check.go_to->tab] { OnTogClick(tab); })});
      return;
    case shop_rules::Route::GoodsDetails:
      return UI().OpenUI(enum_ui_type::ExchangePropDetailsUI, {Value::Of(offer)});
    case shop_rules::Route::Buy:
      // This request names the offer by its own Id, whereas the pay chooser is given its ShopId;
      // the two must not be swapped.
      return Shops().SendShopBuy(offer.Id);
  }
}

void RechargeUI::ShowRules(int32_t kind) {
  if (kind == kHideRules) return Hide("ExplainUI");
  // An unknown kind changes nothing, so an open panel stays as it is.
  if (kind != kIntegralRules && kind != kTicketRules) return;
  // The prefix ends in 0 and the line number follows it, giving "TicketRule_01" to
  // "TicketRule_04"; this key form fits up to nine lines.
  const std::string_view prefix = kind == kIntegralRules ? "IntegralRule_0" : "TicketRule_0";
  std::string rules;
  for (int line = 1; line <= kRuleLines; ++line) {
    rules += Format("{0}．", line) + LastLanguageText(std::string(prefix) + std::to_string(line)) + "\n";
  }
  SetText("TipsContent", rules);
  Show("ExplainUI");
}

void RechargeUI::DrawVip() {
  const GamePlayer& player = Player();
  const auto top = TVIPHelper::LastRow();
  // An empty table gives level 0, so a player at level 0 or above counts as being at the top. The
  // last row must hold the highest level.
  const int32_t top_level = top ? top->Level : 0;
  Show("underLevel", player.vip_level < top_level);
  SetText("txtCurrentLevel", Format("{0}", player.vip_level));
  const auto next = player.vip_level < top_level
                        ? TVIPHelper::FirstWhere([&](const TVIP& row) { return row.Level == player.vip_level + 1; })
                        : nullptr;
  Show("NextVipArea", next != nullptr);
  // At the top level, or when the next level has no row, the area is hidden and there is no
  // progress to work out. A player at level 3 of 10 gets the row of level 4.
  if (!next) return;
  const shop_rules::VipProgress progress = shop_rules::VipProgressOf(player.vip_level_exp, next->VIP);
  Image("imgFill").SetFillAmount(progress.fill);
  SetText("txtNextLevel", Format("{0}", next->Level));
  SetText("PriceFont",
          Sys().run_mode != 0 ? Format("{0}VIP经验", progress.missing) : Format("￥{0}", progress.missing));
}

}  // namespace coral
