/*
 * Draws the daily or weekly tasks with the matching activity bar and chests, and sends the
 * player's taps to the task hub or to another screen. InitView refreshes the task table, then
 * ShowPage sets the page that FillList, Chests and InitActive all read. The rows arrive over
 * several frames, while the bar and chests are drawn at once.
 */
#include "activities/task_normal_panel_ctrl.h"

#include <algorithm>

#include "account/events/welfare_events.h"
#include "activities/task_normal_item.h"
#include "activities/task_rows.h"
#include "activities/task_rules.h"
#include "content/tables/progress_tables.h"
#include "framework/ui/lists/fill_list.h"
#include "hall/hub/task_hub.h"

namespace coral {
namespace {

constexpr int kPages = 2;
constexpr int32_t kDaily = 1;
constexpr int32_t kWeekly = 2;
constexpr float kTaskPulseScale = 1.2f;
constexpr float kTaskPulseSeconds = 0.5f;
constexpr int kTaskTabIndex = 1;  // the sign-in tab
constexpr int kTaskQuickEntry = 1;
constexpr int kTaskMatchHall = 2;

std::string PageToggle(int page) { return Format("togGroup/tog{0}", page); }
std::string Chest(int index) { return Format("slider/btn{0}", index); }

}  // namespace

void TaskNormalPanelCtrl::OnStart() {
  for (int page = 0; page < kPages; ++page) {
    OnClick(PageToggle(page), [this, page] { ShowPage(page); });
  }
  for (int chest = 0; chest < kChests; ++chest) {
    // The handler holds only the position; which row it means is looked up at the tap, as it
    // depends on the page then shown.
    OnClick(
        Chest(chest), [this, chest] { OnBtnActive(chest); }, kLockSelfClick);
  }
}

void TaskNormalPanelCtrl::OnEnable() {
  // Restarts only a fill that did not finish. Before the first fill the state counts as filled, so
  // nothing is drawn ahead of InitView.
  if (!rows_.filled) StartTask(FillList());
}

void TaskNormalPanelCtrl::InitView() {
  // The chest rows are sorted into their lists once; another pass would append them again and
  // double the chests. Table order decides which chest a row gets.
  if (!tables_read_) {
    tables_read_ = true;
    for (const auto& row : TTaskActiveHelper::Rows()) {
      if (row->ActiveType == kDaily) daily_active_table_list_.push_back(row);
      if (row->ActiveType == kWeekly) weekly_active_table_list_.push_back(row);
    }
  }
  m_task_info_ = Tasks().GetTaskInfo();
  // Redraws the page the player is on, so a refresh does not throw them back to the daily tasks.
  ShowPage(cur_page_);
  const std::vector<int32_t> due = Tasks().CheckTaskRedDot();
  for (int page = 0; page < kPages; ++page) Show(PageToggle(page) + "/RedDot", task_rules::PageDue(due, page));
}

void TaskNormalPanelCtrl::ShowPage(int page) {
  // Set before the fill and the chests are started, since both choose their data by it.
  cur_page_ = page;
  for (int other = 0; other < kPages; ++other) Toggle(PageToggle(other)).SetIsOnSilently(other == page);
  StartTask(FillList());
  InitActive();
}

Task TaskNormalPanelCtrl::FillList() {
  // The page counts from 0 and the task type from 1: page 0 asks for type 1, page 1 for type 2.
  return task_rows::RowFill<TaskNormalItem>::Run(rows_, Child("content"),
                                                 task_rules::SortList(task_rules::TasksOf(m_task_info_, cur_page_ + 1)),
                                                 [this](const TaskInfo& info) { OnTaskItemClick(info); });
}

const std::vector<std::shared_ptr<TTaskActive>>& TaskNormalPanelCtrl::Chests() const {
  return cur_page_ != 0 ? weekly_active_table_list_ : daily_active_table_list_;
}

void TaskNormalPanelCtrl::InitActive() {
  SetText("ImgFont", cur_page_ != 0 ? "本周活跃" : "今日活跃");
  const auto& active = Tasks().GetActiveInfo();
  // Without activity data the value is 0, so the bar and the chests can still be drawn.
  const int32_t value = !active ? 0 : cur_page_ != 0 ? active->weekly_active_value : active->daily_active_value;
  SetText("txtTodayLivenessCount", value);
  Slider("activeBar").SetValue(task_rules::ActivityFill(value));

  const auto& chests = Chests();
  for (int index = 0; index < kChests; ++index) {
    Node& chest = Child(Chest(index));
    // Stopped before the scale is reset, or the old pulse could go on moving a chest that is no
    // longer due.
    pulses_[index].Kill();
    chest.SetLocalScale(1);
    // A chest without its row shows nothing.
    chest.SetActive(index < std::ssize(chests));
    if (index >= std::ssize(chests)) continue;
    const TTaskActive& row = *chests[index];
    SetText(Chest(index) + "/txtNeed", row.NeedActive);
    // The ids of fetched chests are matched by row id, not by position, and missing activity data
    // counts as none fetched.
    const bool fetched = active && std::ranges::count(active->complete_id_list, row.Id) > 0;
    Show(Chest(index) + "/imgOpened", fetched);
    const bool due = task_rules::ChestDue(fetched, value, row.NeedActive);
    // A chest that is not due cannot be tapped, so OnBtnActive needs no check of its own for that.
    Button(chest).SetInteractable(due);
    if (due) {
      pulses_[index] =
          Animate(chest).Scale(kTaskPulseScale, kTaskPulseSeconds).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
    }
  }
}

void TaskNormalPanelCtrl::OnTaskItemClick(const TaskInfo& info) {
  // Reached tasks end here with a fetch; what follows serves the go button, and a task without a
  // table row leads nowhere.
  if (task_rules::IsReached(info)) return Tasks().SendTaskFetchTaskRewardsReq(info.id);
  const auto row = TTaskHelper::LastWhere([&](const TTask& task) { return task.Id == info.id; });
  if (!row) return;
  switch (task_rules::RouteOfTask(row->Kind)) {
    case task_rules::Route::SignInTab:
      return Raise(msg_type::CLIENT_WELFARE_GOTOPAGE, kTaskTabIndex);
    case task_rules::Route::QuickEntry:
      return Raise(msg_type::CLIENT_WELFARE_GOTOOTHER, kTaskQuickEntry);
    case task_rules::Route::MatchHall:
      return Raise(msg_type::CLIENT_WELFARE_GOTOOTHER, kTaskMatchHall);
    case task_rules::Route::Nowhere:
      return;
  }
}

void TaskNormalPanelCtrl::OnBtnActive(int index) {
  const auto& chests = Chests();
  // All four chests have a handler, but the page's list may hold fewer rows.
  if (index < 0 || index >= std::ssize(chests)) return;
  Tasks().SendTaskFetchActiveRewardsReq(chests[index]->Id);
}

}  // namespace coral
