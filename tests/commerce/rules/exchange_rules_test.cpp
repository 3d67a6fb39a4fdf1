// The exchange screens' rules at their edges: the cards' steppers and the count that may be used, and the order form.
#include "commerce/exchange_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace coral::exchange_rules {
namespace {

// Only the sign of the step counts: 7 moves 5 to 6. A count already outside the range is not
// pulled back, so 4 of 3 stays 4 on a step up and -1 stays -1 on a step down. The last case
// reaches the largest value without passing it.
TEST(ExchangeRules, TheSteppersStayBetweenNoneAndTheCardsHeld) {
  const struct {
    int64_t count;
    int64_t held;
    int step;
    int64_t stepped;
  } cases[] = {
      {0, 3, 1, 1},
      {2, 3, 1, 3},
      {3, 3, 1, 3},
      {4, 3, 1, 4},
      {0, 0, 1, 0},
      {1, 3, -1, 0},
      {0, 3, -1, 0},
      {-1, 3, -1, -1},
      {2, 3, 0, 2},
      {5, 9, 7, 6},
      {5, 9, -7, 4},
      {std::numeric_limits<int64_t>::max() - 1, std::numeric_limits<int64_t>::max(), 1,
       std::numeric_limits<int64_t>::max()},
  };
  for (const auto& [count, held, step, stepped] : cases) {
    EXPECT_EQ(SteppedCount(count, held, step), stepped) << count << " of " << held << " by " << step;
  }
}

// Leading zeros are allowed, so "007" is 7, but "00" is still zero and refused. A number beyond 64
// bits gives no count.
TEST(ExchangeRules, OnlyAPositiveCountOfDigitsIsUsed) {
  const std::pair<std::string_view, std::optional<int64_t>> cases[] = {
      {"1", 1},
      {"3", 3},
      {"0", std::nullopt},
      {"00", std::nullopt},
      {"", std::nullopt},
      {"-2", std::nullopt},
      {"2x", std::nullopt},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(UsableCount(text), count) << text;
}

// The first failed check gives the refusal, in the order name, phone, repeated phone, then
// comparison: an entirely empty form is told about the name. The phones are compared exactly, so a
// trailing space makes them differ. An empty address is accepted.
TEST(ExchangeRules, AnOrderNeedsANameAndThePhoneTwiceAlikeWithinWhatItCarries) {
  // Texts of exactly the limit, which must pass; one byte more must be refused. The phone grows in
  // both fields at once, otherwise the comparison could refuse it instead of the length.
  const std::string name(kNameBytes, 'n');
  const std::string phone(kPhoneBytes, '1');
  const std::string address(kAddressBytes, 'a');
  const struct {
    std::string name;
    std::string phone;
    std::string again;
    std::string address;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {"阿珊", "13800138000", "13800138000", "海边", std::nullopt},
      {"阿珊", "13800138000", "13800138000", "", std::nullopt},
      {"", "13800138000", "13800138000", "海边", "姓名不能为空"},
      {"", "", "", "", "姓名不能为空"},
      {"阿珊", "", "13800138000", "海边", "手机号码不能为空"},
      {"阿珊", "13800138000", "", "海边", "请再次确认手机号码"},
      {"阿珊", "13800138000", "13800138000 ", "海边", "两次填写的号码不一致"},
      {"阿珊", "13800138000", "13800138001", "海边", "两次填写的号码不一致"},
      {name, phone, phone, address, std::nullopt},
      {name + "n", phone, phone, address, "姓名过长"},
      {name, phone + "1", phone + "1", address, "手机号码过长"},
      {name, phone, phone, address + "a", "地址过长"},
  };
  // These bindings hide the three limit strings above: inside the loop, name, phone and address
  // are those of the case.
  for (const auto& [name, phone, again, address, refusal] : cases) {
    EXPECT_EQ(OrderRefusal(name, phone, again, address), refusal) << name.size() << " " << phone << " " << again;
  }
}

}  // namespace
}  // namespace coral::exchange_rules
