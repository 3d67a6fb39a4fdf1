#include "base/shared_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coral {
namespace {

TEST(SharedCopies, EqualKeysShareOneCopyWhileItIsHeld) {
  SharedCopies<std::vector<int>, std::string> copies;
  int made = 0;
  const auto make = [&made] {
    ++made;
    return std::string("curve");
  };
  const auto first = copies.Get({1, 2}, make);
  const auto again = copies.Get({1, 2}, make);
  const auto other = copies.Get({2, 1}, make);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_NE(first.get(), other.get());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(*other, "curve");
}

TEST(SharedCopies, ACopyGoesWithItsLastHolderAndIsMadeAgain) {
  SharedCopies<int, std::string> copies;
  int made = 0;
  const auto make = [&made] { return std::to_string(++made); };
  EXPECT_EQ(*copies.Get(1, make), "1");
  // Nobody held the first copy, so it is made again.
  EXPECT_EQ(*copies.Get(1, make), "2");
  // The table drops the gone copies as it grows, and keeps the held ones.
  const auto held = copies.Get(0, make);
  for (int key = 2; key < 100; ++key) copies.Get(key, make);
  EXPECT_LT(copies.Size(), 10U);
  EXPECT_EQ(copies.Get(0, make).get(), held.get());
}

}  // namespace
}  // namespace coral
