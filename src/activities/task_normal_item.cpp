/*
 * Draws one task and passes taps on to the owner with the task they belong to. InitItemView does
 * the common drawing and leaves the activity mark and the go button to virtual hooks, so a derived
 * row changes just those.
 */
#include "activities/task_normal_item.h"

#include "activities/task_rules.h"
#include "base/format.h"
#include "content/tables/item_table.h"
#include "content/tables/progress_tables.h"
#include "framework/ui/items/item_views.h"

namespace coral {

void TaskNormalItem::OnStart() {
  // Fetch and go share this handler; the owner tells them apart from the task's own progress.
  const auto clicked = [this] {
    if (on_click_callback_) on_click_callback_(m_info_);
  };
  OnClick("btnGet", clicked, kLockSelfClick);
  OnClick("btnGo", clicked, kLockSelfClick);
}

void TaskNormalItem::InitItemView(const TaskInfo& info, Callback callback) {
  // A copy is kept because the tap comes later, and a reused row must then report the task it was
  // last given.
  m_info_ = info;
  on_click_callback_ = std::move(callback);
  SetText("txtTask", info.desc);
  Slider("progress").SetValue(task_rules::FillOf(info));
  SetText("txtProgress", ProgressText(info.complete_num, info.need_num));

  // A reward whose item the table lacks takes no slot.
  std::vector<ItemInfo> rewards;
  // Filtering before the slots are filled closes gaps: if the second of three rewards is unknown,
  // the third takes slot 1.
  for (const ItemInfo& reward : info.rewards) {
    if (ItemRow(reward.Key())) rewards.push_back(reward);
  }
  const auto slots = Child("awardRoot").Children();
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    Node& cell = *slots[slot];
    cell.SetActive(slot < rewards.size());
    // Slots beyond the rewards are only hidden; rewards beyond the slots are not shown.
    if (slot >= rewards.size()) continue;
    const ItemInfo& reward = rewards.at(slot);
    ShowItemIcon(cell.Child("imgItemIcon").Require<ui::Image>(), reward.Key());
    cell.Child("txtAwardCount").Require<ui::Label>().SetText(Format("{0}", reward.ItemCount));
  }
  DrawActivity(info);

  const bool reached = task_rules::IsReached(info);
  // The fetched flag outranks progress, so exactly one of the three buttons shows.
  Show("btnFinish", info.complete_flag);
  Show("btnGet", !info.complete_flag && reached);
  Show("btnGo", !info.complete_flag && !reached);
  if (!info.complete_flag && !reached) DrawGo(info);
}

void TaskNormalItem::DrawActivity(const TaskInfo& info) {
  const auto row = TTaskHelper::LastWhere([&](const TTask& task) { return task.Id == info.id; });
  Show("imgLiveness", row != nullptr);
  if (row) SetText("txtLivenessCount", Format("+{0}", row->Active));
}

void TaskNormalItem::DrawGo(const TaskInfo&) {}

}  // namespace coral
