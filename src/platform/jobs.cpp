/*
 * Runs each job on a thread of its own and brings its reports and its end to the main thread. The
 * worker appends reports under the job's mutex; Pump() has Deliver() take them all at once and
 * call them outside the lock, then the completion. One condition variable serves both sides: the
 * worker waits on it for room or a cancellation, the main thread for an end or a full queue. Jobs
 * owns the states, while handles hold them weakly.
 */
#include "platform/jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "base/log.h"

namespace coral {

// Always destroyed on the main thread, and with it whatever the callbacks have captured.
class Job::State final : public JobContext {
 public:
  State(const Object& owner, std::function<void(JobContext&)> work, std::function<void()> done)
      : owner_(owner), work_(std::move(work)), done_(std::move(done)), thread_([this] { Work(); }) {}

  bool IsCancelled() const override { return cancelled_; }

  void Post(std::function<void()> report) override {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return cancelled_ || !IsQueueFull(); });
    // A cancelled job's report is dropped here, and the work finds out by asking IsCancelled().
    if (!cancelled_) reports_.push_back(std::move(report));
    if (IsQueueFull()) changed_.notify_all();
  }

  bool IsWanted() const { return owner_ && !cancelled_; }

  // The frame that started it, by the count of Jobs::BeginFrame(). Main thread only.
  uint64_t started_in_frame = 0;

  void Cancel() {
    // The flag is atomic, yet the lock is needed: without it the flag could change between
    // Post()'s check and its sleep, and the wake-up would be lost.
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
  }

  // Calls what has arrived. True once the job is over.
  bool Deliver() {
    std::unique_lock lock(mutex_);
    // Taken out whole, so that the callbacks run without the mutex and may themselves cancel this
    // job, which locks it.
    const auto reports = std::exchange(reports_, {});
    const bool ended = ended_;
    changed_.notify_all();
    lock.unlock();

    for (const auto& report : reports) {
      if (IsWanted()) log::Guard(report);
    }
    // Worked out before Cancel(), after which IsWanted() is false. A finished job thus no longer
    // counts as running when its completion is called.
    const bool completes = ended && IsWanted();
    if (ended || !IsWanted()) Cancel();
    if (completes) log::Guard([this] { failure_ ? std::rethrow_exception(failure_) : done_(); });
    return ended;
  }

  bool IsWorking() const {
    const std::lock_guard lock(mutex_);
    return !ended_ && !IsQueueFull();
  }

  bool WaitForWork(std::chrono::steady_clock::time_point deadline) {
    // Nobody wants the results once the owner is gone, so the work is told to stop before it is
    // waited for.
    if (!owner_) Cancel();
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [this] { return ended_ || IsQueueFull(); });
  }

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  static constexpr size_t kMaxQueuedReports = 256;

  bool IsQueueFull() const { return reports_.size() >= kMaxQueuedReports; }

  void Work() {
    try {
      work_(*this);
    } catch (const std::exception&) {
      failure_ = std::current_exception();
    }
    const std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  Ref<const Object> owner_;
  std::function<void(JobContext&)> work_;
  std::function<void()> done_;
  std::exception_ptr failure_;
  std::atomic<bool> cancelled_ = false;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::function<void()>> reports_;
  bool ended_ = false;

  // Last, so that it starts after the rest exists and is joined before the rest goes.
  std::jthread thread_;
};

bool Job::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsWanted();
}

void Job::Cancel() const {
  if (const auto state = state_.lock()) state->Cancel();
}

Jobs::Jobs() = default;

Jobs::~Jobs() { CancelAll(); }

Job Jobs::Launch(const Object& owner, std::function<void(JobContext&)> work, std::function<void()> done) {
  const auto& state = jobs_.emplace_back(std::make_shared<Job::State>(owner, std::move(work), std::move(done)));
  state->started_in_frame = frame_;
  return Job(state);
}

void Jobs::Pump() {
  // A copy, as callbacks start and cancel jobs.
  for (const auto jobs = jobs_; const auto& job : jobs) {
    // A job started in frame 7 is passed over until BeginFrame() makes it 8. While the count is 0
    // nobody uses frames, and nothing is held back.
    if (frame_ > 0 && job->started_in_frame == frame_) continue;
    if (job->Deliver()) std::erase(jobs_, job);
  }
}

size_t Jobs::Working() const {
  return static_cast<size_t>(std::ranges::count_if(jobs_, [](const auto& job) { return job->IsWorking(); }));
}

void Jobs::BeginFrame() { ++frame_; }

bool Jobs::WaitForWork(int limit_ms) const {
  // One deadline for all jobs, so that ten of them still take no longer than the limit together.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  return std::ranges::all_of(jobs_, [&](const auto& job) { return job->WaitForWork(deadline); });
}

void Jobs::CancelAll() {
  const auto jobs = std::exchange(jobs_, {});
  // All are cancelled before the first is joined, so that they wind down side by side.
  for (const auto& job : jobs) job->Cancel();
  for (const auto& job : jobs) job->Join();
}

}  // namespace coral
