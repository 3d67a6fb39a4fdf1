// The price and count texts that the commerce screens share.
#include "commerce/commerce_texts.h"

#include <gtest/gtest.h>

#include "commerce/shop_rules.h"

namespace coral {
namespace {

// RMB is stored in hundredths and shows decimals only when there are some: 600 is "6", 650 is
// "6.50". Score is divided by 10'000 and the rest is dropped, so 55'000 still reads "5". Gold from
// 10'000 up is shown in 万.
TEST(CommerceTexts, PricesReadAsTheirBlocksShowThem) {
  const struct {
    EnumCostType type;
    int64_t price;
    const char* shown;
  } cases[] = {
      {EnumCostType::RMB, 600, "6"},       {EnumCostType::RMB, 650, "6.50"},       {EnumCostType::RMB, 1, "0.01"},
      {EnumCostType::Score, 50'000, "5"},  {EnumCostType::Score, 55'000, "5"},     {EnumCostType::Diamond, 18, "18"},
      {EnumCostType::Gold, 20'000, "2万"}, {EnumCostType::Gold, 12'345, "1.23万"},
  };
  for (const auto& [type, price, shown] : cases) EXPECT_EQ(shop_rules::PriceText(type, price), shown) << price;
}

// One above the largest value is refused, not wrapped or capped. Signs, spaces and the full-width
// digit are refused too.
TEST(CommerceTexts, ACountIsDigitsWithinSixtyFourBits) {
  EXPECT_EQ(ParseCount("0"), 0);
  EXPECT_EQ(ParseCount("9223372036854775807"), INT64_MAX);
  for (const char* refused : {"", "9223372036854775808", "-1", "+1", " 1", "1.5", "1e3", "１"}) {
    EXPECT_EQ(ParseCount(refused), std::nullopt) << refused;
  }
}

// A word joiner after each "<" keeps a name from opening or closing a tag, while the words look
// the same.
TEST(CommerceTexts, AnotherPlayersWordsAreNeverMarkup) {
  const std::string literal = LiteralText("<color=#ff0000>阿珊</color><b>");
  EXPECT_EQ(literal.find("<color"), std::string::npos);
  EXPECT_EQ(literal.find("</color"), std::string::npos);
  std::string shown = literal;
  // Takes the joiners out again to show that nothing else was changed. U+2060 is three bytes in
  // UTF-8, hence the 3.
  for (size_t at; (at = shown.find("\u2060")) != std::string::npos;) shown.erase(at, 3);
  EXPECT_EQ(shown, "<color=#ff0000>阿珊</color><b>");
  // Only a "<" takes the joiner: other words stand as they are.
  EXPECT_EQ(LiteralText("阿珊 > 1"), "阿珊 > 1");
  EXPECT_EQ(LiteralText("a<b"), "a<\u2060b");
  EXPECT_EQ(LiteralText("阿珊>1"), "阿珊>1");
}

}  // namespace
}  // namespace coral
