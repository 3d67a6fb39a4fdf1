/*
 * Sells the daily packages, one per tab. Tabs count from 1, so tab n shows `packages_[n - 1]`, and
 * a current page of -1 means that none has been chosen. Opening the screen sends a query, and the
 * first refresh picks a tab unless the player has already tapped one; later refreshes redraw the
 * open tab. What was bought today decides the button's label and whether it reacts, while the run
 * mode decides how a purchase is sent.
 */
#include "commerce/daily_charge_ui.h"

#include "account/events/shop_events.h"
#include "commerce/package_rewards.h"
#include "commerce/package_rules.h"
#include "content/tables/global_tables.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/daily_charge_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/recharge_hub.h"
namespace coral {
namespace {

constexpr std::string_view kTabs = "Content_ChargeDaily/TabButton";
constexpr std::string_view kGrid = "Content_ChargeDaily/ItemParent";
constexpr double kClearSeconds = 0.2;
constexpr double kCellSeconds = 0.05;
constexpr int32_t kItemPay = 14;
constexpr int32_t kDailyPurchase = 4;

bool Bought(int32_t tab) { return package_rules::BoughtToday(DailyCharges().GetDailyChargeFinished(), tab); }

}  // namespace

void DailyChargeUI::OnStart() {
  OnClick("Content_ChargeDaily/btnBuy", &DailyChargeUI::OnBuy, kLockSelfClick);
  Listen(msg_type::CLIENT_DAILYCHARGE_REFRESH, &DailyChargeUI::OnRefresh);
  packages_ = TRechargeDailyHelper::Rows();
  const Node& tabs = Child(kTabs);
  for (int i = 0; i < tabs.ChildCount(); ++i) {
    // `i` is captured by value, since the handler runs long after the loop has ended.
    OnClick(tabs.ChildAt(i), [this, i] { OnTogClick(i + 1); });
    // A tab without its package has nothing to sell.
    if (i >= std::ssize(packages_)) {
      log::Error("the daily packages have no row for tab {0}", i + 1);
      tabs.ChildAt(i).SetActive(false);
    }
  }
  DailyCharges().SendDailyChargeQuery();
}

void DailyChargeUI::OnRefresh() {
  // Redraws directly, because OnTogClick returns at once for the tab already open and a finished
  // purchase would not show.
  if (cur_page_ != -1) return InitView(cur_page_);
  std::vector<int32_t> ids;
  for (const auto& row : packages_) ids.push_back(row->Id);
  OnTogClick(package_rules::FirstDailyTab(ids, DailyCharges().GetDailyChargeFinished()));
}

void DailyChargeUI::OnTogClick(int32_t tab) {
  if (tab == cur_page_) return;
  // Set before the toggle is switched on, so that a call coming back for the same tab ends at the
  // check above.
  cur_page_ = tab;
  const Node& tabs = Child(kTabs);
  // The tab may come from FirstDailyTab and not from a tap, so it is checked against the tabs that
  // exist.
  if (tab >= 1 && tab <= tabs.ChildCount()) Toggle(tabs.ChildAt(tab - 1)).SetIsOn(true);
  InitView(tab);
}

void DailyChargeUI::InitView(int32_t tab) {
  if (tab < 1 || tab > std::ssize(packages_)) return log::Error("每日礼包 {0} 不存在", tab);
  // Kept for OnBuy, which refuses a second purchase by it.
  cur_page_recharged_ = Bought(tab);
  const TRechargeDaily& package = *packages_[tab - 1];
  const std::string yuan = package_rules::ShortYuanText(package.RMB);
  SetText("Content_ChargeDaily/Title/Text", yuan);

  Panel& button = ChildComponent<Panel>("Content_ChargeDaily/btnBuy");
  if (Sys().run_mode != 0) {
    const auto entry = PayItemEntry(HallGlobal(), package_rules::DailyPayItemEntry(tab));
    // Being bought takes precedence over the price, which here is the number of items that cover
    // it, rounded up.
    if (cur_page_recharged_) {
      button.SetText("Text", "已购买");
    } else if (entry) {
      button.SetText("Text", Format("{0} x    ", package_rules::ItemsRoundedUp(package.RMB, entry->ItemCount)));
    }
    if (entry) ShowPayItemIcon(button, *entry, !cur_page_recharged_);
  } else {
    button.SetText("Text", cur_page_recharged_ ? "已购买" : MoneyBuyText(yuan));
    button.Hide("IconPrice");
  }
  Button("Content_ChargeDaily/btnBuy").SetInteractable(!cur_page_recharged_);

  // Without this, the fill of the tab just left would go on writing into the same cells.
  fill_.Stop();
  fill_ = StartTask(FillRewards(package.Rewards));
}

void DailyChargeUI::OnBuy() {
  if (cur_page_recharged_ || cur_page_ == -1) return;
  if (Sys().run_mode != 0) return Recharges().SendRechargeReq(kItemPay, cur_page_, kDailyPurchase);
  DailyCharges().SendDailyChargeBuyReq(cur_page_);
}

// Takes the rewards by value because the task continues after InitView has returned, and its own
// copy lives as long as it does.
Task DailyChargeUI::FillRewards(std::vector<ItemInfo> rewards) {
  Node& grid = Child(kGrid);
  // All cells are hidden first, so a shorter list leaves none of the longer one behind.
  for (int i = 0; i < grid.ChildCount(); ++i) grid.ChildAt(i).SetActive(false);
  co_await Seconds(kClearSeconds);
  for (int i = 0; i < std::ssize(rewards); ++i) {
    // Cells already in the grid are reused, and new ones are made only for rewards beyond them:
    // four cells and six rewards add two.
    Node& cell =
        i < grid.ChildCount() ? grid.ChildAt(i) : CellTemplate(GetNode().Prefab("packageItem")).Instantiate(grid);
    cell.SetActive(true);
    DrawPackageCell(cell.GetOrAdd<Panel>(), rewards[i]);
    // Makes the cells appear one after another: the sixth comes about 0.45 seconds after the fill
    // began.
    co_await Seconds(kCellSeconds);
  }
}

}  // namespace coral
