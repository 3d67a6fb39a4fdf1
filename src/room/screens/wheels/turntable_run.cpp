/*
 * Prepares and plays a turntable's show. Begin looks up the server's values, fills the labels and
 * the column, and builds one paused sequence, which the start helper plays on a click or after the
 * delay. The form's hooks add their steps while it is built, except for the one called as the disc
 * stops. The show ends either through Finish or through Abandon, and the flag they share lets just
 * the first of them act.
 */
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
    dynamic_script_ = column->Get<DynamicInfinityList>();
  for (const Value& label : fields["txtNumArray"].AsList()) txt_num_array_.push_back(label.AsRef<Node>());
  if (fields.Has("scrollTurns")) scroll_turns = fields["scrollTurns"].AsInt();
  if (fields.Has("markedRow")) marked_row = fields["markedRow"].AsInt();
  if (fields.Has("delayTime")) delay_time = fields["delayTime"].AsFloat();
}

void TurntableRun::Begin(int32_t config_id, int32_t multiple, int32_t degree, std::function<void()> action) {
  action_ = std::move(action);
  rows_ = TurntableRows::Of(config_id);
  multiple_ = multiple;
  degree_input_ = degree;
  idx_multiple_ = rows_.IndexOfMultiple(multiple_);
  // The server sends ten-thousandths and the table holds factors: 15000 is looked up as 1.5.
  idx_degree_ = rows_.IndexOfDegree(static_cast<float>(degree) / kTenThousand);
  if (!dynamic_script_) dynamic_script_ = Child("rectDegrees").GetOrAdd<DynamicInfinityList>();
  PrepareColumn(*dynamic_script_);
  // Stops at the shorter list, so labels without a multiple keep their text.
  for (size_t i = 0; i < txt_num_array_.size() && i < rows_.multiples.size(); ++i)
    SetText(*txt_num_array_[i], rows_.multiples[i]);
  // Must come before the sequence is built, which takes the column's block size for its scroll
  // target.
  rows_.FillColumn(*dynamic_script_, scroll_turns);
  SetAnimation();
}

void TurntableRun::SetAnimation() {
  Node& disc = Child(parts_.disc);
  Node& box = Child(parts_.box);
  Node& multiple = Child(parts_.multiple);
  Node& degree = Child(parts_.degree);

  // Stays paused until the button or the delay plays it, so nothing moves while the steps are
  // added.
  quence_ = Sequence().SetAutoKill(false).Pause();
  quence_.AppendCallback([this] { start_.GreyButton(); });
  BeforeSpin(quence_);
  // One full turn and index 3 at 22.5 degrees a sector make 360 + 67.5 = 427.5. It is taken off
  // the disc's present angle, so a disc that already stands turned ends turned by as much.
  const float turn = static_cast<float>(disc_turns) * kFullTurn + central_angle * static_cast<float>(idx_multiple_);
  quence_.Append(Animate(disc).Spin(disc.LocalEuler() - Vec3(0, 0, turn), disc_time).SetEase(Ease::OutCirc));
  // Puts the multiple back at its origin, from where the reveal moves it aside, and empties the
  // degree label until the reveal writes to it.
  quence_.AppendCallback([this, &multiple, &degree] {
    AsDiscStops();
    multiple.SetLocalPosition(Vec2(0));
    SetText(multiple, multiple_);
    SetText(degree, "");
  });
  // The box, how far it drops, the multiple, the degree label, the column and its top row, the two numbers, the times.
  TurntableReveal{
      box,       parts_.box_drop,  multiple,
      degree,    *dynamic_script_, rows_.TopRowFor(idx_degree_, marked_row),
      multiple_, degree_input_,    {decline_time, turn_time, multiple_move_time, degree_move_time, value_change_time}}
      .AppendTo(quence_, *this);
  AfterReveal(quence_);
  quence_.AppendInterval(stay_time);
  quence_.Append(Ending());
  quence_.OnComplete([this] { EndAnimation(); });

  start_.Arm(*this, parts_.button, quence_, delay_time);
}

float TurntableRun::DiscAngle() const { return Child(parts_.disc).LocalEuler().z; }

float TurntableRun::MarkedDegree() const {
  const std::vector<float>& rows = dynamic_script_->GetDataProvider<float>();
  const float top = dynamic_script_->GetNode().Offset().y / dynamic_script_->GetBlockSizeY();
  // The offset over the block size is the top row: 300 at a block of 50 is row 6, so marked row 2
  // reads row 8. Rounding absorbs a scroll between rows, and the clamp an overshoot of the easing.
  const auto row = static_cast<size_t>(
      std::clamp<float>(std::round(top) + static_cast<float>(marked_row), 0, static_cast<float>(rows.size() - 1)));
  return rows[row];
}

void TurntableRun::EndAnimation() {
  if (std::exchange(ended_, true)) return;
  Finish(action_);
}

void TurntableRun::Abandon() {
  // Setting the flag first keeps a later completion from calling Finish.
  if (std::exchange(ended_, true)) return;
  quence_.Kill();
  GetNode().Destroy();
}

}  // namespace coral
