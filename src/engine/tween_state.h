// What a tween or a sequence is made of, for the code that drives tweens and the animator that makes them.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/object.h"
#include "engine/ease.h"
#include "engine/tween.h"

namespace coral {

struct TweenState {
  struct Entry {
    double at = 0;
    std::shared_ptr<TweenState> tween;  // or else a callback
    Tween::Callback callback;
    bool passed = false;  // the sequence's time is at or past `at`
  };

  Ref<const Object> owner;
  // The node that a tween animates; it ends when that dies.
  Ref<const Object> target;
  bool has_target = false;
  // Taken over by a sequence, which drives it from then on.
  bool nested = false;
  bool is_sequence = false;

  // A tween of a value of up to four floats.
  std::function<glm::vec4()> get;
  std::function<void(glm::vec4)> set;
  glm::vec4 to{0};
  glm::vec4 start{0};
  glm::vec4 end{0};
  // Changes the end once the start is known, for turns the shortest way.
  glm::vec4 (*adjust)(glm::vec4 start, glm::vec4 end) = nullptr;
  // For swings about the start, in place of a run from start to end: the difference from the start at a progress.
  std::function<glm::vec4(float)> swing;
  bool relative = false;
  bool from = false;
  bool speed_based = false;
  // The duration, or the speed when speed-based.
  float seconds = 0;

  // A sequence.
  std::vector<Entry> entries;
  double length = 0;
  double last_append_at = 0;
  int children_loop = 0;
  double local = 0;

  Ease ease = Ease::OutQuad;
  std::vector<CurveKey> curve;
  float delay = 0;
  double delay_left = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  bool auto_kill = true;

  Tween::Callback on_start;
  Tween::Callback on_update;
  Tween::Callback on_step_complete;
  Tween::Callback on_complete;
  Tween::Callback on_rewind;

  // Of one loop, known once it has started.
  double duration = 0;
  // In the time of its loops, from 0 to Total(); the delay comes before it.
  double position = 0;
  bool started = false;
  bool playing = true;
  bool forward = true;
  bool complete = false;
  bool killed = false;
};

// Makes a tween play from the next tween step on.
void AddTween(std::shared_ptr<TweenState> tween);
// Ends the tweens of that target, in sequences too.
void KillTweensOf(const Object& target);

}  // namespace coral
