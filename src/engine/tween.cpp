/*
 * Moves values over time: each tween is a TweenState with a start, an end and a position in
 * seconds, and each step turns that position into a value and hands it to the tween's setter.
 * StepTweens calls Step for the tweens in the shared list, and Step calls MoveTo, which writes a
 * plain tween through ApplyLeaf or takes a sequence through its loops, where DriveEntries calls
 * MoveTo again for each child. The list owns the top-level tweens and a sequence's entries own the
 * nested ones, while a Tween handle holds just a weak reference and does nothing once its state is
 * gone. A callback may kill the tween that is being driven, so functions that fire callbacks
 * return false when the caller must stop at once.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "base/log.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/tween_state.h"

namespace coral {
namespace {

using TweenPtr = std::shared_ptr<TweenState>;

constexpr double kForever = std::numeric_limits<double>::infinity();
// Loop counts come from sums of float steps: this much short of a boundary counts as on it.
constexpr double kTimeSlack = 1e-9;
// So many loops of a very short tween within one step are run one by one; beyond that whole loops are skipped.
constexpr int kMostLoopsAStep = 1000;

// The tweens that play, or wait to, in the order they were made.
struct TweenList final : EngineState::Part {
  static constexpr EngineState::Slot kSlot = EngineState::Slot::Tweens;
  void End() override;
  std::vector<TweenPtr> tweens;
};

std::vector<TweenPtr>& Tweens() { return EngineState::Get().Of<TweenList>().tweens; }

// The tween of one step of StepTweens, or of one control call, whose death ends the step.
struct Pass {
  TweenState& root;
  // Values still move and the passed marks still change, but no callback runs.
  bool quiet = false;
};

bool Going(const Pass& pass) { return !pass.root.killed && pass.root.owner; }

// Returns whether the pass may go on, not whether the callback ran: an absent or silenced callback
// gives true as long as the root and its owner live. Callers must leave the tween alone after
// false.
bool Fire(const Pass& pass, const Tween::Callback& callback) {
  if (callback && !pass.quiet) {
    // A copy, as the callback may replace itself.
    const Tween::Callback call = callback;
    frame::Guarded("a tween's callback", call);
  }
  return Going(pass);
}

// Covers all loops but not the delay. An endless tween of no duration totals 0 rather than
// infinity, so it ends at once.
double Total(const TweenState& tween) {
  if (tween.loops < 0 && tween.duration > 0) return kForever;
  return tween.duration * std::max(tween.loops, 1);
}

// The slack keeps a loop from being counted a step late: with a duration of 0.5, a position of
// 1.4999999999 divides to 2.9999999998 and still counts as 3. A tween without duration has no
// position to count by, so its `complete` flag decides.
int LoopsDone(const TweenState& tween, double position) {
  if (tween.duration <= 0) return tween.complete ? std::max(tween.loops, 1) : 0;
  const double done = std::floor(position / tween.duration + kTimeSlack);
  return tween.loops < 0 ? static_cast<int>(std::min(done, double{std::numeric_limits<int>::max()}))
                         : static_cast<int>(std::min<double>(done, tween.loops));
}

float ShapedProgress(const TweenState& tween, float progress) {
  return tween.curve.empty() ? ApplyEase(tween.ease, progress) : EvaluateCurve(tween.curve, progress);
}

// Fixes both ends of the movement from the value as it is now, so it must run before LeafDuration,
// which measures the distance between them. A tween turned round by From already has its ends and
// keeps them. With the value at 5 and `to` at 3, a relative tween ends at 8, any other at 3 unless
// `adjust` changes that.
void Resolve(TweenState& tween) {
  if (tween.from || tween.is_sequence) return;
  tween.start = tween.get();
  if (tween.swing) {
    tween.end = tween.start;
    return;
  }
  tween.end = tween.relative ? tween.start + tween.to : tween.to;
  if (tween.adjust && !tween.relative) tween.end = tween.adjust(tween.start, tween.end);
}

double LeafDuration(const TweenState& tween) {
  // When speed based, `seconds` holds units per second: from 0 to 10 at 5 takes 2 seconds. A swing
  // ends where it starts, so it has no distance to divide and keeps its plain time.
  if (!tween.speed_based || tween.swing) return std::max(tween.seconds, 0.0f);
  // A speed of 0 or less cannot get anywhere: the tween is over at once.
  if (tween.seconds <= 0) return 0;
  return glm::length(tween.end - tween.start) / tween.seconds;
}

// The time that a tween takes in a sequence, before it has started.
double Span(TweenState& tween) {
  // A sequence needs the length as soon as a child is added, so the child's ends are worked out
  // early here; Startup works them out again when the child first moves. The delay counts once,
  // not per loop: 0.5 of delay and 3 loops of 1 second take 3.5.
  if (!tween.started && !tween.is_sequence) {
    Resolve(tween);
    tween.duration = LeafDuration(tween);
  } else if (tween.is_sequence) {
    tween.duration = tween.length;
  }
  return tween.delay + Total(tween);
}

// Must come before any use of Total or `position`, as the duration is not settled until here.
// Later moves see `started` and do not read the start value again.
void Startup(TweenState& tween) {
  tween.started = true;
  if (tween.is_sequence) {
    tween.duration = tween.length;
    return;
  }
  Resolve(tween);
  tween.duration = LeafDuration(tween);
}

void ApplyLeaf(TweenState& tween) {
  if (!tween.owner || (tween.has_target && !tween.target)) return;
  int loop = 0;
  float progress = 1;
  if (tween.duration > 0) {
    loop = std::min(LoopsDone(tween, tween.position), tween.loops < 0 ? std::numeric_limits<int>::max() : tween.loops);
    // At the very end the last loop is shown finished, not a further one begun: with 3 loops of 1
    // second, position 3 gives loop 2 and progress 1. At position 1 it gives loop 1 and progress
    // 0.
    if (tween.loops >= 0 && loop >= tween.loops) loop = tween.loops - 1;
    // An endless tween completed where a loop ends shows that loop's end, not the next one's start.
    if (tween.complete && loop > 0 && tween.position <= loop * tween.duration) --loop;
    progress = static_cast<float>(std::clamp((tween.position - loop * tween.duration) / tween.duration, 0.0, 1.0));
  } else if (!tween.complete && tween.position <= 0 && !tween.forward) {
    progress = 0;
  }
  // Odd loops of a Yoyo run from end to start, so a tween of 2 such loops finishes on its start
  // value.
  const bool backwards_loop = tween.loop_type == LoopType::Yoyo && loop % 2 == 1;
  const float shaped = ShapedProgress(tween, backwards_loop ? 1 - progress : progress);
  glm::vec4 value;
  if (tween.swing) {
    value = tween.start + tween.swing(shaped);
  } else {
    const glm::vec4 change = tween.end - tween.start;
    value = tween.start + change * shaped;
    // Each finished loop moves the whole range on by one change: from 0 to 10, halfway through
    // loop 2, the value is 5 + 20 = 25.
    if (tween.loop_type == LoopType::Incremental) value += change * static_cast<float>(loop);
  }
  tween.set(value);
}

bool MoveTo(const Pass& pass, TweenState& tween, double position);

// Brings the tweens and callbacks of a sequence to the sequence's local time.
bool DriveEntries(const Pass& pass, TweenState& sequence, double local) {
  const bool forward = local >= sequence.local;
  sequence.local = local;
  std::vector<size_t> order(sequence.entries.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps entries of the same time in the order they were added. Backwards the order
  // is reversed, so where several tweens set the same value the earliest one writes last and its
  // value stands.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sequence.entries[a].at < sequence.entries[b].at; });
  if (!forward) std::reverse(order.begin(), order.end());
  for (size_t index : order) {
    // A callback run earlier in this loop may have changed the entries, so an index taken before
    // it may no longer exist.
    if (index >= sequence.entries.size()) continue;
    TweenState::Entry& entry = sequence.entries[index];
    if (entry.tween) {
      // Held here, as a callback may change the entries.
      const TweenPtr child = entry.tween;
      if (child->killed) continue;
      if (!child->owner || (child->has_target && !child->target)) {
        // Its owner or its node is gone: the rest of the sequence goes on without it.
        child->killed = true;
        continue;
      }
      // The child's own time: one placed at 1 with a delay of 0.5 is 0.5 in when the sequence is
      // at 2. A child not yet started waits while this is negative; a started one is clamped to
      // its start, so that going back past it undoes its movement.
      const double into = local - entry.at - child->delay;
      if (into < 0 && !child->started) continue;
      child->forward = forward;
      const double position = std::clamp(into, 0.0, Total(*child));
      // Keeps a finished or rewound child from setting its value and firing its update callback on
      // each step.
      if (child->started && position == child->position) continue;
      if (!MoveTo(pass, *child, position)) return false;
    } else if (forward && !entry.passed && local >= entry.at) {
      entry.passed = true;
      if (!Fire(pass, entry.callback)) return false;
    } else if (!forward && entry.passed && local < entry.at) {
      entry.passed = false;
      if (!Fire(pass, entry.callback)) return false;
    }
  }
  return true;
}

// Restart loops put what a sequence holds back to its start, or to its end when running backwards.
void ResetEntries(TweenState& sequence, bool to_end) {
  const Pass quiet{sequence, true};
  const double local = to_end ? sequence.duration : 0;
  DriveEntries(quiet, sequence, local);
  for (TweenState::Entry& entry : sequence.entries) {
    if (!entry.tween) entry.passed = to_end;
  }
  sequence.local = local;
}

// The ease of a sequence bends its time, not a value: in a sequence of 4 seconds, a shaped
// progress of 0.25 puts the entries at second 1.
double ShapeLocal(const TweenState& sequence, double local) {
  if (sequence.duration <= 0) return 0;
  return ShapedProgress(sequence, static_cast<float>(local / sequence.duration)) * sequence.duration;
}

// Cuts the way to `target` at each loop boundary, so that entries and step callbacks run loop by
// loop: from 0.5 to 2.5 with a length of 1 the stops are 1, 2 and 2.5.
bool MoveSequence(const Pass& pass, TweenState& sequence, double target) {
  const double length = sequence.duration;
  if (length <= 0) {
    sequence.position = target;
    return DriveEntries(pass, sequence, 0);
  }
  if ((target - sequence.position) / length > kMostLoopsAStep) {
    // Leaves between one and two lengths to run normally: of 1500.5 loops, 1499 are skipped and
    // 1.5 are played. The skipped ones fire nothing. Moving `children_loop` by the same number
    // keeps its distance to the current loop.
    const double skipped = std::floor((target - sequence.position) / length) - 1;
    sequence.position += skipped * length;
    sequence.children_loop += static_cast<int>(skipped);
  }
  while (sequence.position != target) {
    const bool forward = target > sequence.position;
    const double loops = sequence.position / length;
    // A position on a boundary belongs to the loop about to be entered: at 2 lengths that is loop
    // 2 going forward and loop 1 going back. The slack stops a rounding error from picking the
    // loop just left.
    const int loop = static_cast<int>(forward ? std::floor(loops + kTimeSlack) : std::ceil(loops - kTimeSlack) - 1);
    const double loop_start = loop * length;
    const double loop_end = loop_start + length;
    const double segment_end = forward ? std::min(target, loop_end) : std::max(target, loop_start);
    if (loop != sequence.children_loop) {
      // A Yoyo needs no reset, since its next loop starts where the last one ended.
      if (sequence.loop_type != LoopType::Yoyo) ResetEntries(sequence, !forward);
      sequence.children_loop = loop;
    }
    double local = segment_end - loop_start;
    // An odd Yoyo loop plays the entries backwards: with a length of 2, half a second into it the
    // local time is 1.5.
    if (sequence.loop_type == LoopType::Yoyo && loop % 2 == 1) local = length - local;
    sequence.position = segment_end;
    if (!DriveEntries(pass, sequence, ShapeLocal(sequence, local))) return false;
    if (forward && segment_end >= loop_end && !Fire(pass, sequence.on_step_complete)) return false;
  }
  return true;
}

// Takes a tween from where it is to `position` in the time of its loops, with the callbacks on the way.
bool MoveTo(const Pass& pass, TweenState& tween, double position) {
  // Callers other than Complete rely on this for the first start. Total below depends on the
  // duration that Startup sets.
  if (!tween.started) {
    Startup(tween);
    if (!Fire(pass, tween.on_start)) return false;
  }
  const double total = Total(tween);
  position = std::clamp(position, 0.0, total);
  const double old = tween.position;
  if (tween.is_sequence) {
    if (!MoveSequence(pass, tween, position)) return false;
  } else {
    tween.position = position;
    // Set before ApplyLeaf, which reads the flag to choose between the two ends when there is no
    // duration.
    if (position >= total && tween.duration <= 0) tween.complete = true;
    ApplyLeaf(tween);
    if (!Fire(pass, tween.on_update)) return false;
    // One long step may finish several loops: with a duration of 0.1, going from 0.05 to 0.35
    // fires the callback 3 times. Going backwards fires none.
    const int steps = tween.duration > 0 && position > old ? LoopsDone(tween, position) - LoopsDone(tween, old) : 0;
    for (int step = 0; step < steps; ++step) {
      if (!Fire(pass, tween.on_step_complete)) return false;
    }
    if (tween.duration <= 0 && position >= total && !Fire(pass, tween.on_step_complete)) return false;
  }
  if (tween.position >= total) {
    // A tween that already stands complete does not report it twice. One without duration had its
    // flag set above, so it is let through in spite of it.
    if (!tween.complete || tween.duration <= 0) {
      tween.complete = true;
      if (!Fire(pass, tween.on_complete)) return false;
    }
  } else {
    tween.complete = false;
  }
  // The tween that the pass drives hears of its rewind from the caller, which knows why it is back.
  if (&tween != &pass.root && tween.position <= 0 && old > 0 && !Fire(pass, tween.on_rewind)) return false;
  return true;
}

// Only marks, and reaches every nested tween; the list is left as it is, so this can run while the
// list is being walked.
void KillState(TweenState& tween) {
  tween.killed = true;
  for (TweenState::Entry& entry : tween.entries) {
    if (entry.tween) KillState(*entry.tween);
  }
}

void Remove(const TweenState& tween) {
  std::erase_if(Tweens(), [&](const TweenPtr& each) { return each.get() == &tween; });
}

void Kill(TweenState& tween) {
  // Marks first, because Remove may drop the last reference and destroy the tween.
  KillState(tween);
  Remove(tween);
}

// Without `auto_kill` the tween stays in the list, at rest, and can be restarted or played
// backwards.
void Finish(TweenState& tween) {
  tween.playing = false;
  if (tween.auto_kill) Kill(tween);
}

void Step(TweenState& tween, double seconds) {
  if (tween.killed || tween.nested) return;
  if (!tween.owner || (tween.has_target && !tween.target)) {
    Kill(tween);
    return;
  }
  if (!tween.playing) return;
  const Pass pass{tween};
  if (tween.forward) {
    if (tween.delay_left > 0) {
      if (seconds < tween.delay_left) {
        tween.delay_left -= seconds;
        return;
      }
      // The part of the step left after the delay still moves the tween: with 0.3 to wait and a
      // step of 0.5, it moves by 0.2.
      seconds -= tween.delay_left;
      tween.delay_left = 0;
    }
    if (!MoveTo(pass, tween, tween.position + seconds)) return;
    if (tween.complete) Finish(tween);
  } else {
    if (!MoveTo(pass, tween, tween.position - seconds)) return;
    // Arriving back at the start stops the tween but never kills it, whatever `auto_kill` says.
    if (tween.position <= 0) {
      tween.playing = false;
      Fire(pass, tween.on_rewind);
    }
  }
}

// A tween that a handle may still work: alive, and not driven by a sequence. One whose owner or node has gone since
// the last step is ended here, as that step would have ended it, so that no callback runs for an owner that is gone.
TweenState* Controllable(const std::weak_ptr<TweenState>& state) {
  TweenState* tween = state.lock().get();
  if (!tween || tween->killed || tween->nested) return nullptr;
  if (!tween->owner || (tween->has_target && !tween->target)) {
    Kill(*tween);
    return nullptr;
  }
  return tween;
}

// Moves the child from the list to the sequence. After true the caller must store it in an entry
// at once, as the list no longer keeps it alive. From then on Controllable refuses it, so handles
// cannot play, pause or kill it.
bool Adopt(TweenState& sequence, const TweenPtr& child) {
  if (!sequence.is_sequence) {
    log::Error("only a sequence takes other tweens");
    return false;
  }
  if (!child || child->killed || child->nested || child.get() == &sequence) {
    log::Error("a sequence takes only a live tween of its own");
    return false;
  }
  if (child->loops < 0) {
    log::Warn("a tween that loops forever plays once in a sequence");
    child->loops = 1;
  }
  child->nested = true;
  child->playing = true;
  Remove(*child);
  return true;
}

}  // namespace

void AddTween(std::shared_ptr<TweenState> tween) { Tweens().push_back(std::move(tween)); }

// Looks inside sequences too. A killed child stays in its sequence's entries, where DriveEntries
// passes over it, and the rest of the sequence plays on.
void KillTweensOf(const Object& target) {
  const Ref<const Object> node(target);
  std::function<void(TweenState&)> visit = [&](TweenState& tween) {
    if (tween.has_target && tween.target == node) KillState(tween);
    for (TweenState::Entry& entry : tween.entries) {
      if (entry.tween) visit(*entry.tween);
    }
  };
  for (const TweenPtr& tween : std::vector<TweenPtr>(Tweens())) visit(*tween);
  std::erase_if(Tweens(), [](const TweenPtr& tween) { return tween->killed; });
}

Tween Tween::Sequence(const Object& owner) {
  auto state = std::make_shared<TweenState>();
  state->owner = Ref<const Object>(owner);
  state->is_sequence = true;
  // Any other ease would bend the times at which the entries run.
  state->ease = Ease::Linear;
  AddTween(state);
  return Tween(state);
}

Tween Tween::Number(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
  auto state = std::make_shared<TweenState>();
  state->owner = Ref<const Object>(owner);
  // The start is this fixed number, as there is no object to read it from. Only `x` of the vector
  // is used.
  state->get = [from] { return glm::vec4(from, 0, 0, 0); };
  state->set = [set = std::move(set)](glm::vec4 value) {
    if (set) set(value.x);
  };
  state->to = glm::vec4(to, 0, 0, 0);
  state->seconds = seconds;
  AddTween(state);
  return Tween(state);
}

Tween Tween::SetEase(Ease ease) const {
  if (auto state = state_.lock()) {
    state->ease = ease;
    // A curve takes precedence in ShapedProgress, so one left here would hide the new ease. In the
    // same way, setting an empty curve falls back to the ease.
    state->curve.clear();
  }
  return *this;
}

Tween Tween::SetEase(std::vector<CurveKey> curve) const {
  if (auto state = state_.lock()) {
    std::stable_sort(curve.begin(), curve.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    state->curve = std::move(curve);
  }
  return *this;
}

Tween Tween::SetRelative() const {
  if (auto state = state_.lock()) state->relative = true;
  return *this;
}

// Swaps the ends and shows the new start at once, without waiting for a step or the delay: with
// the value at 10 and `to` at 4 it jumps to 4 and plays back to 10. `relative` is read here, so
// SetRelative must be called first; the start would then be 14.
Tween Tween::From() const {
  auto state = state_.lock();
  if (!state || state->is_sequence || state->swing || state->from || state->started) return *this;
  const glm::vec4 original = state->get();
  state->start = state->relative ? original + state->to : state->to;
  state->end = original;
  if (state->adjust && !state->relative) state->end = state->adjust(state->start, state->end);
  state->from = true;
  state->set(state->start);
  return *this;
}

Tween Tween::SetSpeedBased() const {
  if (auto state = state_.lock()) state->speed_based = true;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (auto state = state_.lock()) state->delay = state->delay_left = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (auto state = state_.lock()) {
    // Apart from kLoopForever, counts below 1 become 1.
    state->loops = loops == kLoopForever ? kLoopForever : std::max(loops, 1);
    state->loop_type = type;
  }
  return *this;
}

Tween Tween::SetAutoKill(bool auto_kill) const {
  if (auto state = state_.lock()) state->auto_kill = auto_kill;
  return *this;
}

Tween Tween::OnStart(Callback callback) const {
  if (auto state = state_.lock()) state->on_start = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  if (auto state = state_.lock()) state->on_update = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(Callback callback) const {
  if (auto state = state_.lock()) state->on_step_complete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (auto state = state_.lock()) state->on_complete = std::move(callback);
  return *this;
}

Tween Tween::OnRewind(Callback callback) const {
  if (auto state = state_.lock()) state->on_rewind = std::move(callback);
  return *this;
}

// The length is fixed from the child as it is now, so its delay, loops and speed must be set
// beforehand. Adding 2 seconds to a sequence of 3 places the child at 3 and makes the length 5; a
// Join after it starts at 3 as well.
Tween Tween::Append(const Tween& tween) const {
  auto state = state_.lock();
  const TweenPtr child = tween.state_.lock();
  if (state && Adopt(*state, child)) {
    const double at = state->length;
    state->entries.push_back({.at = at, .tween = child});
    state->last_append_at = at;
    state->length = at + Span(*child);
  }
  return *this;
}

Tween Tween::Join(const Tween& tween) const {
  auto state = state_.lock();
  const TweenPtr child = tween.state_.lock();
  if (state && Adopt(*state, child)) {
    const double at = state->last_append_at;
    state->entries.push_back({.at = at, .tween = child});
    state->length = std::max(state->length, at + Span(*child));
  }
  return *this;
}

Tween Tween::Insert(float at_seconds, const Tween& tween) const {
  auto state = state_.lock();
  const TweenPtr child = tween.state_.lock();
  if (state && Adopt(*state, child)) {
    // `last_append_at` is left alone, so a later Join still goes with the last appended tween, not
    // with this one.
    const double at = std::max(at_seconds, 0.0f);
    state->entries.push_back({.at = at, .tween = child});
    state->length = std::max(state->length, at + Span(*child));
  }
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  if (auto state = state_.lock(); state && state->is_sequence) state->length += std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::AppendCallback(Callback callback) const {
  if (auto state = state_.lock(); state && state->is_sequence) {
    // Takes no time: a tween appended next starts at the same moment, and runs after the callback
    // because it was added later.
    state->entries.push_back({.at = state->length, .callback = std::move(callback)});
  }
  return *this;
}

Tween Tween::InsertCallback(float at_seconds, Callback callback) const {
  if (auto state = state_.lock(); state && state->is_sequence) {
    const double at = std::max(at_seconds, 0.0f);
    state->entries.push_back({.at = at, .callback = std::move(callback)});
    state->length = std::max(state->length, at);
  }
  return *this;
}

Tween Tween::Play() const {
  if (TweenState* tween = Controllable(state_)) tween->playing = true;
  return *this;
}

Tween Tween::Pause() const {
  if (TweenState* tween = Controllable(state_)) tween->playing = false;
  return *this;
}

void Tween::PlayForward() const {
  if (TweenState* tween = Controllable(state_)) {
    tween->forward = true;
    tween->playing = true;
  }
}

void Tween::PlayBackwards() const {
  if (TweenState* tween = Controllable(state_)) {
    tween->forward = false;
    tween->playing = true;
  }
}

void Tween::Restart() const {
  // Controllable returns a bare pointer, and a kill during the move takes the tween off the list.
  // This reference keeps the state alive until the method ends.
  const TweenPtr keep = state_.lock();
  TweenState* tween = Controllable(state_);
  if (!tween) return;
  // A quiet move, so going back to the start fires no callbacks. `started` stays set: the start
  // value is not read again and the start callback does not run a second time.
  if (tween->started) MoveTo(Pass{*tween, true}, *tween, 0);
  tween->complete = false;
  tween->delay_left = tween->delay;
  tween->forward = true;
  tween->playing = true;
}

void Tween::Rewind() const {
  const TweenPtr keep = state_.lock();
  TweenState* tween = Controllable(state_);
  if (!tween) return;
  const Pass pass{*tween};
  if (tween->started && !MoveTo(pass, *tween, 0)) return;
  tween->complete = false;
  tween->delay_left = tween->delay;
  tween->playing = false;
  // Fired last, so that a callback which plays the tween again is not undone by the lines above.
  // MoveTo leaves this call to its caller for the root of a pass.
  Fire(pass, tween->on_rewind);
}

void Tween::Complete() const {
  const TweenPtr keep = state_.lock();
  TweenState* tween = Controllable(state_);
  if (!tween) return;
  const Pass pass{*tween};
  tween->forward = true;
  tween->delay_left = 0;
  // An unstarted tween has no duration yet, and Total needs it to tell an endless tween from a
  // finite one.
  if (!tween->started) {
    Startup(*tween);
    if (!Fire(pass, tween->on_start)) return;
  }
  const double total = Total(*tween);
  if (total == kForever) {
    // Ends with the loop that it is in, and shows it ended.
    tween->complete = true;
    // With a duration of 2 and a position of 3, one loop is done and the target is 4. The flag set
    // before makes ApplyLeaf show the end of that loop; MoveTo clears it again, as the position is
    // short of infinity, so it is set once more below.
    if (!MoveTo(pass, *tween, (LoopsDone(*tween, tween->position) + 1) * tween->duration)) return;
    tween->complete = true;
    if (!Fire(pass, tween->on_complete)) return;
  } else if (!MoveTo(pass, *tween, total)) {
    return;
  }
  Finish(*tween);
}

// The value stays where it is and no callback fires. The qualified name is needed because the
// member hides the free function.
void Tween::Kill() const {
  if (TweenState* tween = Controllable(state_)) coral::Kill(*tween);
}

bool Tween::IsAlive() const {
  const TweenPtr tween = state_.lock();
  return tween && !tween->killed;
}

// Also true while the delay runs. A nested tween counts as playing until it is complete, even if
// its sequence is paused.
bool Tween::IsPlaying() const {
  const TweenPtr tween = state_.lock();
  return tween && !tween->killed && tween->playing && !tween->complete;
}

bool Tween::IsComplete() const {
  const TweenPtr tween = state_.lock();
  return tween && !tween->killed && tween->complete;
}

int Tween::CompletedLoops() const {
  const TweenPtr tween = state_.lock();
  if (!tween || tween->killed) return 0;
  return LoopsDone(*tween, tween->position);
}

// Counts all loops but not the delay.
float Tween::Elapsed() const {
  const TweenPtr tween = state_.lock();
  return tween && !tween->killed ? static_cast<float>(tween->position) : 0;
}

namespace frame {

void StepTweens(float seconds) {
  // Walks a copy, as callbacks may add or remove tweens. One made during this step first moves in
  // the next; one killed or put into a sequence meanwhile is caught by the check below.
  for (const TweenPtr& tween : std::vector<TweenPtr>(Tweens())) {
    if (tween->killed || tween->nested) continue;
    bool stepped = false;
    Guarded("a tween", [&] {
      Step(*tween, seconds);
      stepped = true;
    });
    // A tween whose value cannot be set would fail again on every step.
    if (!stepped) Kill(*tween);
  }
  std::erase_if(Tweens(), [](const TweenPtr& tween) { return tween->killed; });
}

// Tweens that loop forever are left out, since they would never come to rest; one still waiting
// for its delay counts as moving.
bool TweensMoving() {
  return std::ranges::any_of(Tweens(), [](const TweenPtr& tween) {
    return !tween->killed && !tween->nested && tween->playing && !tween->complete && tween->loops >= 0;
  });
}

void ClearTweens() {
  // The list is emptied before the tweens are marked. Marking matters even so, as a reference held
  // elsewhere can outlive the list. No callbacks run.
  for (const TweenPtr& tween : std::exchange(Tweens(), {})) KillState(*tween);
}

std::unique_ptr<EngineState::Part> MakeTweens() { return std::make_unique<TweenList>(); }

}  // namespace frame

void TweenList::End() { frame::ClearTweens(); }

}  // namespace coral
