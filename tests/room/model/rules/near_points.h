// Points that the room's rules work out in floats, compared coordinate by coordinate within a tolerance.
#pragma once

#include <gtest/gtest.h>

#include "base/geometry.h"

namespace coral::test {

inline void ExpectNear(Vec3 found, Vec3 expected, float tolerance) {
  EXPECT_NEAR(found.x, expected.x, tolerance);
  EXPECT_NEAR(found.y, expected.y, tolerance);
  EXPECT_NEAR(found.z, expected.z, tolerance);
}

}  // namespace coral::test
