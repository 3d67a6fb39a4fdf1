/*
 * Plays one seat's result as a row of timed texts. The result comes through OnResult or straight
 * through PlayResult; the first to arrive sets playing_, and a later one does nothing. The digits
 * and the payment are separate timers, all set at once and counted from that moment.
 */
#include "room/screens/wheels/horn_boss_wheel_other.h"

#include "base/format.h"
#include "room/model/wheel_events.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {

void HornBossWheelOther::OnAwake() {
  Listen<HornWheelResult>(&HornBossWheelOther::OnResult);
  for (int32_t i = 0; i < WheelNumbers::kHornDigits; ++i) SetText(Format("Text_{0}", i), "?");
}

void HornBossWheelOther::SetParameters(Result action, RoomPlayerPtr room_player) {
  action_ = std::move(action);
  room_player_ = std::move(room_player);
}

void HornBossWheelOther::OnResult(const HornWheelResult& event) {
  // Results of other seats are ignored, and so is one that comes before a player is set.
  if (!room_player_ || event.SeatId != room_player_->server_seat) return;
  PlayResult(event.Multiple, event.CurrencyDelta, event.Items ? *event.Items : std::vector<ItemInfo>{});
}

void HornBossWheelOther::PlayResult(int32_t multiple, int64_t currency_delta, std::vector<ItemInfo> items) {
  if (std::exchange(playing_, true)) return;
  StopListening(msg_type::ROOM_HORN_WHEEL_RESULT_SHOW);
  const auto digits = WheelNumbers::HornDigits(multiple);
  for (int32_t shown = 0; shown < WheelNumbers::kHornDigits; ++shown) {
    // The last entry shows at 0 s, the one before it at 1 s, and so on back to entry 0.
    const int32_t slot = WheelNumbers::kHornDigits - 1 - shown;
    Invoke(static_cast<float>(shown), [this, slot, digit = digits[slot]] { SetText(Format("Text_{0}", slot), digit); });
  }
  Invoke(kPayAfter, [this, currency_delta, items = std::move(items)] {
    if (action_) action_(currency_delta, items);
    GetNode().Destroy();
  });
}

}  // namespace coral
