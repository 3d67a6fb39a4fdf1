// Work that spans frames, written as a coroutine and started with Component::StartTask.
//
//   Task Blink(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await Seconds(0.5f);
//       co_await Flash();  // another task
//     }
//   }
//
// A task outlives its call, so it takes its arguments by value and is never a lambda with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace coral {

struct TaskState;

class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Finish {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle task) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Finish final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    TaskState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  Task(Task&& other) noexcept;
  ~Task();

  // Awaiting a task runs it as a part of the awaiting one.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller) const;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Task(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// What a task waits for. Every wait but EndOfFrame lasts at least until the next frame.
class [[nodiscard]] Wait {
 public:
  Wait(double seconds, bool end_of_frame, std::function<bool()> condition);

  bool await_ready() const { return false; }
  void await_suspend(Task::Handle task);
  void await_resume() const {}

 private:
  double seconds_;
  bool end_of_frame_;
  std::function<bool()> condition_;
};

// A started task or delayed call. Dropping the handle does not stop it.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  // A task that stops itself goes on to its next wait and ends there.
  void Stop() const;

 private:
  friend class Scheduler;
  explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

  std::weak_ptr<TaskState> state_;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double seconds);
// Capture only `this` and references: GCC 12 destroys other captures twice inside a co_await expression.
Wait Until(std::function<bool()> condition);
Wait Finished(const TaskHandle& task);

}  // namespace coral
