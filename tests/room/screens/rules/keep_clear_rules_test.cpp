// The rectangle that holds a control and what hangs off it.
#include <gtest/gtest.h>

#include "room/screens/keep_clear.h"

namespace coral {
namespace {

TEST(KeepClearRules, TheEnclosingRectangleHoldsBothAndAnEmptyOneAddsNothing) {
  const Rect button{0, 0, 2, 2};
  struct Case {
    Rect other;
    Rect held;
  };
  const Case cases[] = {
      {{0.5f, -0.4f, 1, 0.5f}, {0, -0.4f, 2, 2.4f}},   // a caption hanging below, narrower than the button
      {{1.6f, 1.8f, 0.8f, 0.4f}, {0, 0, 2.4f, 2.2f}},  // a count over the rim at the top right
      {{-1, 0.5f, 0.5f, 0.5f}, {-1, 0, 3, 2}},         // something standing out at the left
      {{0.5f, 0.5f, 1, 1}, button},                    // something within
      {{5, 5, 0, 3}, button},                          // folded to no width, far away
      {{-5, -5, 3, 0}, button},                        // folded to no height
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Enclosing(button, each.other), each.held);
    // Either way round.
    EXPECT_EQ(Enclosing(each.other, button), each.held);
  }
}

}  // namespace
}  // namespace coral
