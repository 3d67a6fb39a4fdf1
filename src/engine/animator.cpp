/*
 * Builds the tweens that animate a node. Whatever its own type, a value travels as a glm::vec4, so
 * that one kind of TweenState serves positions, scales, angles, alpha and colours; the small Get
 * and Set functions convert on the way out of the node and back in. Make joins such a pair to the
 * target and hands the state to AddTween, after which some callers still set its adjust, swing or
 * ease. Punches and shakes take their path from a swing function and not from an end value.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "base/random.h"
#include "engine/graphic.h"
#include "engine/node.h"
#include "engine/tween.h"
#include "engine/tween_state.h"

namespace coral {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kPi = std::numbers::pi_v<float>;

glm::vec4 Four(Vec2 value) { return {value, 0, 0}; }
glm::vec4 Four(Vec3 value) { return {value, 0}; }
glm::vec4 Four(Color color) { return {color.r, color.g, color.b, color.a}; }
Vec2 Two(glm::vec4 value) { return {value.x, value.y}; }
Vec3 Three(glm::vec4 value) { return {value.x, value.y, value.z}; }

// Each angle of the end moved by whole turns to within half a turn of the start.
glm::vec4 ShortestTurn(glm::vec4 start, glm::vec4 end) {
  // From 350 to 10 the difference is -340, which becomes 20, so the end turns into 370 and the
  // node goes on forwards by 20 degrees. The fourth component is no angle and stays as it is.
  for (int axis = 0; axis < 3; ++axis) {
    float turn = std::fmod(end[axis] - start[axis], kFullTurn);
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn < -kHalfTurn) turn += kFullTurn;
    end[axis] = start[axis] + turn;
  }
  return end;
}

// Seconds times vibrato, rounded: 0.5 seconds at 10 give 5 swings. Negative input counts as 0, and
// the result is at least 1, since a punch of no swings would not move.
int Swings(float seconds, int vibrato) {
  return std::max(1, static_cast<int>(std::lround(std::max(seconds, 0.0f) * std::max(vibrato, 0))));
}

// A swing towards `punch` and back, `swings` times, dying away to nothing at the end.
std::function<glm::vec4(float)> PunchSwing(glm::vec4 punch, int swings) {
  // The sine is 0 at progress 0 and 1, so the swing begins and ends at nothing. With one swing it
  // stands at 0.75 of the punch a quarter of the way and at -0.25 of it at three quarters.
  return [punch, swings](float progress) { return punch * ((1 - progress) * std::sin(2 * kPi * swings * progress)); };
}

// Jumps between points about the start, each in a direction about opposite the last one and nearer than the last,
// ending on the start.
std::function<glm::vec4(float)> ShakeSwing(float strength, int swings, float randomness_degrees) {
  // At least two, so that one point lies between the zero offsets at both ends; with a single leg
  // the shake would not move.
  const int points = std::max(2, swings);
  std::vector<Vec2> offsets(points + 1, Vec2(0));
  float angle = Random::Get().Between(0, kFullTurn);
  for (int i = 1; i < points; ++i) {
    // With strength 10 and 4 points the reaches are 7.5, 5 and 2.5.
    const float reach = strength * (1 - static_cast<float>(i) / points);
    const float radians = glm::radians(angle);
    offsets[i] = reach * Vec2(std::cos(radians), std::sin(radians));
    angle += kHalfTurn + Random::Get().Between(-randomness_degrees, randomness_degrees);
  }
  return [offsets = std::move(offsets), points](float progress) {
    const float at = std::clamp(progress, 0.0f, 1.0f) * points;
    // Held below `points`, so that progress 1 falls at the end of the last leg and index + 1 stays
    // inside the vector.
    const int index = std::min(static_cast<int>(at), points - 1);
    const Vec2 offset = glm::mix(offsets[index], offsets[index + 1], at - index);
    return glm::vec4(offset, 0, 0);
  };
}

glm::vec4 GetPosition(const Node& node) { return Four(Vec2(node.Position())); }
void SetPosition(Node& node, glm::vec4 value) { node.SetPosition(Two(value)); }
glm::vec4 GetLocal(const Node& node) { return Four(Vec2(node.LocalPosition())); }
void SetLocal(Node& node, glm::vec4 value) { node.SetLocalPosition(Two(value)); }
glm::vec4 GetLocalX(const Node& node) { return {node.LocalPosition().x, 0, 0, 0}; }
void SetLocalX(Node& node, glm::vec4 value) {
  // The whole position is read and written back with one coordinate changed, so that a tween of y
  // can run beside this one.
  Vec3 position = node.LocalPosition();
  position.x = value.x;
  node.SetLocalPosition(position);
}
glm::vec4 GetLocalY(const Node& node) { return {node.LocalPosition().y, 0, 0, 0}; }
void SetLocalY(Node& node, glm::vec4 value) {
  Vec3 position = node.LocalPosition();
  // A lone number travels in the x of the vec4, even when it is a y.
  position.y = value.x;
  node.SetLocalPosition(position);
}
glm::vec4 GetOffset(const Node& node) { return Four(node.Offset()); }
void SetOffset(Node& node, glm::vec4 value) { node.SetOffset(Two(value)); }
glm::vec4 GetScale(const Node& node) { return Four(node.LocalScale()); }
void SetScale(Node& node, glm::vec4 value) { node.SetLocalScale(Three(value)); }
glm::vec4 GetEuler(const Node& node) { return Four(node.LocalEuler()); }
void SetEuler(Node& node, glm::vec4 value) { node.SetLocalEuler(Three(value)); }
glm::vec4 GetAlpha(const Node& node) { return {node.Alpha(), 0, 0, 0}; }
void SetAlpha(Node& node, glm::vec4 value) { node.SetAlpha(value.x); }
glm::vec4 GetTint(const Node& node) {
  const Ref<ui::Graphic> graphic = node.Get<ui::Graphic>();
  return graphic ? Four(graphic->GetColor()) : glm::vec4(1);
}
void SetTint(Node& node, glm::vec4 value) {
  if (const Ref<ui::Graphic> graphic = node.Get<ui::Graphic>()) graphic->SetColor({value.r, value.g, value.b, value.a});
}

}  // namespace

std::shared_ptr<TweenState> Animator::Make(Getter get, Setter set, glm::vec4 to, float seconds) const {
  auto state = std::make_shared<TweenState>();
  const Ref<Node> node(target_);
  state->owner = Ref<const Object>(owner_);
  state->target = Ref<const Object>(target_);
  state->has_target = true;
  // The handle is followed unchecked here, so the getter may run only while the target lives; the
  // setter checks for itself and does nothing once the node is gone.
  state->get = [node, get] { return get(*node); };
  state->set = [node, set](glm::vec4 value) {
    if (Node* alive = node.Get()) set(*alive, value);
  };
  state->to = to;
  state->seconds = seconds;
  AddTween(state);
  return state;
}

Tween Animator::Move(Vec2 to, float seconds) const {
  return Tween(Make(&GetPosition, &SetPosition, Four(to), seconds));
}
Tween Animator::MoveLocal(Vec2 to, float seconds) const { return Tween(Make(&GetLocal, &SetLocal, Four(to), seconds)); }
Tween Animator::MoveLocalX(float to, float seconds) const {
  return Tween(Make(&GetLocalX, &SetLocalX, {to, 0, 0, 0}, seconds));
}
Tween Animator::MoveLocalY(float to, float seconds) const {
  return Tween(Make(&GetLocalY, &SetLocalY, {to, 0, 0, 0}, seconds));
}
Tween Animator::MoveOffset(Vec2 to, float seconds) const {
  return Tween(Make(&GetOffset, &SetOffset, Four(to), seconds));
}
Tween Animator::Scale(Vec3 to, float seconds) const { return Tween(Make(&GetScale, &SetScale, Four(to), seconds)); }

Tween Animator::Rotate(Vec3 to, float seconds) const {
  auto state = Make(&GetEuler, &SetEuler, Four(to), seconds);
  state->adjust = &ShortestTurn;
  return Tween(state);
}

// Without ShortestTurn the angles are taken as given: from 0 to 720 makes two full turns, where
// Rotate would not move at all.
Tween Animator::Spin(Vec3 to, float seconds) const { return Tween(Make(&GetEuler, &SetEuler, Four(to), seconds)); }
Tween Animator::Fade(float alpha, float seconds) const {
  return Tween(Make(&GetAlpha, &SetAlpha, {alpha, 0, 0, 0}, seconds));
}

Tween Animator::Tint(Color to, float seconds) const {
  // Checked before Make, so that a node with nothing to tint gets no tween and the caller an empty
  // one.
  if (!target_.Get<ui::Graphic>()) {
    log::Error("{0} has no label, image or sprite to tint", target_.Path());
    return {};
  }
  return Tween(Make(&GetTint, &SetTint, Four(to), seconds));
}

Tween Animator::PunchScale(Vec3 punch, float seconds, int vibrato) const {
  auto state = Make(&GetScale, &SetScale, glm::vec4(0), seconds);
  state->swing = PunchSwing(Four(punch), Swings(seconds, vibrato));
  // PunchSwing shapes the decay itself and expects even progress; another ease would crowd its
  // swings together.
  state->ease = Ease::Linear;
  return Tween(state);
}

Tween Animator::PunchPosition(Vec2 punch, float seconds, int vibrato) const {
  auto state = Make(&GetLocal, &SetLocal, glm::vec4(0), seconds);
  state->swing = PunchSwing(Four(punch), Swings(seconds, vibrato));
  state->ease = Ease::Linear;
  return Tween(state);
}

Tween Animator::PunchRotation(Vec3 punch, float seconds, int vibrato) const {
  auto state = Make(&GetEuler, &SetEuler, glm::vec4(0), seconds);
  state->swing = PunchSwing(Four(punch), Swings(seconds, vibrato));
  state->ease = Ease::Linear;
  return Tween(state);
}

Tween Animator::ShakePosition(float strength, float seconds, int vibrato, float randomness_degrees) const {
  auto state = Make(&GetLocal, &SetLocal, glm::vec4(0), seconds);
  // The random directions are drawn here, once, so the path is fixed for the life of the tween.
  state->swing = ShakeSwing(strength, Swings(seconds, vibrato), randomness_degrees);
  state->ease = Ease::Linear;
  return Tween(state);
}

void Animator::KillAll() const { KillTweensOf(target_); }

}  // namespace coral
