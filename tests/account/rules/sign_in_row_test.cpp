// The sign-in row's buttons: at their step on a wide screen, closer on a narrower one, and shrunk whole, never over one
// another, where even the narrowest gap leaves them too little room.
#include "account/screens/sign_in_row.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>

namespace coral {
namespace {

constexpr float kWidth = 440;
constexpr float kStep = 520;
constexpr float kGap = 20;

TEST(SignInRow, KeepsItsStepThenComesCloserThenShrinksWhole) {
  struct Case {
    size_t count;
    float room;
    float step;
    float fit;
  };
  const Case cases[] = {
      {3, 1840, 520, 1},                                // 16:9: the row's own step
      {3, 1480, 520, 1},                                // just room for it
      {3, 1400, 480, 1},                                // closer
      {3, 1360, 460, 1},                                // the narrowest gap, still whole
      {3, 1107, 460 * 1107.0f / 1360, 1107.0f / 1360},  // 4:3 with a notch: shrunk, the gap shrinking with them
      {3, 0, 0, 0},                                     // no room at all
      {3, -50, 0, 0},                                   // a row narrower than nothing
      {2, 1000, 520, 1},                                // two at their step
      {2, 880, 460 * 880.0f / 900, 880.0f / 900},       // two shrunk
      {1, 1000, 520, 1},                                // one alone stays whole where it fits
      {1, 220, 520, 0.5f},                              // and shrinks to the row where it does not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " in " << c.room);
    const SignInRow row = FitSignInRow(c.count, kWidth, c.room, kStep, kGap);
    EXPECT_NEAR(row.step, c.step, 0.01f);
    EXPECT_NEAR(row.fit, c.fit, 0.0001f);
    if (c.count > 1 && c.room > 0) {
      // Apart by at least the gap, shrunk as they are, and the whole row within its room.
      EXPECT_GE(row.step - kWidth * row.fit, kGap * row.fit - 0.01f);
      EXPECT_LE(row.step * static_cast<float>(c.count - 1) + kWidth * row.fit, c.room + 0.01f);
    }
  }
}

// A row without buttons, or with buttons not laid out yet and so of no width, is left at its step and size; the
// slightest width is spread as any other.
TEST(SignInRow, ARowWithoutButtonsOrWidthIsLeftAsItIs) {
  for (const auto& [count, width] : {std::pair<size_t, float>{0, kWidth}, {3, 0}, {3, -1}}) {
    const SignInRow row = FitSignInRow(count, width, 1000, kStep, kGap);
    EXPECT_EQ(row.step, kStep) << count << " of " << width;
    EXPECT_EQ(row.fit, 1) << count << " of " << width;
  }
  EXPECT_NEAR(FitSignInRow(3, 0.5f, 1000, kStep, kGap).step, 499.75f, 0.001f);
}

}  // namespace
}  // namespace coral
