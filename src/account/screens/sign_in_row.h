// How the sign-in screen spreads its buttons along their row: at their own step where the row has room for it, closer
// together where it is narrower, and shrunk whole, all alike, where even the narrowest gap leaves them too little room.
#pragma once

#include <cstddef>

namespace coral {

struct SignInRow {
  // Between the buttons' middles.
  float step = 0;
  // Of the buttons' own size: 1 where they fit as they are.
  float fit = 1;
};

// For `count` buttons `width` wide in a row `room` wide, at most `step` apart, and never nearer than `narrowest_gap`
// between their sides but by shrinking.
SignInRow FitSignInRow(size_t count, float width, float room, float step, float narrowest_gap);

}  // namespace coral
