/*
 * Builds each tab's panel on first use and switches between them, while hub messages keep the red
 * dots and the panels up to date. A tab change goes through OnTogClick, whether it comes from a
 * tap, from a message or from the opening itself. Achievement and task panels are redrawn only
 * while shown, because opening their tab draws them afresh. The lucky-number and relief panels are
 * set up once, so they rely on later refreshes rather than on being reopened.
 */
#include "activities/welfare_ui.h"

#include "account/events/site_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "account/game_player.h"
#include "account/login_module.h"
#include "activities/relief_panel_ctrl.h"
#include "activities/shake_num_panel_ctrl.h"
#include "activities/sign_panel_ctrl.h"
#include "activities/task_achieve_panel_ctrl.h"
#include "activities/task_normal_panel_ctrl.h"
#include "activities/welfare_rules.h"
#include "content/tables/global_tables.h"
#include "framework/core/ui_types/arena_ui.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/entry/room_entry.h"
#include "hall/hub/achievement_hub.h"
#include "hall/hub/global_row.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/relief_hub.h"
#include "hall/hub/sign_in_hub.h"
#include "hall/hub/task_hub.h"
namespace coral {
namespace {

constexpr int kWelfareFishingGroup = 1;
// The values that CLIENT_WELFARE_GOTOOTHER carries; OnGoToOther ignores any other.
constexpr int kWelfareQuickEntry = 1;
constexpr int kWelfareMatchHall = 2;
// In the order of the Tab enum, whose values index this array. Each name serves both to find the
// prefab and to find the made panel under "pages".
constexpr const char* kPanels[WelfareUI::kTabs] = {"panelAchieve", "panelSign", "panelTask", "panelShakeNum",
                                                   "panelRelief"};

// Tab 2 gives "togGroup/tog2", so the toggles in the layout must be numbered as the enum is.
std::string TabToggle(int tab) { return Format("togGroup/tog{0}", tab); }

}  // namespace

// The dots are right before the first frame, as the screen shows.
void WelfareUI::OnAwake() { CheckRedDot(); }

void WelfareUI::OnStart() {
  Listen(msg_type::CLIENT_TASK_QUERY_ACK, &WelfareUI::OnTaskRefresh);
  Listen(msg_type::CLIENT_TASK_REFRESH, &WelfareUI::OnTaskRefresh);
  Listen(msg_type::CLIENT_TASK_ACHIEVE_QUERY_ACK, &WelfareUI::OnTaskAchieveRefresh);
  Listen(msg_type::CLIENT_TASK_ACHIEVE_REFRESH, &WelfareUI::OnTaskAchieveRefresh);
  // The sign-in dot has no check of its own, so this message goes through all of them.
  Listen(msg_type::CLIENT_SIGNED_SHOW, &WelfareUI::CheckRedDot);
  Listen(msg_type::CLIENT_RELIEF_REFRESH, &WelfareUI::CheckReliefDot);
  // Relief depends on the player's gold as well as on the claims left, so spending or winning can
  // turn its dot on or off.
  Listen(msg_type::CLIENT_PLAYER_CURRENCY_CHANGED, &WelfareUI::CheckReliefDot);
  Listen(msg_type::CLIENT_SHAKENUMBER_REFRESH, &WelfareUI::OnShakeNumberRefresh);
  Listen(msg_type::CLIENT_WELFARE_GOTOPAGE, [this](const Message& message) { OnTogClick(message.content.AsInt()); });
  Listen(msg_type::CLIENT_WELFARE_GOTOOTHER, &WelfareUI::OnGoToOther);
  for (int tab = 0; tab < kTabs; ++tab) {
    OnClick(TabToggle(tab), [this, tab] { OnTogClick(tab); });
  }
  const bool achievements_left = Achievements().CheckTaskAchieve();
  if (!achievements_left) Hide(TabToggle(Achieve));
  if (!LuckyNumbers().CheckShakeNumberInfo()) Hide(TabToggle(ShakeNum));
  // Achievements come first while there are any; otherwise their toggle is hidden and sign-in
  // opens instead.
  OnTogClick(achievements_left ? Achieve : Sign);
}

// The screen opens with only the panel that it shows: five made at once took twice as long to open.
Node& WelfareUI::PanelOf(int tab) {
  if (const Ref<Node> made = Made(tab)) return *made;
  Node& panel = GetNode().Prefab(kPanels[tab])->Instantiate(&Child("pages"));
  // Made looks panels up by this name. Without it the next visit could miss the panel and make a
  // second one.
  panel.SetName(kPanels[tab]);
  return panel;
}

Ref<Node> WelfareUI::Made(int tab) const { return Child("pages").Find(kPanels[tab]); }

void WelfareUI::OnTogClick(int tab) {
  for (int other = 0; other < kTabs; ++other) {
    // Set silently, so that moving the toggles in code does not count as another choice of tab.
    Toggle(TabToggle(other)).SetIsOnSilently(other == tab);
    if (const Ref<Node> panel = Made(other)) panel->SetActive(other == tab);
  }
  // The number may come from a message, and one outside the tabs must not reach kPanels.
  if (tab < 0 || tab >= kTabs) return;
  Node& panel = PanelOf(tab);
  // A panel made just now did not exist during the loop above, so it is activated here.
  panel.SetActive(true);
  switch (tab) {
    case Achieve:
      return panel.GetOrAdd<TaskAchievePanelCtrl>().InitView();
    case Sign:
      return panel.GetOrAdd<SignPanelCtrl>().InitView();
    case Task:
      return panel.GetOrAdd<TaskNormalPanelCtrl>().InitView();
    case ShakeNum:
      // InitView runs only when the controller is first added; going back to the tab keeps the
      // view as it is, and OnShakeNumberRefresh updates it.
      if (!panel.Get<ShakeNumPanelCtrl>()) panel.Add<ShakeNumPanelCtrl>().InitView();
      return;
    case Relief:
      if (!panel.Get<ReliefPanelCtrl>()) panel.Add<ReliefPanelCtrl>().InitView();
      return;
    default:
      return;
  }
}

void WelfareUI::ShowDot(int tab, bool shown) { Show(TabToggle(tab) + "/RedDot", shown); }

void WelfareUI::CheckRedDot() {
  CheckAchieveDot();
  ShowDot(Sign, welfare_rules::CanSignToday(SignIns().GetTodaySigned()));
  CheckTaskDot();
  CheckShakeNumberDot();
  CheckReliefDot();
}

void WelfareUI::CheckAchieveDot() {
  // Without achievements to show, the dot is left untouched, as OnStart hides the whole tab.
  if (Achievements().CheckTaskAchieve()) ShowDot(Achieve, !Achievements().CheckTaskAchieveRedDot().empty());
}

void WelfareUI::CheckTaskDot() { ShowDot(Task, !Tasks().CheckTaskRedDot().empty()); }

void WelfareUI::CheckShakeNumberDot() {
  if (LuckyNumbers().CheckShakeNumberInfo()) ShowDot(ShakeNum, LuckyNumbers().CheckShakeNumberRedDot());
}

void WelfareUI::CheckReliefDot() {
  const welfare_rules::Relief relief = welfare_rules::ReliefOf(
      Reliefs().GetReliefLeftCount(), Controller().player->currency, HallGlobal().ReliefGoldConditionLimit);
  // The same rule as for claiming: 2 claims left and 500 gold under a limit of 1000 light the dot,
  // while no claims left or 1000 gold put it out.
  ShowDot(Relief, relief == welfare_rules::Relief::Claimable);
}

void WelfareUI::OnTaskRefresh() {
  CheckTaskDot();
  const Ref<Node> panel = Made(Task);
  // A hidden panel can wait, because OnTogClick calls InitView whenever the tab is opened.
  if (panel && panel->ActiveSelf()) panel->GetOrAdd<TaskNormalPanelCtrl>().InitView();
}

void WelfareUI::OnTaskAchieveRefresh() {
  CheckAchieveDot();
  const Ref<Node> panel = Made(Achieve);
  if (panel && panel->ActiveSelf()) panel->GetOrAdd<TaskAchievePanelCtrl>().InitView();
}

void WelfareUI::OnShakeNumberRefresh(const Message& message) {
  CheckShakeNumberDot();
  const Ref<Node> panel = Made(ShakeNum);
  // Refreshed even while hidden, since reopening the tab does not set it up again. Get adds
  // nothing, so a panel never opened is skipped.
  if (const Ref<ShakeNumPanelCtrl> shown = panel ? panel->Get<ShakeNumPanelCtrl>() : nullptr) {
    shown->RefreshView(message.content.AsString());
  }
}

void WelfareUI::OnGoToOther(const Message& message) {
  const int where = message.content.AsInt();
  if (where == kWelfareQuickEntry) return room_entry::QuickEntrance();
  if (where != kWelfareMatchHall) return;
  // The callback captures nothing of this screen, so it may still run after CloseUI below has
  // closed it. Keep it that way if it has to do more.
  Login().AccessServiceReq(kWelfareFishingGroup, EnumAccessServiceType::JoinGame, [](const std::string&) {
    Bus().SendMessage(msg_type::CLIENT_ARENA_OPENING);
    UI().OpenUI(enum_ui_type::ArenaUI);
  });
  CloseUI();
}

}  // namespace coral
