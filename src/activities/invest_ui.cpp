/*
 * Switches between the two investment panels and keeps the red dots on their toggles current.
 * Toggles are matched to tabs by their position under toggleInvest, so the scene's order must
 * follow kGunTab and kCostTab. The panels listen for their own messages; this screen listens to
 * the buy and fetch ones just for the dots.
 */
#include "activities/invest_ui.h"

#include "account/events/shop_events.h"
#include "activities/invest_cost_panel_ctrl.h"
#include "activities/invest_gun_panel_ctrl.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/invest_cost_hub.h"
#include "hall/hub/invest_gun_hub.h"
namespace coral {
namespace {

constexpr const char* kToggles = "toggleInvest";

}  // namespace

void InvestUI::OnStart() {
  Listen(msg_type::CLIENT_INVEST_GUN_BUY_NTF, &InvestUI::RedDots);
  Listen(msg_type::CLIENT_INVEST_GUN_FETCH_ACK, &InvestUI::RedDots);
  Listen(msg_type::CLIENT_INVEST_COST_BUY_NTF, &InvestUI::RedDots);
  Listen(msg_type::CLIENT_INVEST_COST_FETCH_ACK, &InvestUI::RedDots);
  const auto toggles = Child(kToggles).Children();
  // The tab is captured by value, so each toggle keeps its own number after the loop has moved on.
  for (int tab = 0; tab < std::ssize(toggles); ++tab) OnClick(*toggles[tab], [this, tab] { OnTab(tab); });
  OnTab(kCostTab);
  RedDots();
}

void InvestUI::OnTab(int tab) {
  const auto toggles = Child(kToggles).Children();
  for (int index = 0; index < std::ssize(toggles); ++index) Toggle(*toggles[index]).SetIsOnSilently(index == tab);
  if (tab == kGunTab) {
    // GetOrAdd creates the panel on the first visit to its tab and finds the same one later, so
    // switching back and forth doesn't build its slots again.
    Child("NoviceInvest").GetOrAdd<InvestGunPanelCtrl>();
    Show("NoviceInvest");
    Hide("GoToSeaInsurance");
  } else if (tab == kCostTab) {
    Child("GoToSeaInsurance").GetOrAdd<InvestCostPanelCtrl>();
    Show("GoToSeaInsurance");
    Hide("NoviceInvest");
  }
}

void InvestUI::RedDots() {
  const auto toggles = Child(kToggles).Children();
  if (toggles.size() > kGunTab) Show(toggles[kGunTab]->Child("RedDot"), InvestGuns().CheckInvestGunRedDot());
  if (toggles.size() > kCostTab) Show(toggles[kCostTab]->Child("RedDot"), InvestCosts().CheckInvestCostRedDot());
}

}  // namespace coral
