/*
 * Turns one verdict, made from the claims left, the player's gold and the configured limit, into
 * either a claim button or a hint. InitView and the refresh message both lead to RefView, which
 * draws that verdict, and a tap works it out afresh before sending.
 */
#include "activities/relief_panel_ctrl.h"

#include <string>

#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "activities/welfare_rules.h"
#include "content/tables/global_tables.h"
#include "framework/ui/game_controller.h"
#include "hall/hub/global_row.h"
#include "hall/hub/relief_hub.h"
namespace coral {
namespace {

welfare_rules::Relief Relief() {
  return welfare_rules::ReliefOf(Reliefs().GetReliefLeftCount(), Controller().player->currency,
                                 HallGlobal().ReliefGoldConditionLimit);
}

}  // namespace

void ReliefPanelCtrl::OnStart() {
  Listen(msg_type::CLIENT_RELIEF_REFRESH, &ReliefPanelCtrl::RefView);
  OnClick("ButtonHelp", [this] { Show("Explain"); });
  OnClick("btnTipsClose", [this] { Hide("Explain"); });
}

void ReliefPanelCtrl::OnEnable() { Hide("Explain"); }

void ReliefPanelCtrl::RefView() {
  const std::string hint(welfare_rules::ReliefHint(Relief()));
  Show("txtHints", !hint.empty());
  // An empty hint stands for a claimable relief, so the button and the hint are never shown
  // together.
  Show("ButtonGet", hint.empty());
  SetText("txtHints", hint);
  SetText("txtLeft", welfare_rules::ReliefLeftText(Reliefs().GetReliefLeftCount()));
  if (hint.empty()) {
    OnClick("ButtonGet", &ReliefPanelCtrl::OnBtnGet, kLockSelfClick);
  } else {
    OnClick("ButtonGet", [] {});
  }
}

void ReliefPanelCtrl::OnBtnGet() {
  // Both conditions again at the tap: the gold or the day may have changed since the drawing.
  const welfare_rules::Relief relief = Relief();
  // Nothing is redrawn here: the button changes only when RefView next runs.
  if (relief == welfare_rules::Relief::Claimable) return Reliefs().SendReliefGoldFetchReq();
  Controller().CreateHintMessage(welfare_rules::ReliefHint(relief));
}

}  // namespace coral
