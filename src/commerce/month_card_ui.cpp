/*
 * Draws the month card and acts on its single button, with both sides decided by package_rules
 * from the days left, the fetched flag and the run mode. InitView runs from OnStart and again on
 * CLIENT_MONTHCARD_REFRESH, while OnBuy sends a request, asks first or opens the pay chooser
 * without redrawing. A run_mode other than 0 prices the card in pay items, 0 in money.
 */
#include "commerce/month_card_ui.h"

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "commerce/package_rewards.h"
#include "commerce/package_rules.h"
#include "content/tables/global_tables.h"
#include "content/tables/language_tables.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/global_row.h"
#include "hall/hub/recharge_hub.h"
#include "hall/hub/welfare_hub.h"
namespace coral {
namespace {

constexpr std::string_view kCardGrid = "Content_MonthCard/ItemParent";
constexpr std::string_view kButton = "Content_MonthCard/btnBuy";
constexpr double kPayYuanPerFen = 0.01;
constexpr double kCardCellSeconds = 0.1;
constexpr int kCardMessageBoxSeconds = 10;
constexpr int32_t kCardItemPay = 14;
constexpr int32_t kMonthCardPurchase = 2;
constexpr int kCardPayItemEntry = 0;

// Drawing and clicking both take the step from here, so the button's text and its action follow
// the same rule.
package_rules::MonthCardStep Step() {
  return package_rules::MonthCardStepOf(Welfares().GetMonthCardRemainTime(), Player().month_card_has_fetched);
}

}  // namespace

void MonthCardUI::OnStart() {
  OnClick(kButton, &MonthCardUI::OnBuy, kLockSelfClick);
  Listen(msg_type::CLIENT_MONTHCARD_REFRESH, &MonthCardUI::InitView);
  InitView();
}

void MonthCardUI::InitView() {
  using enum package_rules::MonthCardStep;
  const int32_t days = Welfares().GetMonthCardRemainTime();
  const package_rules::MonthCardStep step = Step();
  const TGlobal& global = HallGlobal();
  const auto entry = PayItemEntry(global, kCardPayItemEntry);
  const bool item_mode = Sys().run_mode != 0;
  const std::string yuan = package_rules::ShortYuanText(global.MonthCardPrice);
  // ItemCount is the item's worth in fen here, not a quantity: a price of 3500 with a worth of
  // 1000 gives "3", the remainder dropped.
  const std::string items =
      entry ? Format("{0}", package_rules::ItemsRoundedDown(global.MonthCardPrice, entry->ItemCount)) : std::string();
  Panel& button = ChildComponent<Panel>(kButton);

  Show("Content_MonthCard/VIPCountDown", step != Buy);
  if (step == Buy) {
    if (item_mode) {
      button.SetText("Text", items + " x ");
      if (entry) ShowPayItemIcon(button, *entry, true);
    } else {
      button.SetText("Text", MoneyBuyText(yuan));
      button.Hide("IconPrice");
    }
  } else {
    SetText("Content_MonthCard/VIPCountDown/Text", Format("{0}", days));
    const bool fetched = step == Extend;
    if (item_mode) {
      button.SetText("Text", fetched ? items + " x    " : "领 取");
      if (entry) ShowPayItemIcon(button, *entry, fetched);
    } else {
      button.SetText("Text", fetched ? MoneyBuyText(yuan) : "领 取");
      if (!fetched) button.Hide("IconPrice");
    }
  }
  SetText("TextDescribe", LastLanguageText("MonthCardDesc_1"));
  // A refresh runs this method again, and a grid that already has cells keeps the rewards from
  // being added twice.
  if (Child(kCardGrid).ChildCount() == 0) StartTask(FillRewards());
}

void MonthCardUI::OnBuy() {
  // The step is worked out anew at the click, not kept from the last draw. With 12 days left,
  // today's reward fetched and item mode on, it is Extend, which leads to AskThenPayItem.
  switch (package_rules::MonthCardActionOf(Step(), Sys().run_mode != 0)) {
    case package_rules::MonthCardAction::FetchReward:
      return Welfares().SendMonthCardFetchRewardReq();
    case package_rules::MonthCardAction::PayItem:
      return SendItemRecharge();
    case package_rules::MonthCardAction::AskThenPayItem:
      UI().OpenMessageBoxUI({.content = "继续购买月卡",
                             .count_time = kCardMessageBoxSeconds,
                             .message_type = EnumMessageBoxType::OkCancel,
                             .btn_ok = WhileAlive(*this, [this] { SendItemRecharge(); })});
      return;
    case package_rules::MonthCardAction::PayChooser:
      // PayUI shows the price as it is given, so fen become yuan first: 3000 becomes 30.
      UI().OpenUI(enum_ui_type::PayUI, {ValueMap{{"Price", HallGlobal().MonthCardPrice * kPayYuanPerFen},
                                                 {"Name", "月卡"},
                                                 {"ShopId", 0},
                                                 {"ContentType", kMonthCardPurchase}}});
      return;
  }
}

// The same shop id 0 and content type go through the pay chooser in money mode; the two ways
// differ in the pay mode they send.
void MonthCardUI::SendItemRecharge() { Recharges().SendRechargeReq(kCardItemPay, 0, kMonthCardPurchase); }

Task MonthCardUI::FillRewards() {
  Node& grid = Child(kCardGrid);
  for (const ItemInfo& reward : HallGlobal().MonthCardDailyRewards) {
    Node& cell = CellTemplate(GetNode().Prefab("packageItem")).Instantiate(grid);
    DrawPackageCell(cell.GetOrAdd<Panel>(), reward);
    // The wait follows each cell, so the rewards appear one by one: five take about half a second.
    co_await Seconds(kCardCellSeconds);
  }
}

}  // namespace coral
