// Animations driven from code.
//
//   Animate(card).Scale(Vec3(0), 0.35f).From().SetEase(Ease::OutBack).OnComplete([this] { Glow(); });
//
// A tween plays from the next tween step on, takes its start value then, and is removed when it completes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/geometry.h"
#include "base/object.h"
#include "engine/ease.h"

namespace coral {

class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kLoopForever = -1;

// A handle to a tween or a sequence. Once that is removed, and on an empty handle, every call does nothing.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  static Tween Sequence(const Object& owner);
  // Any float, or anything else through a progress from 0 to 1.
  static Tween Number(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);

  // Settings, made before it starts. The default ease is out-quad; a sequence's is linear.
  Tween SetEase(Ease ease) const;
  Tween SetEase(std::vector<CurveKey> curve) const;
  // The given value is a difference from the start. For From, say so first.
  Tween SetRelative() const;
  // Jumps to the given value now, and runs from there to the one it had.
  Tween From() const;
  // The duration is a speed, in the value's units a second.
  Tween SetSpeedBased() const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // False keeps it after completion, to be played again.
  Tween SetAutoKill(bool auto_kill) const;

  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  // When it is back at its start, by playing backwards or by Rewind.
  Tween OnRewind(Callback callback) const;

  // A sequence takes over the tweens that it is given.
  Tween Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float at_seconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;
  Tween InsertCallback(float at_seconds, Callback callback) const;

  Tween Play() const;
  Tween Pause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void Restart() const;
  // Back to the start, paused.
  void Rewind() const;
  // Jumps to the end.
  void Complete() const;
  void Kill() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  int CompletedLoops() const;
  // Of all its loops so far.
  float Elapsed() const;

 private:
  friend class Animator;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  std::weak_ptr<TweenState> state_;
};

// Makes the tweens of one node for one owner.
class Animator {
 public:
  Animator(const Object& owner, Node& target) : owner_(owner), target_(target) {}

  // In world units.
  Tween Move(Vec2 to, float seconds) const;
  // In canvas units.
  Tween MoveLocal(Vec2 to, float seconds) const;
  Tween MoveLocalX(float to, float seconds) const;
  Tween MoveLocalY(float to, float seconds) const;
  Tween MoveOffset(Vec2 to, float seconds) const;
  Tween Scale(Vec3 to, float seconds) const;
  Tween Scale(float to, float seconds) const { return Scale(Vec3(to), seconds); }
  // To local angles by the shortest way.
  Tween Rotate(Vec3 to, float seconds) const;
  // From the local angles, each in [0, 360), all the way to these, however many turns that is.
  Tween Spin(Vec3 to, float seconds) const;
  Tween Fade(float alpha, float seconds) const;
  // The colour of the node's label, image or sprite.
  Tween Tint(Color to, float seconds) const;

  // These swing about the present value, die away and end on it. `vibrato` is the swings a second. Positions here are
  // local ones, in canvas units.
  Tween PunchScale(Vec3 punch, float seconds, int vibrato = 10) const;
  Tween PunchPosition(Vec2 punch, float seconds, int vibrato = 10) const;
  Tween PunchRotation(Vec3 punch, float seconds, int vibrato = 10) const;
  Tween ShakePosition(float strength, float seconds, int vibrato = 10, float randomness_degrees = 90) const;

  // Removes every tween of the node, whoever owns it.
  void KillAll() const;

 private:
  using Getter = glm::vec4 (*)(const Node&);
  using Setter = void (*)(Node&, glm::vec4);
  std::shared_ptr<TweenState> Make(Getter get, Setter set, glm::vec4 to, float seconds) const;

  const Object& owner_;
  Node& target_;
};

}  // namespace coral
