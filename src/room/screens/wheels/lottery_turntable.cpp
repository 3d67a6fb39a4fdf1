/*
 * Fills in the steps of TurntableRun for this template: the pointer's clip and the sound for the
 * spin, the product line after the reveal, and a short growth at the end. SetParameters puts the
 * light and the pointer at rest, then hands the values to Begin. BeforeSpin and AfterReveal append
 * callbacks to the tween they are given, so the visible change comes when the tween gets there,
 * not when they are called.
 */
#include "room/screens/wheels/lottery_turntable.h"

#include "base/format.h"
#include "engine/clip_player.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/sounds.h"
#include "room/model/room_player_events.h"
#include "room/screens/wheels/lottery_turntable_item.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {
namespace {

constexpr float kResultDrop = -290;
constexpr float kPopSeconds = 0.3f;
constexpr float kGrowAtEnd = 1.2f;

}  // namespace

LotteryTurntable::LotteryTurntable()
    : TurntableRun({.disc = "rectTurn",
                    .box = "rectTotal",
                    .multiple = "txtMultiple",
                    .degree = "txtResultDegree",
                    .button = "btnStart",
                    .box_drop = kResultDrop}) {}

void LotteryTurntable::OnAwake() { Listen<PlayerLeft>(&LotteryTurntable::OnPlayerLeave); }

// A node without a ClipPlayer is left as it is.
void LotteryTurntable::EnableAnimator(Node& node, bool enabled) {
  if (const Ref<ClipPlayer> clips = node.Get<ClipPlayer>()) clips->SetEnabled(enabled);
}

void LotteryTurntable::SetParameters(int32_t config_id, int32_t multiple, int32_t degree, int64_t /*deltaCurrency*/,
                                     std::function<void()> action, RoomPlayerPtr room_player) {
  // Kept before Begin, so that OnPlayerLeave can match the player from the start of the run.
  m_room_player_ = std::move(room_player);
  Child("TotalLightRay").SetActive(false);
  EnableAnimator(Child("TurntablePointer"), false);
  Begin(config_id, multiple, degree, std::move(action));
}

void LotteryTurntable::PrepareColumn(DynamicInfinityList& column) { column.InitList<LotteryTurntableItem>(); }

void LotteryTurntable::BeforeSpin(Tween& show) {
  show.AppendCallback([this] {
    EnableAnimator(Child("TurntablePointer"), true);
    PlaySound("VIPLottery");
  });
}

void LotteryTurntable::AsDiscStops() {
  Node& pointer = Child("TurntablePointer");
  EnableAnimator(pointer, false);
  // The clip is switched off first, so that it does not turn the pointer again after the angle
  // goes back to zero.
  pointer.SetLocalEuler(Vec3(0));
}

void LotteryTurntable::AfterReveal(Tween& show) {
  // Both values are worked out while the show is built and copied into the callback, which runs
  // later.
  const std::string degree_text = WheelNumbers::DegreeText(degree_input_);
  const int64_t product = WheelNumbers::ScaledMultiple(degree_input_, multiple_);
  show.AppendCallback([this, degree_text, product] {
    SetText(Child("txtResultDegree"), Format("x{0}={1}", degree_text, product));
    Child("TotalLightRay").SetActive(true);
  });
}

Tween LotteryTurntable::Ending() {
  // The growth starts from the present scale: a panel at 0.5 ends at 0.6.
  return Animate().Scale(GetNode().LocalScale() * kGrowAtEnd, kPopSeconds).SetEase(Ease::OutQuart);
}

void LotteryTurntable::Finish(const std::function<void()>& action) {
  GetNode().Destroy();
  if (action) action();
}

void LotteryTurntable::OnPlayerLeave(const PlayerLeft& event) {
  if (event.Player == m_room_player_) Abandon();
}

}  // namespace coral
