#include "base/clock.h"

#include <chrono>

namespace coral {
namespace {

template <class Source>
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

class SystemClock final : public Clock {
 public:
  int64_t MonotonicMs() const override { return NowMs<std::chrono::steady_clock>(); }
  int64_t UnixMs() const override { return NowMs<std::chrono::system_clock>(); }
};

// The clock that a test puts in the system's place for the whole process; the test owns it and takes it out.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::atomic<const Clock*> installed_clock = nullptr;

}  // namespace

const Clock& Clock::Get() {
  static const SystemClock kSystem;
  const Clock* installed = installed_clock;
  return installed ? *installed : kSystem;
}

void Clock::Install(const Clock* clock) { installed_clock = clock; }

}  // namespace coral
