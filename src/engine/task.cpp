#include "engine/task.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/game_time.h"

namespace coral {

// What the frame's scan reads of a task: its kind, the frame it waits from, when it is due and whether it has a
// condition. The scheduler keeps these side by side, so that passing the tasks not yet due reads a few lines for all of
// them and none of the tasks themselves, which lie wherever they were allocated.
struct TaskSlot {
  enum class Kind : uint8_t { Frame, EndOfFrame, Delayed, Ended };

  Kind kind = Kind::Frame;
  bool has_condition = false;
  int64_t since_frame = 0;
  double wake_at = 0;
};

// One started task or delayed call, from its start to its end.
struct TaskState {
  // The outermost coroutine; the subtasks that it awaits live in its frame. Empty for a delayed call.
  Task::Handle root;
  // The innermost coroutine, suspended at the wait that the task is in.
  std::coroutine_handle<> current;

  std::function<bool()> condition;
  std::function<void()> callback;

  uint32_t slot = 0;     // its place in the scheduler's slots, kept from its start until it has ended
  bool running = false;  // inside its own step
  bool stopped = false;  // asked to end while running: ends when the step returns
  bool ended = false;
};

class Scheduler final : public EngineState::Part {
 public:
  static constexpr EngineState::Slot kSlot = EngineState::Slot::Tasks;
  static Scheduler& Get() { return EngineState::Get().Of<Scheduler>(); }

  // Stopping a task may start others, which are stopped in turn.
  void End() override {
    while (!order_.empty()) Clear();
  }

  TaskHandle Start(Task task) {
    Task::Handle root = std::exchange(task.handle_, nullptr);
    if (!root) return {};
    const std::shared_ptr<TaskState> state = List({});
    state->root = root;
    root.promise().state = state.get();
    state->current = root;
    Resume(state);
    return TaskHandle(state);
  }

  TaskHandle StartDelayed(double seconds, std::function<void()> callback) {
    const std::shared_ptr<TaskState> state =
        List({.kind = TaskSlot::Kind::Delayed, .wake_at = game_time::Now() + seconds});
    state->callback = std::move(callback);
    return TaskHandle(state);
  }

  void RunFrame() {
    const int64_t frame_now = game_time::FrameCount();
    // Only what is listed already: a task or call started from here comes on a later frame. What the walk runs may
    // grow the lists, or clear them, so it looks each slot up again rather than holding on to it.
    const size_t listed = order_.size();
    for (size_t i = 0; i < listed && i < order_.size(); ++i) {
      const uint32_t slot = order_[i];
      const TaskSlot& due = slots_[slot];
      if (due.kind == TaskSlot::Kind::Delayed) {
        if (IsDue(due.wake_at)) FireDelayed(*owners_[slot]);
        continue;
      }
      if (due.kind != TaskSlot::Kind::Frame || due.since_frame >= frame_now || !IsDue(due.wake_at)) continue;
      // Held for the step, as what it runs may stop the task and end others.
      const std::shared_ptr<TaskState> state = owners_[slot];
      if (due.has_condition && !Holds(*state)) continue;
      Resume(state);
    }
    Compact();
  }

  void RunEndOfFrame() {
    // Only what waits already: a task that waits for the end again from here waits for the next frame's.
    const size_t listed = order_.size();
    for (size_t i = 0; i < listed && i < order_.size(); ++i) {
      const uint32_t slot = order_[i];
      if (slots_[slot].kind != TaskSlot::Kind::EndOfFrame) continue;
      const std::shared_ptr<TaskState> state = owners_[slot];
      Resume(state);
    }
    Compact();
  }

  void Stop(TaskState& state) {
    if (state.ended) return;
    if (state.running) {
      state.stopped = true;
      return;
    }
    End(state);
  }

  void Clear() {
    // Stopping a task destroys its frame, whose locals may start others: those stay.
    const std::vector<uint32_t> listed = order_;
    for (const uint32_t slot : listed) Stop(*owners_[slot]);
    Compact();
  }

  void Suspend(TaskState& state, std::coroutine_handle<> current, double seconds, bool end_of_frame,
               std::function<bool()> condition) {
    state.current = current;
    TaskSlot& slot = slots_[state.slot];
    slot.kind = end_of_frame ? TaskSlot::Kind::EndOfFrame : TaskSlot::Kind::Frame;
    slot.since_frame = game_time::FrameCount();
    slot.wake_at = game_time::Now() + seconds;
    slot.has_condition = condition != nullptr;
    state.condition = std::move(condition);
  }

 private:
  // Game time is a sum of float steps: this much short of the moment still counts as there.
  static constexpr double kTimeSlack = 1e-6;

  static bool IsDue(double wake_at) { return game_time::Now() + kTimeSlack >= wake_at; }

  // A slot that an ended task left is taken again, and the order of the starts is kept apart from the slots'.
  std::shared_ptr<TaskState> List(TaskSlot due) {
    auto state = std::make_shared<TaskState>();
    if (free_.empty()) {
      state->slot = static_cast<uint32_t>(slots_.size());
      slots_.push_back(due);
      owners_.push_back(state);
    } else {
      state->slot = free_.back();
      free_.pop_back();
      slots_[state->slot] = due;
      owners_[state->slot] = state;
    }
    order_.push_back(state->slot);
    return state;
  }

  void Compact() {
    // An ended state holds nothing of its task's any more, so releasing it here runs nothing of the game's.
    std::erase_if(order_, [this](uint32_t slot) {
      if (slots_[slot].kind != TaskSlot::Kind::Ended) return false;
      owners_[slot] = nullptr;
      free_.push_back(slot);
      return true;
    });
  }

  bool Holds(TaskState& state) {
    bool holds = false;
    bool failed = true;
    frame::Guarded("a task's condition", [&] {
      holds = state.condition();
      failed = false;
    });
    if (failed) End(state);
    return holds && !failed;
  }

  void FireDelayed(TaskState& state) {
    // Ended first, so that the callback sees its own call as over and may start another.
    std::function<void()> callback = std::move(state.callback);
    MarkEnded(state);
    frame::Guarded("a delayed call", callback);
  }

  void Resume(const std::shared_ptr<TaskState>& state) {
    state->running = true;
    state->condition = nullptr;
    state->current.resume();
    state->running = false;
    if (state->root.done()) {
      if (std::exception_ptr failure = state->root.promise().failure) {
        frame::Guarded("a task", [&] { std::rethrow_exception(failure); });
      }
      End(*state);
    } else if (state->stopped) {
      End(*state);
    }
  }

  void MarkEnded(TaskState& state) {
    state.ended = true;
    slots_[state.slot].kind = TaskSlot::Kind::Ended;
  }

  void End(TaskState& state) {
    MarkEnded(state);
    state.condition = nullptr;
    state.callback = nullptr;
    // Destroying the frame runs the destructors of its locals, which may stop other tasks.
    if (Task::Handle root = std::exchange(state.root, nullptr)) root.destroy();
    state.current = nullptr;
  }

  // By slot: what the scan reads of each task, and the task itself.
  std::vector<TaskSlot> slots_;
  std::vector<std::shared_ptr<TaskState>> owners_;
  // The listed tasks' slots in the order they started, which is the order they resume in.
  std::vector<uint32_t> order_;
  // Slots that ended tasks left, to take again.
  std::vector<uint32_t> free_;
};

std::coroutine_handle<> Task::Finish::await_suspend(Handle task) const noexcept {
  if (std::coroutine_handle<> caller = task.promise().caller) return caller;
  return std::noop_coroutine();
}

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Task::~Task() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Task::await_suspend(Handle caller) const {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.state = caller.promise().state;
  return handle_;
}

void Task::await_resume() const {
  if (std::exception_ptr failure = handle_.promise().failure) std::rethrow_exception(failure);
}

Wait::Wait(double seconds, bool end_of_frame, std::function<bool()> condition)
    : seconds_(seconds), end_of_frame_(end_of_frame), condition_(std::move(condition)) {}

void Wait::await_suspend(Task::Handle task) {
  // The condition moves into the task, so that nothing of it stays behind in the awaiting expression.
  if (TaskState* state = task.promise().state) {
    Scheduler::Get().Suspend(*state, task, seconds_, end_of_frame_, std::move(condition_));
  }
}

bool TaskHandle::IsRunning() const {
  std::shared_ptr<TaskState> state = state_.lock();
  return state && !state->ended && !state->stopped;
}

void TaskHandle::Stop() const {
  if (std::shared_ptr<TaskState> state = state_.lock()) Scheduler::Get().Stop(*state);
}

Wait NextFrame() { return Wait(0, false, nullptr); }
Wait EndOfFrame() { return Wait(0, true, nullptr); }
Wait Seconds(double seconds) { return Wait(seconds, false, nullptr); }
Wait Until(std::function<bool()> condition) { return Wait(0, false, std::move(condition)); }
Wait Finished(const TaskHandle& task) {
  return Wait(0, false, [task] { return !task.IsRunning(); });
}

namespace frame {

TaskHandle StartTask(Task task) { return Scheduler::Get().Start(std::move(task)); }
TaskHandle StartDelayedCall(double seconds, std::function<void()> callback) {
  return Scheduler::Get().StartDelayed(seconds, std::move(callback));
}
void RunTasks() { Scheduler::Get().RunFrame(); }
void RunEndOfFrameTasks() { Scheduler::Get().RunEndOfFrame(); }
void ClearTasks() { Scheduler::Get().Clear(); }
std::unique_ptr<EngineState::Part> MakeTasks() { return std::make_unique<Scheduler>(); }

}  // namespace frame
}  // namespace coral
