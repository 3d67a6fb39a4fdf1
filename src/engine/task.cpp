#include "engine/task.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/frame.h"
#include "engine/game_time.h"

namespace coral {

// One started task or delayed call, from its start to its end.
struct TaskState {
  enum class Kind { Frame, EndOfFrame };

  // The outermost coroutine; the subtasks that it awaits live in its frame. Empty for a delayed call.
  Task::Handle root;
  // The innermost coroutine, suspended at the wait that the task is in.
  std::coroutine_handle<> current;

  Kind kind = Kind::Frame;
  int64_t since_frame = 0;
  double wake_at = 0;
  std::function<bool()> condition;
  std::function<void()> callback;

  bool running = false;  // inside its own step
  bool stopped = false;  // asked to end while running: ends when the step returns
  bool ended = false;
};

class Scheduler {
 public:
  static Scheduler& Get() {
    static Scheduler scheduler;
    return scheduler;
  }

  TaskHandle Start(Task task) {
    auto state = std::make_shared<TaskState>();
    state->root = std::exchange(task.handle_, nullptr);
    if (!state->root) return {};
    state->root.promise().state = state.get();
    state->current = state->root;
    states_.push_back(state);
    Resume(state);
    return TaskHandle(state);
  }

  TaskHandle StartDelayed(double seconds, std::function<void()> callback) {
    auto state = std::make_shared<TaskState>();
    state->wake_at = Time::Now() + seconds;
    state->callback = std::move(callback);
    states_.push_back(state);
    return TaskHandle(state);
  }

  void RunFrame() {
    const int64_t frame_now = Time::FrameCount();
    for (const std::shared_ptr<TaskState>& state : Snapshot()) {
      if (state->ended) continue;
      if (!state->root) {
        if (IsDue(state->wake_at)) FireDelayed(*state);
        continue;
      }
      if (state->kind != TaskState::Kind::Frame || state->since_frame >= frame_now || !IsDue(state->wake_at)) continue;
      if (state->condition && !Holds(*state)) continue;
      Resume(state);
    }
    Compact();
  }

  void RunEndOfFrame() {
    // Only what waits already: a task that waits for the end again from here waits for the next frame's.
    for (const std::shared_ptr<TaskState>& state : Snapshot()) {
      if (!state->ended && state->root && state->kind == TaskState::Kind::EndOfFrame) Resume(state);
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
    std::vector<std::shared_ptr<TaskState>> states = std::exchange(states_, {});
    for (const std::shared_ptr<TaskState>& state : states) Stop(*state);
  }

  static void Suspend(TaskState& state, std::coroutine_handle<> current, double seconds, bool end_of_frame,
                      std::function<bool()> condition) {
    state.current = current;
    state.kind = end_of_frame ? TaskState::Kind::EndOfFrame : TaskState::Kind::Frame;
    state.since_frame = Time::FrameCount();
    state.wake_at = Time::Now() + seconds;
    state.condition = std::move(condition);
  }

 private:
  // Game time is a sum of float steps: this much short of the moment still counts as there.
  static constexpr double kTimeSlack = 1e-6;

  static bool IsDue(double wake_at) { return Time::Now() + kTimeSlack >= wake_at; }

  std::vector<std::shared_ptr<TaskState>> Snapshot() const { return states_; }

  void Compact() {
    std::erase_if(states_, [](const std::shared_ptr<TaskState>& state) { return state->ended; });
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
    state.ended = true;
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

  void End(TaskState& state) {
    state.ended = true;
    state.condition = nullptr;
    state.callback = nullptr;
    // Destroying the frame runs the destructors of its locals, which may stop other tasks.
    if (Task::Handle root = std::exchange(state.root, nullptr)) root.destroy();
    state.current = nullptr;
  }

  std::vector<std::shared_ptr<TaskState>> states_;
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
    Scheduler::Suspend(*state, task, seconds_, end_of_frame_, std::move(condition_));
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

}  // namespace frame
}  // namespace coral
