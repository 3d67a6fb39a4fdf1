/*
 * Gives TurntableRun this template's node paths and times, then supplies its own ending.
 * SetParameters keeps the win and starts the run through Begin. Ending makes the closing tween,
 * and Finish books the win, calls back and destroys the node.
 */
#include "room/screens/wheels/fish_wheel2_run.h"

#include "account/game_player.h"
#include "content/tables/room_tables.h"
#include "framework/core/sys_defines.h"
#include "room/scene/room_links.h"

namespace coral {
namespace {

constexpr float kTitleDrop = -260;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kDelaySeconds = 1.5f;
constexpr float kStaySeconds = 1.5f;

}  // namespace

FishWheel2Run::FishWheel2Run()
    : TurntableRun({.disc = "imgDialBg/imgTurn",
                    .box = "imgTitle",
                    .multiple = "imgTitle/txtMultiple",
                    .degree = "imgTitle/txtMultiple/txtDegree",
                    .button = "imgDialBg/btnStart",
                    .box_drop = kTitleDrop}) {
  delay_time = kDelaySeconds;
  stay_time = kStaySeconds;
}

void FishWheel2Run::SetParameters(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                                  std::function<void()> action) {
  // Stored before Begin, because Finish reads it to pay.
  delta_currency_ = delta_currency;
  Begin(config_id, multiple, degree, std::move(action));
}

Tween FishWheel2Run::Ending() { return Animate().Scale(Vec3(0), kShrinkSeconds).SetEase(Ease::InQuart); }

// The win is booked before the callback runs. With no player the payment is skipped, but the
// callback and the removal still happen.
void FishWheel2Run::Finish(const std::function<void()>& action) {
  if (GamePlayer* profile = FindPlayer()) {
    // A missing room row counts as a room that is not Energy, so the win goes to the currency.
    const auto room = TFishRoomHelper::GetRow(Sys().room_config_id);
    if (room && room->Type == EnumFishingRoomType::Energy) {
      profile->DeltaMagicValue(delta_currency_, 0);
    } else {
      profile->DeltaCurrency(delta_currency_, 0);
    }
  }
  if (action) action();
  GetNode().Destroy();
}

}  // namespace coral
