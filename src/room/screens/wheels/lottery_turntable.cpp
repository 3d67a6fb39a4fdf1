#include "room/screens/wheels/lottery_turntable.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/clip_player.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/sounds.h"
#include "room/model/room_player_events.h"
#include "room/screens/wheels/lottery_turntable_item.h"
#include "room/screens/wheels/turntable_reveal.h"
#include "room/screens/wheels/turntable_rows.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {
namespace {

constexpr float kFullTurn = 360;
constexpr float kResultDrop = -290;
constexpr float kPopSeconds = 0.3f;
constexpr float kGrowAtEnd = 1.2f;

}  // namespace

void LotteryTurntable::Configure(const Value& fields) {
  DynamicScript = fields["dynamicScript"].AsRef<Node>()
                      ? fields["dynamicScript"].AsRef<Node>()->Get<DynamicInfinityList>()
                      : Ref<DynamicInfinityList>();
  for (const Value& label : fields["txtNumArray"].AsList()) txtNumArray.push_back(label.AsRef<Node>());
  if (fields.Has("scrollTurns")) ScrollTurns = fields["scrollTurns"].AsInt();
  if (fields.Has("markedRow")) MarkedRow = fields["markedRow"].AsInt();
  if (fields.Has("delayTime")) DelayTime = fields["delayTime"].AsFloat();
}

void LotteryTurntable::OnAwake() { Listen<PlayerLeft>(&LotteryTurntable::onPlayerLeave); }

void LotteryTurntable::EnableAnimator(Node& node, bool enabled) {
  if (const Ref<ClipPlayer> clips = node.Get<ClipPlayer>()) clips->SetEnabled(enabled);
}

void LotteryTurntable::SetParameters(int32_t configId, int32_t multiple, int32_t degree, int64_t /*deltaCurrency*/,
                                     std::function<void()> action_, RoomPlayerPtr roomPlayer) {
  mRoomPlayer = std::move(roomPlayer);
  Child("TotalLightRay").SetActive(false);
  EnableAnimator(Child("TurntablePointer"), false);
  action = std::move(action_);
  initData(configId, multiple, degree);
}

void LotteryTurntable::initData(int32_t configId, int32_t multiple, int32_t degree) {
  rows_ = TurntableRows::Of(configId);
  _multiple = multiple;
  _degreeInput = degree;
  _degree = static_cast<float>(degree) / TEN_THOUSAND;
  _idxMultiple = rows_.IndexOfMultiple(_multiple);
  _idxDegree = rows_.IndexOfDegree(_degree);
  if (!DynamicScript) DynamicScript = Child("rectDegrees").GetOrAdd<DynamicInfinityList>();
  DynamicScript->InitList<LotteryTurntableItem>();
  initView();
  setAnimation();
}

void LotteryTurntable::initView() {
  for (size_t i = 0; i < txtNumArray.size() && i < rows_.multiples.size(); ++i)
    SetText(*txtNumArray[i], rows_.multiples[i]);
  rows_.FillColumn(*DynamicScript, ScrollTurns);
}

void LotteryTurntable::setAnimation() {
  Node& disc = Child("rectTurn");
  Node& total = Child("rectTotal");
  Node& multiple = Child("txtMultiple");
  Node& result = Child("txtResultDegree");
  Node& pointer = Child("TurntablePointer");
  const Vec3 scale = GetNode().LocalScale();
  const std::string degree_text = WheelNumbers::DegreeText(_degreeInput);
  const int64_t product = WheelNumbers::ScaledMultiple(_degreeInput, _multiple);

  quence = Sequence().SetAutoKill(false).Pause();
  quence.AppendCallback([this] { start_.GreyButton(); });
  quence.AppendCallback([&pointer] {
    EnableAnimator(pointer, true);
    PlaySound("VIPLottery");
  });
  const float turn = static_cast<float>(DiscTurns) * kFullTurn + CentralAngle * static_cast<float>(_idxMultiple);
  quence.Append(Animate(disc).Spin(disc.LocalEuler() - Vec3(0, 0, turn), DiscTime).SetEase(Ease::OutCirc));
  quence.AppendCallback([this, &pointer, &multiple, &result] {
    EnableAnimator(pointer, false);
    pointer.SetLocalEuler(Vec3(0));
    multiple.SetLocalPosition(Vec2(0));
    SetText(multiple, _multiple);
    SetText(result, "");
  });
  // The box, how far it drops, the multiple, the degree label, the column and its top row, the two numbers, the times.
  TurntableReveal{total,     kResultDrop,    multiple,
                  result,    *DynamicScript, rows_.TopRowFor(_idxDegree, MarkedRow),
                  _multiple, _degreeInput,   {DeclineTime, TurnTime, MultipleMoveTime, DegreeMoveTime, ValueChangeTime}}
      .AppendTo(quence, *this);
  quence.AppendCallback([this, &result, degree_text, product] {
    SetText(result, Format("x{0}={1}", degree_text, product));
    Child("TotalLightRay").SetActive(true);
  });
  quence.AppendInterval(StayTime);
  quence.Append(Animate().Scale(scale * kGrowAtEnd, kPopSeconds).SetEase(Ease::OutQuart));
  quence.OnComplete([this] { endAnimation(); });

  start_.Arm(*this, "btnStart", quence, DelayTime);
}

float LotteryTurntable::DiscAngle() const { return Child("rectTurn").LocalEuler().z; }

float LotteryTurntable::MarkedDegree() const {
  const std::vector<float>& rows = DynamicScript->GetDataProvider<float>();
  const float top = DynamicScript->GetNode().Offset().y / DynamicScript->GetBlockSizeY();
  const auto row = static_cast<size_t>(
      std::clamp<float>(std::round(top) + static_cast<float>(MarkedRow), 0, static_cast<float>(rows.size() - 1)));
  return rows[row];
}

void LotteryTurntable::endAnimation() {
  if (std::exchange(ended_, true)) return;
  GetNode().Destroy();
  if (action) action();
}

void LotteryTurntable::onPlayerLeave(const PlayerLeft& event) {
  if (event.Player != mRoomPlayer || ended_) return;
  ended_ = true;
  quence.Kill();
  GetNode().Destroy();
}

}  // namespace coral
