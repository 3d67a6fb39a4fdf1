// Work on background threads whose results arrive on the main thread, in Pump().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "base/object.h"

namespace coral {

// What a job's work sees of its job. The work may touch nothing else that the main thread uses.
class JobContext {
 public:
  // Work that lasts asks this every few milliseconds, and gives up.
  virtual bool IsCancelled() const = 0;
  // Has the main thread call `report`, in order and ahead of the completion. Waits while many reports are queued.
  virtual void Post(std::function<void()> report) = 0;

 protected:
  ~JobContext() = default;
};

// A handle to a job. Dropping it leaves the job running.
class Job {
 public:
  class State;

  Job() = default;
  explicit Job(const std::shared_ptr<State>& state) : state_(state) {}

  // Until its completion is called or it is cancelled.
  bool IsRunning() const;
  // None of its callbacks is called after this.
  void Cancel() const;

 private:
  std::weak_ptr<State> state_;
};

// Main thread only.
class Jobs {
 public:
  Jobs();
  Jobs(const Jobs&) = delete;
  Jobs& operator=(const Jobs&) = delete;
  ~Jobs();

  // Runs `work(JobContext&)` on a thread of its own, and then `done(its result)` on the main thread. The job is
  // cancelled when its owner ends. What `work` throws is logged in place of calling `done`.
  template <class Work, class Done>
  Job Start(const Object& owner, Work work, Done done) {
    using Result = std::invoke_result_t<Work&, JobContext&>;
    if constexpr (std::is_void_v<Result>) {
      return Launch(owner, std::move(work), std::move(done));
    } else {
      const auto result = std::make_shared<std::optional<Result>>();
      return Launch(
          owner, [result, work = std::move(work)](JobContext& context) mutable { result->emplace(work(context)); },
          [result, done = std::move(done)]() mutable { done(std::move(**result)); });
    }
  }

  // Calls the reports and completions that have arrived, logging what they throw. Once a frame.
  void Pump();
  // The jobs that Pump() has not yet seen the end of.
  size_t Pending() const { return jobs_.size(); }
  // Of those, the ones still at work: neither ended nor waiting for Pump() to take their reports.
  size_t Working() const;
  // From the first call on, Pump() hands over nothing of a job started since the latest call, so that a result never
  // lands in the frame that asked for it, however quick the work. The engine calls it as each of its frames begins.
  void BeginFrame();
  // Blocks until the work of every job has ended or waits for Pump(), for at most that much real time. False when some
  // work is still going on.
  bool WaitForWork(int limit_ms) const;
  // Cancels every job and waits for their threads.
  void CancelAll();

 private:
  Job Launch(const Object& owner, std::function<void(JobContext&)> work, std::function<void()> done);

  std::vector<std::shared_ptr<Job::State>> jobs_;
  // Counts BeginFrame() calls; 0 while nobody has called it.
  uint64_t frame_ = 0;
};

}  // namespace coral
