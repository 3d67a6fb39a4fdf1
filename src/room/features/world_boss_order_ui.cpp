/*
 * Redraws itself from the room module at the start and on each update, so it follows a boss coming
 * or going without listening for messages. Refresh takes the boss id from the boss present or else
 * from the schedule, and CountDownText formats the time left.
 */
#include "room/features/world_boss_order_ui.h"

#include "content/tables/language_tables.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/ui/screen_kit.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_boss.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr int64_t kOrderMsPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMinutesPerHour = 60;
constexpr int64_t kHoursPerDay = 24;

std::string TwoDigits(int64_t value) { return value <= 9 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

// A span that has passed reads as 00:00:00 while the boss is awaited.
std::string WorldBossOrderUI::CountDownText(int64_t milliseconds) {
  // Part seconds are cut off, not rounded: 3,725,999 ms is 3725 s and reads 01:02:05. Hours wrap
  // at a day, so 25 hours read 01:00:00.
  const int64_t seconds = std::max<int64_t>(milliseconds, 0) / kOrderMsPerSecond;
  const int64_t hours = seconds / (kSecondsPerMinute * kMinutesPerHour) % kHoursPerDay;
  const int64_t minutes = seconds / kSecondsPerMinute % kMinutesPerHour;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds % kSecondsPerMinute);
}

void WorldBossOrderUI::OnStart() {
  OnClick("BtnRank", [] { UI().OpenUI(enum_ui_type::WorldBossRankUI); });
  Refresh();
}

void WorldBossOrderUI::OnUpdate(float /*seconds*/) { Refresh(); }

void WorldBossOrderUI::Refresh() {
  const FishingRoomModule* module = RoomModuleOrNull();
  // Without a room module the last drawing stays.
  if (!module) return;
  int32_t boss_id = 0;
  if (const RoomBossPtr& boss = module->GetBoss()) {
    Hide("TextTime");
    boss_id = boss->config_id;
  } else {
    Show("TextTime");
    SetText("TextTime", CountDownText(module->GetNextBossTime()));
    boss_id = module->GetNextBossId();
  }
  // An id of 0 leaves the icons as they were. Ids count from 1 and children from 0, so id 2 lights
  // child 1 and hides the others.
  if (boss_id != 0) {
    Node& icons = Child("BossIcon");
    for (int i = 0; i < icons.ChildCount(); ++i) icons.ChildAt(i).SetActive(i + 1 == boss_id);
  }
  Node& texts = Child("TextBossDesc");
  const std::string keys[] = {"FishBossWanteddesc_1", "FishBossWanteddesc_2",
                              Format("FishBossTime_{0}", Sys().room_config_id)};
  // Bounded by the keys and by the layout's children, so a layout with fewer texts gets just the
  // first ones. The third key depends on the room: room 3 reads FishBossTime_3.
  for (int i = 0; i < 3 && i < texts.ChildCount(); ++i) SetText(texts.ChildAt(i), LanguageText(keys[i]));
}

}  // namespace coral
