/*
 * Keeps one distance along the scroll axis and moves the content by writing that distance to its
 * offset. Drags set it from where the grip was taken, while wheel steps and ScrollIntoView jump
 * within the range. LateUpdate measures the speed while a grip is held and coasts or springs back
 * once it is gone. It then updates the indicator and the note, and raises moved if the distance
 * changed.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game_time.h"
#include "engine/screen.h"
#include "engine/widgets/properties.h"

namespace coral::ui {
namespace {

constexpr float kWheelStep = 120;
// The share of a fling's speed that is left after a second, and the speed at which it stops.
constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 8;
// How fast the measured speed follows the pointer's, and how fast an overshoot shrinks; both per second.
constexpr float kSpeedFollowRate = 20;
constexpr float kSpringRate = 14;
constexpr float kRestingOvershoot = 0.5f;
// How much of the first pull past an end the content follows.
constexpr float kGive = 0.55f;

// A pull past an end moves the content less and less, and never by a whole window.
float Stretch(float pull, float window) {
  if (window <= 0) return 0;
  // A pull of 100 in a window of 550 gives 550 * (1 - 1 / 1.1) = 50, and one of 1000 gives 275;
  // copysign restores the direction.
  return std::copysign(window * (1 - 1 / (std::abs(pull) * kGive / window + 1)), pull);
}

}  // namespace

void ScrollView::Configure(const Value& /*fields*/) {
  horizontal_ = Properties(*this).Flag("horizontal");
  Node& node = GetNode();
  node.OnPointer(PointerKind::InitializePotentialDrag, *this, [this](const PointerEvent&) { StopMovement(); });
  node.OnPointer(PointerKind::BeginDrag, *this, [this](const PointerEvent& event) { BeginDrag(event); });
  node.OnPointer(PointerKind::Drag, *this, [this](const PointerEvent& event) { Drag(event); });
  node.OnPointer(PointerKind::EndDrag, *this, [this](const PointerEvent& event) { EndDrag(event); });
  node.OnPointer(PointerKind::Scroll, *this, [this](const PointerEvent& event) {
    JumpTo(Distance() - (event.delta.x + event.delta.y) * kWheelStep);
  });
}

float ScrollView::VerticalPosition() const { return horizontal_ ? 1 : 1 - Progress(); }
float ScrollView::HorizontalPosition() const { return horizontal_ ? Progress() : 0; }

void ScrollView::ScrollIntoView(const Node& node) {
  const auto in_window = [&](Vec2 corner) {
    const Vec2 point = WorldToItem(GetNode(), node.LocalToWorld(corner));
    return horizontal_ ? point.x : point.y;
  };
  const Rect rect = node.LocalRect();
  const auto [start, end] =
      std::minmax({in_window({rect.x, rect.y}), in_window({rect.x + rect.width, rect.y + rect.height})});
  // In a window of 400, a node at 350 to 450 shifts by 50 and one at -30 to 70 by -30. One too
  // long to fit is aligned at its start: 100 to 600 gives 100, not 200.
  const float shift = std::min(start, std::max(0.0f, end - Extent(GetNode())));
  if (shift != 0) JumpTo(Distance() + shift);
}

void ScrollView::BeginDrag(const PointerEvent& event) {
  // Gripped at the press position, so the way the pointer went before the drag began counts too.
  grip_ = Grip{event.pointer_id, PointerAlong(event.press_position), Distance()};
  StopMovement();
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!grip_ || grip_->pointer_id != event.pointer_id) return;
  const float wanted = grip_->distance + PointerAlong(event.position) - grip_->pointer;
  const float pull = Overshoot(wanted);
  // Only the part past the end is stretched, and anew from the grip each time, so the damping does
  // not pile up from event to event.
  SetDistance(wanted - pull + Stretch(pull, Extent(GetNode())));
}

void ScrollView::EndDrag(const PointerEvent& event) {
  if (grip_ && grip_->pointer_id == event.pointer_id) grip_.reset();
}

void ScrollView::OnDisable() {
  grip_.reset();
  StopMovement();
}

void ScrollView::LateUpdate() {
  if (GetNode().ChildCount() == 0) return;
  const float seconds = game_time::Delta();
  if (!grip_) {
    Coast(seconds);
  } else if (seconds > 0) {
    const float speed = (Distance() - last_distance_) / seconds;
    // The cap keeps a long frame from going past the measured speed: 0.02 s goes 0.4 of the way,
    // 0.05 s or more all of it.
    velocity_ = std::lerp(velocity_, speed, std::min(1.0f, seconds * kSpeedFollowRate));
  }
  // Both come before the early return, since the content's size and rows can change while the
  // distance stays.
  ShowIndicator();
  ShowNote();
  if (Distance() == last_distance_) return;
  last_distance_ = Distance();
  moved.Raise({HorizontalPosition(), VerticalPosition()});
}

void ScrollView::Coast(float seconds) {
  float distance = Distance();
  const float overshoot = Overshoot(distance);
  if (overshoot == 0 && velocity_ == 0) return;
  if (overshoot == 0) {
    // The power makes the loss independent of the frame rate: a speed of 1000 is 135 after one
    // second, in however many frames.
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
  } else {
    const float kept = std::exp(-kSpringRate * seconds);
    // Decay alone only approaches the end, so a small overshoot is dropped at once. A content that
    // shrank under the view springs back this way too.
    distance = distance - overshoot + (std::abs(overshoot) < kRestingOvershoot ? 0 : overshoot * kept);
    velocity_ *= kept * kept;
  }
  if (std::abs(velocity_) < kRestingSpeed) StopMovement();
  SetDistance(distance + velocity_ * seconds);
}

void ScrollView::ShowIndicator() {
  const float window = Extent(GetNode());
  const std::pair<float, float> indicated(Range() > 0 ? window / (window + Range()) : 1,
                                          std::clamp(Progress(), 0.0f, 1.0f));
  if (indicated_ == indicated) return;
  indicated_ = indicated;
  const Properties properties(*this);
  properties.SetNumber("shownFraction", indicated.first);
  properties.SetNumber("progress", indicated.second);
}

std::string ScrollView::ShownNote() const { return empty_ ? Properties(*this).Text("emptyText") : std::string(); }

void ScrollView::RowsAnswered() {
  answered_ = true;
  ShowNote();
}

void ScrollView::ShowNote() {
  const auto& rows = Content().Children();
  const bool empty =
      answered_ && std::none_of(rows.begin(), rows.end(), [](const Ref<Node>& row) { return row->ActiveSelf(); });
  if (empty == empty_) return;
  empty_ = empty;
  Properties(*this).SetFlag("empty", empty);
}

float ScrollView::PointerAlong(Vec2 screen_point) const {
  return Along(GetNode().WorldToLocal(screen::ToWorld(screen_point)));
}

float ScrollView::Distance() const {
  const float shown = Along(Content().Offset());
  // An offset equal to the one last written is taken as not moved by others, and the unrounded
  // distance is returned. Reading the rounded one back would lose a fraction in each frame, and a
  // slow movement could stand still.
  return shown == shown_distance_ ? distance_ : shown;
}

void ScrollView::SetDistance(float distance) {
  distance_ = distance;
  shown_distance_ = screen::ToWholePixels(distance, GetNode());
  const Vec2 offset = Content().Offset();
  Content().SetOffset(horizontal_ ? Vec2(-shown_distance_, offset.y) : Vec2(offset.x, shown_distance_));
}

void ScrollView::JumpTo(float distance) {
  StopMovement();
  SetDistance(std::clamp(distance, 0.0f, Range()));
}

float ScrollView::Range() const { return std::max(0.0f, Extent(Content()) - Extent(GetNode())); }
// Negative before the start, positive past the end, and 0 between.
float ScrollView::Overshoot(float distance) const { return distance - std::clamp(distance, 0.0f, Range()); }

// A content that fits has no way to go, so any pull takes it past an end.
float ScrollView::Progress() const { return Distance() / std::max(Range(), 1.0f); }

}  // namespace coral::ui
