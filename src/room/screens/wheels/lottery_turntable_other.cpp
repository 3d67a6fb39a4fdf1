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

void LotteryTurntableOther::OnAwake() { Listen<PlayerLeft>(&LotteryTurntableOther::onPlayerLeave); }

void LotteryTurntableOther::SetParameters(int32_t /*configId*/, int32_t multiple, int32_t degree,
                                          int64_t /*deltaCurrency*/, std::function<void()> action_,
                                          RoomPlayerPtr roomPlayer) {
  _multiple = multiple;
  mRoomPlayer = std::move(roomPlayer);
  action = std::move(action_);
  _degreeInput = degree;
  _degree = static_cast<float>(degree) / TEN_THOUSAND;
  setAnimation();
}

void LotteryTurntableOther::setAnimation() {
  Node& multiple = Child("txtMultiple");
  Node& result = Child("txtResultDegree");
  const Vec2 result_home = result.Offset();
  const std::string degree_text = WheelNumbers::DegreeText(_degreeInput);
  const int64_t whole = WheelNumbers::ScaledMultiple(_degreeInput, _multiple);
  const std::string exact = WheelNumbers::ScaledMultipleText(_degreeInput, _multiple);

  multiple.SetLocalPosition(Vec2(0));
  SetText(multiple, _multiple);
  SetText(result, "");
  result.SetOffset(kDegreeSlideFrom);
  quence = Sequence().SetAutoKill(false).Pause();
  quence.Append(Animate(multiple).MoveLocalX(kMultipleAside, MultipleMoveTime).SetEase(Ease::Linear));
  quence.AppendCallback([this, &result, degree_text] { SetText(result, Format("x{0}=", degree_text)); });
  quence.Append(Animate(result).MoveOffset(result_home, DegreeMoveTime).SetEase(Ease::Linear));
  quence.Append(Tween::Number(*this, 0, 1, ValueChangeTime, [this, &result, degree_text, whole](float done) {
    SetText(result,
            Format("x{0}={1}", degree_text, static_cast<int64_t>(std::floor(done * static_cast<double>(whole)))));
  }));
  quence.AppendCallback(
      [this, &result, degree_text, exact] { SetText(result, Format("x{0}={1}", degree_text, exact)); });
  quence.AppendInterval(StayTime);
  quence.OnComplete([this] { endAnimation(); });
  quence.Play();
}

void LotteryTurntableOther::endAnimation() {
  if (std::exchange(ended_, true)) return;
  GetNode().Destroy();
  if (action) action();
}

void LotteryTurntableOther::onPlayerLeave(const PlayerLeft& event) {
  if (event.Player != mRoomPlayer || ended_) return;
  ended_ = true;
  quence.Kill();
  GetNode().Destroy();
}

}  // namespace coral
