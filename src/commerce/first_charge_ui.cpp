#include "commerce/first_charge_ui.h"

#include "account/events/shop_events.h"
#include "account/game_player.h"
#include "commerce/package_rewards.h"
#include "commerce/package_rules.h"
#include "content/tables/global_tables.h"
#include "framework/ui/lists/fill_list.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/first_charge_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/recharge_hub.h"
namespace coral {
namespace {

constexpr std::string_view kContent = "Content_FirstCharge";
constexpr std::string_view kFirstChargeGrid = "Content_FirstCharge/ItemParent";
constexpr double kFirstChargeCellSeconds = 0.1;
constexpr int32_t kFirstChargeItemPay = 14;
constexpr int32_t kFirstChargePurchase = 3;
constexpr int kPayItemEntry = 0;

}  // namespace

void FirstChargeUI::OnStart() {
  Panel& content = ChildComponent<Panel>(kContent);
  OnClick("Content_FirstCharge/btnBuy", &FirstChargeUI::OnBuy, kLockSelfClick);
  Listen(msg_type::CLIENT_FIRSTCHARGE_REFRESH, [this] { CloseUI(); });

  const TGlobal& global = HallGlobal();
  const std::string yuan = package_rules::ShortYuanText(global.FirstRechargePackagePrice);
  content.SetText("Title/Text", yuan);
  Panel& button = content.ChildComponent<Panel>("btnBuy");
  if (Sys().run_mode != 0) {
    if (const auto entry = PayItemEntry(global, kPayItemEntry)) {
      button.SetText("Text", Format("{0} x    ", package_rules::ItemsRoundedDown(global.FirstRechargePackagePrice,
                                                                                 entry->ItemCount)));
      ShowPayItemIcon(button, *entry, true);
    }
  } else {
    button.SetText("Text", MoneyBuyText(yuan));
    button.Hide("IconPrice");
  }
  StartTask(FillRewards());
}

void FirstChargeUI::OnBuy() {
  if (Player().finish_first_recharge == 1) return;
  if (Sys().run_mode != 0) return Recharges().SendRechargeReq(kFirstChargeItemPay, 0, kFirstChargePurchase);
  FirstCharges().SendFirstChargeBuyReq();
}

Task FirstChargeUI::FillRewards() {
  Node& grid = Child(kFirstChargeGrid);
  for (const ItemInfo& reward : HallGlobal().FirstRechargePackageRewards) {
    Node& cell = CellTemplate(GetNode().Prefab("packageItem")).Instantiate(grid);
    DrawPackageCell(cell.GetOrAdd<Panel>(), reward);
    co_await Seconds(kFirstChargeCellSeconds);
  }
}

}  // namespace coral
