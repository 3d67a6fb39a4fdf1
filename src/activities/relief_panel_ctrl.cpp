#include "activities/relief_panel_ctrl.h"

#include <string>

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "content/tables/global_tables.h"
#include "framework/ui/game_controller.h"
#include "hall/hub/global_row.h"
#include "hall/hub/relief_hub.h"
namespace coral {
namespace {

constexpr std::string_view kUsedUp = "今日已领完，请明日再来";
constexpr std::string_view kNotPoor = "没有达到领取要求";

bool IsPoor() { return Controller().Player->Currency < HallGlobal().ReliefGoldConditionLimit; }

}  // namespace

void ReliefPanelCtrl::OnStart() {
  Listen(MsgType::CLIENT_RELIEF_REFRESH, &ReliefPanelCtrl::RefView);
  OnClick("ButtonHelp", [this] { Show("Explain"); });
  OnClick("btnTipsClose", [this] { Hide("Explain"); });
}

void ReliefPanelCtrl::OnEnable() { Hide("Explain"); }

void ReliefPanelCtrl::RefView() {
  const std::string hint(Reliefs().GetReliefLeftCount() <= 0 ? kUsedUp : IsPoor() ? "" : kNotPoor);
  Show("txtHints", !hint.empty());
  Show("ButtonGet", hint.empty());
  SetText("txtHints", hint);
  SetText("txtLeft", Format("今日剩余{0}次", std::max(0, Reliefs().GetReliefLeftCount())));
  if (hint.empty()) {
    OnClick("ButtonGet", &ReliefPanelCtrl::OnBtnGet, kLockSelfClick);
  } else {
    OnClick("ButtonGet", [] {});
  }
}

void ReliefPanelCtrl::OnBtnGet() {
  if (Reliefs().GetReliefLeftCount() <= 0) return Controller().CreateHintMessage(kUsedUp);
  if (IsPoor()) return Reliefs().SendReliefGoldFetchReq();
  Controller().CreateHintMessage(kNotPoor);
}

}  // namespace coral
