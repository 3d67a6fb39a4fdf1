/*
 * Builds one tween sequence for the whole show: the multiple moves aside, the degree slides in,
 * the product counts up, and after a stay the node is finished. SetParameters stores the values
 * first, because SetAnimation reads them as it builds the steps. end_ takes the callback and the
 * player, and handles both the normal end and the player's leaving.
 */
#include "room/screens/wheels/lottery_turntable_other.h"

#include <cmath>

#include "base/format.h"
#include "room/model/room_player_events.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {
namespace {

constexpr float kMultipleAside = -150;
constexpr Vec2 kDegreeSlideFrom{400, 0};

}  // namespace

void LotteryTurntableOther::OnAwake() { Listen<PlayerLeft>(&LotteryTurntableOther::OnPlayerLeave); }

void LotteryTurntableOther::SetParameters(int32_t /*configId*/, int32_t multiple, int32_t degree,
                                          int64_t /*deltaCurrency*/, std::function<void()> action,
                                          RoomPlayerPtr room_player) {
  multiple_ = multiple;
  end_.Set(std::move(action), std::move(room_player));
  degree_input_ = degree;
  SetAnimation();
}

void LotteryTurntableOther::SetAnimation() {
  Node& multiple = Child("txtMultiple");
  Node& result = Child("txtResultDegree");
  // Read before the label is moved to its starting offset, since the slide has to end here.
  const Vec2 result_home = result.Offset();
  const std::string degree_text = WheelNumbers::DegreeText(degree_input_);
  const int64_t whole = WheelNumbers::ScaledMultiple(degree_input_, multiple_);
  const std::string exact = WheelNumbers::ScaledMultipleText(degree_input_, multiple_);

  multiple.SetLocalPosition(Vec2(0));
  SetText(multiple, multiple_);
  SetText(result, "");
  result.SetOffset(kDegreeSlideFrom);
  // Paused while the steps are added; Play starts it once the sequence is complete.
  quence_ = Sequence().SetAutoKill(false).Pause();
  quence_.Append(Animate(multiple).MoveLocalX(kMultipleAside, multiple_move_time).SetEase(Ease::Linear));
  quence_.AppendCallback([this, &result, degree_text] { SetText(result, Format("x{0}=", degree_text)); });
  quence_.Append(Animate(result).MoveOffset(result_home, degree_move_time).SetEase(Ease::Linear));
  // The number runs from 0 to 1 and the product is rounded down: with a product of 150, 0.5 shows
  // 75.
  quence_.Append(Tween::Number(*this, 0, 1, value_change_time, [this, &result, degree_text, whole](float done) {
    SetText(result,
            Format("x{0}={1}", degree_text, static_cast<int64_t>(std::floor(done * static_cast<double>(whole)))));
  }));
  // The count shows whole numbers only, so this last text puts the exact product in their place.
  quence_.AppendCallback(
      [this, &result, degree_text, exact] { SetText(result, Format("x{0}={1}", degree_text, exact)); });
  quence_.AppendInterval(stay_time);
  quence_.OnComplete([this] { EndAnimation(); });
  quence_.Play();
}

void LotteryTurntableOther::EndAnimation() { end_.Finish(GetNode()); }

void LotteryTurntableOther::OnPlayerLeave(const PlayerLeft& event) { end_.OnPlayerLeave(event, GetNode(), quence_); }

}  // namespace coral
