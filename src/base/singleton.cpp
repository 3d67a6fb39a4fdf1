#include "base/singleton.h"

#include <vector>

namespace coral {
namespace {

std::vector<std::function<void()>>& ShutdownSteps() {
  // What owns the client's singletons and services: ShutDownSingletons ends them all.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void AtShutdown(std::function<void()> forget) { ShutdownSteps().push_back(std::move(forget)); }

void ShutDownSingletons() {
  // A destructor may use, and so create again, a singleton that has already gone.
  for (auto& steps = ShutdownSteps(); !steps.empty();) {
    const auto step = std::move(steps.back());
    steps.pop_back();
    step();
  }
}

}  // namespace coral
