/*
 * Shows the achievements of the chosen kind and acts on taps in their rows. InitView takes the
 * table from the hub, ShowPage picks the kind, and FillList hands the sorted rows to the shared
 * row fill. A tapped row comes back to OnTaskItemClick, which fetches the reward or raises a
 * message to go elsewhere.
 */
#include "activities/task_achieve_panel_ctrl.h"

#include <algorithm>

#include "account/events/welfare_events.h"
#include "activities/task_achieve_item.h"
#include "activities/task_rows.h"
#include "activities/task_rules.h"
#include "content/tables/progress_tables.h"
#include "framework/ui/lists/fill_list.h"
#include "hall/hub/achievement_hub.h"

namespace coral {
namespace {

constexpr int kQuickEntry = 1;
constexpr int kMatchHall = 2;

std::string KindToggle(int page) { return Format("togGroup/tog{0}", page); }

}  // namespace

void TaskAchievePanelCtrl::OnStart() {
  for (int page = 0; page < kKinds; ++page) {
    OnClick(KindToggle(page), [this, page] { ShowPage(page); });
  }
}

void TaskAchievePanelCtrl::OnEnable() {
  // The fill state starts as filled, so enabling the tab before InitView draws nothing; only a
  // fill left unfinished is started again.
  if (!rows_.filled) StartTask(FillList());
}

void TaskAchievePanelCtrl::InitView() {
  // The table must be in place before ShowPage, whose fill reads it. The page chosen earlier is
  // kept.
  m_task_info_ = Achievements().GetTaskAchieveInfo();
  ShowPage(cur_page_);
  const std::vector<int32_t> due = Achievements().CheckTaskAchieveRedDot();
  for (int page = 0; page < kKinds; ++page) Show(KindToggle(page) + "/RedDot", task_rules::PageDue(due, page));
}

void TaskAchievePanelCtrl::ShowPage(int page) {
  cur_page_ = page;
  for (int other = 0; other < kKinds; ++other) Toggle(KindToggle(other)).SetIsOnSilently(other == page);
  StartTask(FillList());
}

Task TaskAchievePanelCtrl::FillList() {
  // Pages count from 0 and kinds from 1, so page 0 lists kind 1.
  return task_rows::RowFill<TaskAchieveItem>::Run(
      rows_, Child("content"), task_rules::SortList(task_rules::TasksOf(m_task_info_, cur_page_ + 1)),
      [this](const TaskInfo& info) { OnTaskItemClick(info); });
}

void TaskAchievePanelCtrl::OnTaskItemClick(const TaskInfo& info) {
  // A reached achievement is fetched without a look at its table row, which matters only for
  // finding the route.
  if (task_rules::IsReached(info)) return Achievements().SendTaskAchieveFetchRewardReq(info.id);
  const auto row = TTaskAchieveHelper::LastWhere([&](const TTaskAchieve& achieve) { return achieve.Id == info.id; });
  if (!row) return;
  const task_rules::Route route = task_rules::RouteOfAchievement(row->Kind);
  if (route == task_rules::Route::QuickEntry) Raise(msg_type::CLIENT_WELFARE_GOTOOTHER, kQuickEntry);
  if (route == task_rules::Route::MatchHall) Raise(msg_type::CLIENT_WELFARE_GOTOOTHER, kMatchHall);
}

}  // namespace coral
