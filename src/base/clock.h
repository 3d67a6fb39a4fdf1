// The one source of time, which a test replaces with its own.
#pragma once

#include <atomic>
#include <cstdint>

namespace coral {

class Clock {
 public:
  virtual ~Clock() = default;

  // Milliseconds from an arbitrary start; setting the device's clock does not move them.
  virtual int64_t MonotonicMs() const = 0;
  // Milliseconds since 1970-01-01 UTC by the device's clock.
  virtual int64_t UnixMs() const = 0;

  // The process's clock: the system's, unless another has been installed.
  static const Clock& Get();
  // Null goes back to the system's.
  static void Install(const Clock* clock);
};

// A clock that moves only when it is told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t unix_ms) : start_unix_ms_(unix_ms) {}

  int64_t MonotonicMs() const override { return elapsed_ns_ / 1'000'000; }
  int64_t UnixMs() const override { return start_unix_ms_ + MonotonicMs(); }
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): a test moves its clock forward only, so seconds are never negative
  void Advance(double seconds) { elapsed_ns_ += static_cast<int64_t>(seconds * 1e9 + 0.5); }
  // Sets the date as a user would: the monotonic time stays.
  void SetUnixMs(int64_t unix_ms) { start_unix_ms_ = unix_ms - MonotonicMs(); }

 private:
  std::atomic<int64_t> start_unix_ms_;
  std::atomic<int64_t> elapsed_ns_ = 0;
};

}  // namespace coral
