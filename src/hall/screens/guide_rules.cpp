/*
 * Does the guide's counting on the values passed in, without state.
 */
#include "hall/screens/guide_rules.h"

namespace coral::guide_rules {
namespace {

constexpr int kMostDots = 3;

}  // namespace

std::optional<int> NextCard(int shown, int cards) {
  const int next = shown + 1;
  if (next >= cards) return std::nullopt;
  return next;
}

// From 3 dots, 3 % 3 + 1 gives 1 again.
int NextDots(int dots) { return dots % kMostDots + 1; }

bool TickDue(float seconds_left) { return seconds_left < 0; }

}  // namespace coral::guide_rules
