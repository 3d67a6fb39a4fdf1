// The vault's rules at their edges: what may move on each page, what typing and the slider make of an amount, what
// confirming sends and whose name a movement shows.
#include "commerce/vault_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "commerce/commerce_texts.h"
#include "commerce/vault_password.h"

namespace coral::vault_rules {
namespace {

// Follows an amount through the vault: the page sets its limit, typing or the slider picks it
// within that limit, the pending counts show both sides after the move, and confirming reads the
// moved amount back from those counts. Gifts take another path, from typed text and a checked
// receiver to either a refusal or an amount. The remaining tests cover how the log words a
// movement and its party, and the form of a vault password. The inputs are plain values, so the
// order of the tests does not matter.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
// A page that moves nothing; its rows show that pending counts stay put and confirming gives 0.
constexpr int kLogPage = 3;

TEST(VaultRules, AKindCountsItsOwnEntryOrNothing) {
  const std::vector<ItemInfo> items = {ItemInfo::Of(kGoldItem, 500), ItemInfo::Of(kSilverWarheadItem, 3),
                                       ItemInfo::Of(kGoldItem, 9)};
  // Gold is listed twice, with 500 and 9, and the first entry is the answer, not the sum of 509.
  EXPECT_EQ(CountIn(items, kGoldItem), 500);
  EXPECT_EQ(CountIn(items, kSilverWarheadItem), 3);
  EXPECT_EQ(CountIn(items, kGoldenWarheadItem), 0);
  EXPECT_EQ(CountIn({}, kGoldItem), 0);
  EXPECT_EQ(CountIn({ItemInfo::Of({1, 2}, 4)}, {2, 1}), 0);  // id and sub-id both
}

TEST(VaultRules, EachPageMovesBetweenItsTwoSidesUpToWhatItTakesFrom) {
  const Counts counts{.vault = 70, .bag = 1'234};
  EXPECT_EQ(Limit(kStorePage, counts), 1'234);
  EXPECT_EQ(Limit(kFetchPage, counts), 70);
  EXPECT_EQ(Limit(kSendPage, counts), 70);
  const struct {
    int page;
    int64_t amount;
    Counts pending;
  } cases[] = {
      {kStorePage, 200, {270, 1'034}}, {kFetchPage, 7, {63, 1'241}}, {kSendPage, 7, {63, 1'234}},
      {kStorePage, 0, counts},         {kLogPage, 50, counts},       {-1, 50, counts},
      {kStorePage, 1'234, {1'304, 0}}, {kFetchPage, 70, {0, 1'304}}, {kSendPage, 70, {0, 1'234}},
  };
  for (const auto& [page, amount, pending] : cases)
    EXPECT_EQ(Pending(page, counts, amount), pending) << page << " " << amount;
}

TEST(VaultRules, TypingKeepsDigitsWithinTheLimitAndDropsTheDigitThatPassesIt) {
  using enum Typed::Kind;
  const struct {
    std::string_view text;
    int64_t limit;
    Typed::Kind kind;
    int64_t amount;
  } cases[] = {
      {"200", 1'234, Amount, 200},
      {"1234", 1'234, Amount, 1'234},
      {"1235", 1'234, DropLastDigit, 0},
      {"2000", 1'234, DropLastDigit, 0},
      {"", 1'234, Amount, 0},
      {"0", 0, Amount, 0},
      {"1", 0, DropLastDigit, 0},
      {"12a", 1'234, Clear, 0},
      {"-1", 1'234, Clear, 0},
      {" 1", 1'234, Clear, 0},
      {"9223372036854775807", kMost, Amount, kMost},
      {"9223372036854775808", kMost, DropLastDigit, 0},  // past 64 bits
      {"007", 7, Amount, 7},
  };
  for (const auto& [text, limit, kind, amount] : cases) {
    // The two refusals differ in what the field keeps: an amount over the limit loses its last
    // digit, while a character that is no digit clears the text. A number past 64 bits counts as
    // over the limit, although its digits are fine.
    const Typed typed = TypedAmount(text, limit);
    EXPECT_EQ(typed.kind, kind) << text << " within " << limit;
    // The amount has a meaning for this kind alone; the zeros in the other rows only fill the
    // column and are not compared.
    if (kind == Amount) {
      EXPECT_EQ(typed.amount, amount) << text << " within " << limit;
    }
  }
}

TEST(VaultRules, TheSliderMovesInWholePercentsOfTheLimit) {
  const struct {
    float value;
    int64_t limit;
    int64_t amount;
  } cases[] = {
      {0.5f, 7, 3},     {1.0f, 7, 7},         {0.0f, 7, 0},         {0.5f, 0, 0},
      {0.99f, 100, 99}, {0.994f, 1'000, 990}, {1.0f, kMost, kMost}, {0.5f, kMost, kMost / 2},
      {0.01f, 99, 0},   {0.01f, 100, 1},      {0.25f, 1'234, 308},
  };
  for (const auto& [value, limit, amount] : cases)
    EXPECT_EQ(SliderAmount(value, limit), amount) << value << " of " << limit;
  // The way back from an amount to the slider: 3 of 12 is a quarter. With a limit of zero or less
  // the slider rests at 0 instead of dividing.
  EXPECT_FLOAT_EQ(SliderPlace(3, 12), 0.25f);
  EXPECT_FLOAT_EQ(SliderPlace(12, 12), 1.0f);
  EXPECT_FLOAT_EQ(SliderPlace(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(SliderPlace(3, 0), 0.0f);
  EXPECT_FLOAT_EQ(SliderPlace(3, -4), 0.0f);
}

TEST(VaultRules, ConfirmingMovesOnlyWhatTheShownSideGained) {
  const Counts held{.vault = 70, .bag = 100};
  const struct {
    int page;
    Counts shown;
    int64_t moved;
  } cases[] = {
      {kStorePage, {71, 99}, 1},  {kStorePage, {70, 100}, 0}, {kStorePage, {69, 101}, 0}, {kFetchPage, {69, 101}, 1},
      {kFetchPage, {70, 100}, 0}, {kFetchPage, {71, 99}, 0},  {kSendPage, {0, 100}, 0},   {kLogPage, {170, 0}, 0},
  };
  // Storing is measured by what the vault gained and fetching by what the bag gained: 71 shown
  // against 70 held moves 1. A change the other way gives 0 and not a negative amount. The send
  // page gives 0 even with the vault shown empty, because nothing arrived in the bag.
  for (const auto& [page, shown, moved] : cases) EXPECT_EQ(MoveAmount(page, held, shown), moved) << page;
}

TEST(VaultRules, AGiftNeedsAReceiverAndAtLeastTheKindsMinimum) {
  const struct {
    bool checked;
    std::string_view text;
    int64_t min;
    std::optional<std::string> refusal;
    std::optional<int64_t> amount;
  } cases[] = {
      {false, "500", 100, "请先检测用户", std::nullopt},
      {true, "500", 100, std::nullopt, 500},
      {true, "100", 100, std::nullopt, 100},
      {true, "99", 100, "最低赠送额度为100", std::nullopt},
      {true, "0", 100, "最低赠送额度为100", std::nullopt},
      {true, "0", 0, std::nullopt, std::nullopt},  // nothing to give
      {true, "1", 0, std::nullopt, 1},
      {true, "", 100, std::nullopt, std::nullopt},
      {true, "5x", 0, std::nullopt, std::nullopt},
      {false, "", 0, "请先检测用户", std::nullopt},
      {true, "9223372036854775807", kMost, std::nullopt, kMost},
  };
  for (const auto& [checked, text, min, refusal, amount] : cases) {
    // The receiver is checked before the text, so an unchecked one is refused even with an empty
    // field. The minimum itself is allowed: 100 passes and 99 does not. Empty or malformed text
    // gives neither refusal nor amount, and a caller has to treat that as nothing to send.
    const Gift gift = GiftOf(checked, text, min);
    EXPECT_EQ(gift.refusal, refusal) << checked << " " << text << " " << min;
    EXPECT_EQ(gift.amount, amount) << checked << " " << text << " " << min;
  }
}

TEST(VaultRules, TheLogNamesThePlayerForStoresAndFetchesAndTheOtherSideElse) {
  const struct {
    int8_t type;
    bool own;
    std::string_view word;
  } cases[] = {
      {1, true, "<color=#fe51b3>存入</color>"},
      {2, true, "<color=#f5a200>取出</color>"},
      {3, false, "<color=#05ef4b>赠送</color>"},
      {4, false, "<color=#ff0a10>接收</color>"},
      {0, false, ""},
      {5, false, ""},
      {-1, false, ""},
      {std::numeric_limits<int8_t>::min(), false, ""},
  };
  for (const auto& [type, own, word] : cases) {
    // The type is widened to int for the message, as an int8_t would be printed as a character.
    EXPECT_EQ(OwnMovement(type), own) << int{type};
    EXPECT_EQ(MovementWord(type), word) << int{type};
  }
}

TEST(VaultRules, TheLogsPartyIsItsNicknameAsItStandsAndItsIdInTheLogsColour) {
  EXPECT_EQ(PartyText("阿珊", 1000001), "<color=00ffffff>阿珊 (UID：1000001)</color>");
  EXPECT_EQ(PartyText("", -1), "<color=00ffffff> (UID：-1)</color>");
  // The nickname's own brackets have to go through LiteralText so that they are not taken for
  // markup. The expected text calls the same function, so this shows that it is applied, not what
  // it returns.
  EXPECT_EQ(PartyText("a<b>", 7), "<color=00ffffff>" + LiteralText("a<b>") + " (UID：7)</color>");
}

TEST(VaultRules, APasswordIsExactlySixDigits) {
  for (const std::string_view valid : {"123456", "000000", "999999"}) {
    EXPECT_TRUE(vault_password::Valid(valid)) << valid;
    // Accepted without a toast: the complaint is for a refusal only.
    EXPECT_TRUE(vault_password::Accepts(valid, vault_password::kWrongLength)) << valid;
  }
  // The slash and the colon sit right before 0 and right after 9 in ASCII, which catches a range
  // check that is off by one. The full-width digit looks like a 1 but takes several bytes in
  // UTF-8.
  for (const std::string_view invalid : {"12345", "1234567", "", "12345a", " 12345", "12345/", "12345:", "１23456"}) {
    EXPECT_FALSE(vault_password::Valid(invalid)) << invalid;
  }
}

}  // namespace
}  // namespace coral::vault_rules
