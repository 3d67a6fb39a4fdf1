/*
 * Works out the time left from the server's clock on each update instead of adding up frames, so
 * slow frames cause no drift. SetParameter gives the fish and its end time. The update and the
 * death event both lead to Remove, whose body runs once.
 */
#include "room/screens/wheels/horn_boss_time_count.h"

#include "base/format.h"
#include "base/saturating.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/sounds.h"
#include "room/model/fish_events.h"

namespace coral {
namespace {

constexpr int64_t kMsPerSecond = 1'000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3'600;

std::string TwoDigits(int64_t value) { return value <= 9 ? Format("0{0}", value) : Format("{0}", value); }

}  // namespace

// 3,725,000 ms is 3,725 s; dropping the full hour leaves 125 s, which reads "02:05". Part seconds
// are cut, so 999 ms reads "00:00".
std::string HornBossTimeCount::FormatLeft(int64_t milliseconds) {
  const int64_t seconds = milliseconds / kMsPerSecond;
  const int64_t in_hour = seconds % kSecondsPerHour;
  return TwoDigits(in_hour / kSecondsPerMinute) + ":" + TwoDigits(in_hour % kSecondsPerMinute);
}

void HornBossTimeCount::SetParameter(int32_t fish_id, uint64_t dead_time) {
  fish_id_ = fish_id;
  dead_time_ = dead_time;
}

void HornBossTimeCount::OnStart() {
  Listen<HornBossDead>(&HornBossTimeCount::OnHornBossDead);
  PlayMusic("HornBossBgm");
}

void HornBossTimeCount::OnUpdate(float /*seconds*/) {
  // Until SetParameter gives a fish and a time, the panel waits; a zero time would otherwise count
  // as long past and close it.
  if (fish_id_ == 0 || dead_time_ == 0 || removed_) return;
  // dead_time_ is unsigned, so it is made signed before the subtraction: a time already past must
  // give a negative number, not a huge one.
  const int64_t left =
      SaturatingSub(SaturatingCast<int64_t>(dead_time_), SaturatingCast<int64_t>(time_helper::GetServerTimestamp()));
  SetText("Text", FormatLeft(std::max<int64_t>(left, 0)));
  if (left <= 0) Remove();
}

void HornBossTimeCount::OnHornBossDead(const HornBossDead& event) {
  if (event.FishId == fish_id_) Remove();
}

void HornBossTimeCount::Remove() {
  if (std::exchange(removed_, true)) return;
  StopListening(msg_type::ROOM_HORN_BOSS_DEAD);
  if (const auto room = TFishRoomHelper::GetRow(Sys().room_config_id))
    PlayMusic(Format("fishRoom_{0}", static_cast<int>(room->Type)));
  GetNode().Destroy();
}

}  // namespace coral
