#include "room/screens/wheels/turntable_run.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/lists/dynamic_infinity_list.h"
#include "room/screens/wheels/turntable_reveal.h"

namespace coral {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void TurntableRun::Configure(const Value& fields) {
  if (const Ref<Node> column = fields["dynamicScript"].AsRef<Node>())
    DynamicScript = column->Get<DynamicInfinityList>();
  for (const Value& label : fields["txtNumArray"].AsList()) txtNumArray.push_back(label.AsRef<Node>());
  if (fields.Has("scrollTurns")) ScrollTurns = fields["scrollTurns"].AsInt();
  if (fields.Has("markedRow")) MarkedRow = fields["markedRow"].AsInt();
  if (fields.Has("delayTime")) DelayTime = fields["delayTime"].AsFloat();
}

void TurntableRun::Begin(int32_t configId, int32_t multiple, int32_t degree, std::function<void()> action_) {
  action = std::move(action_);
  rows_ = TurntableRows::Of(configId);
  _multiple = multiple;
  _degreeInput = degree;
  _idxMultiple = rows_.IndexOfMultiple(_multiple);
  _idxDegree = rows_.IndexOfDegree(static_cast<float>(degree) / TEN_THOUSAND);
  if (!DynamicScript) DynamicScript = Child("rectDegrees").GetOrAdd<DynamicInfinityList>();
  PrepareColumn(*DynamicScript);
  for (size_t i = 0; i < txtNumArray.size() && i < rows_.multiples.size(); ++i)
    SetText(*txtNumArray[i], rows_.multiples[i]);
  rows_.FillColumn(*DynamicScript, ScrollTurns);
  setAnimation();
}

void TurntableRun::setAnimation() {
  Node& disc = Child(parts_.disc);
  Node& box = Child(parts_.box);
  Node& multiple = Child(parts_.multiple);
  Node& degree = Child(parts_.degree);

  quence = Sequence().SetAutoKill(false).Pause();
  quence.AppendCallback([this] { start_.GreyButton(); });
  BeforeSpin(quence);
  const float turn = static_cast<float>(DiscTurns) * kFullTurn + CentralAngle * static_cast<float>(_idxMultiple);
  quence.Append(Animate(disc).Spin(disc.LocalEuler() - Vec3(0, 0, turn), DiscTime).SetEase(Ease::OutCirc));
  quence.AppendCallback([this, &multiple, &degree] {
    AsDiscStops();
    multiple.SetLocalPosition(Vec2(0));
    SetText(multiple, _multiple);
    SetText(degree, "");
  });
  // The box, how far it drops, the multiple, the degree label, the column and its top row, the two numbers, the times.
  TurntableReveal{
      box,       parts_.box_drop, multiple,
      degree,    *DynamicScript,  rows_.TopRowFor(_idxDegree, MarkedRow),
      _multiple, _degreeInput,    {DeclineTime, TurnTime, MultipleMoveTime, DegreeMoveTime, ValueChangeTime}}
      .AppendTo(quence, *this);
  AfterReveal(quence);
  quence.AppendInterval(StayTime);
  quence.Append(Ending());
  quence.OnComplete([this] { endAnimation(); });

  start_.Arm(*this, parts_.button, quence, DelayTime);
}

float TurntableRun::DiscAngle() const { return Child(parts_.disc).LocalEuler().z; }

float TurntableRun::MarkedDegree() const {
  const std::vector<float>& rows = DynamicScript->GetDataProvider<float>();
  const float top = DynamicScript->GetNode().Offset().y / DynamicScript->GetBlockSizeY();
  const auto row = static_cast<size_t>(
      std::clamp<float>(std::round(top) + static_cast<float>(MarkedRow), 0, static_cast<float>(rows.size() - 1)));
  return rows[row];
}

void TurntableRun::endAnimation() {
  if (std::exchange(ended_, true)) return;
  Finish(action);
}

void TurntableRun::Abandon() {
  if (std::exchange(ended_, true)) return;
  quence.Kill();
  GetNode().Destroy();
}

}  // namespace coral
