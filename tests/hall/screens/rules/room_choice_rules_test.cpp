// The rules of the ways into a room at their edges: who may enter a room type, whom the switch keeps out of the games
// and which room quick play takes, the room type a button stands for, a page's rooms, marks and seats, the refresh
// and the keypad.
#include "hall/screens/room_choice_rules.h"

#include <gtest/gtest.h>

#include <limits>

#include "content/tables/room_tables.h"
#include "hall/entry/room_entry.h"

namespace coral::room_choice_rules {
namespace {

// Stands for a player without limits, so a refusal in such a case must come from the room's type
// or from the list being empty.
constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// A type left out arrives as the enum's zero value and becomes Common, so most tests need not name
// it. Passing the zero value on purpose gives Common as well.
std::shared_ptr<TFishRoom> Room(int32_t id, int64_t unlock, int64_t gold, EnumFishingRoomType type = {}) {
  auto room = std::make_shared<TFishRoom>();
  room->Id = id;
  room->Type = type == EnumFishingRoomType{} ? EnumFishingRoomType::Common : type;
  room->Unlock = unlock;
  room->LimitMinCurrency = gold;
  return room;
}

// Both bounds are inclusive: gun value 50 with 10,000 gold enters, and one less of either is
// refused.
TEST(RoomChoiceRules, ARoomTypeTakesExactlyItsGunValueAndItsGold) {
  const auto room = Room(1, 50, 10'000);
  const struct {
    int64_t gun;
    int64_t gold;
    std::optional<std::string> refusal;
  } cases[] = {
      {50, 10'000, std::nullopt},
      {51, 10'001, std::nullopt},
      {49, 10'000, "至少解锁50倍炮台才可进入游戏！"},
      {50, 9'999, "金币不足"},
      {49, 9'999, "至少解锁50倍炮台才可进入游戏！"},  // the gun is asked about first
      {0, 0, "至少解锁50倍炮台才可进入游戏！"},
      {kMost, kMost, std::nullopt},
  };
  for (const auto& [gun, gold, refusal] : cases) {
    EXPECT_EQ(room_entry::Refusal(*room, gun, gold), refusal) << gun << " " << gold;
    // The lock looks at the gun alone. At gun 50 with 9,999 gold the room is refused but not
    // locked.
    EXPECT_EQ(room_entry::GunLocked(*room, gun), gun < 50) << gun;
  }
  // The unlock value is written into the message as plain digits, without grouping or shortening
  // to ten thousands.
  EXPECT_EQ(room_entry::Refusal(*Room(1, 123'456'789, 0), 0, 0), "至少解锁123456789倍炮台才可进入游戏！");
  EXPECT_FALSE(room_entry::Refusal(*Room(1, 0, 0), 0, 0));
}

// Two conditions must meet: the switch is exactly 1 and the player is a businessman. A switch of 2
// or -1 keeps nobody out.
TEST(RoomChoiceRules, OnlyASwitchOfOneKeepsBusinessmenOutOfTheGames) {
  const struct {
    int32_t switch_value;
    bool businessman;
    bool kept_out;
  } cases[] = {{1, true, true},   {0, true, false},  {2, true, false},
               {-1, true, false}, {1, false, false}, {0, false, false}};
  for (const auto& [switch_value, businessman, kept_out] : cases) {
    EXPECT_EQ(room_entry::KeptOut(switch_value, businessman), kept_out) << switch_value << " " << businessman;
  }
}

// Room 4 comes last and asks almost nothing, so it would win most cases if its type were not
// skipped. With gun 500 and no gold the answer is room 3 although room 2 is refused for gold, so
// the search must not stop at the first refusal.
TEST(RoomChoiceRules, QuickPlayTakesTheLastOrdinaryRoomThePlayerMayEnter) {
  const std::vector<std::shared_ptr<TFishRoom>> rooms = {
      Room(1, 1, 0),
      Room(2, 50, 1'000),
      Room(3, 500, 0),
      Room(4, 1, 0, EnumFishingRoomType::FreeMatch),
  };
  const struct {
    int64_t gun;
    int64_t gold;
    std::optional<int32_t> room;
  } cases[] = {
      {100, kMost, 2}, {50, 1'000, 2},           {49, 1'000, 1},    {50, 999, 1},
      {500, 0, 3},     {0, kMost, std::nullopt}, {kMost, kMost, 3},
  };
  for (const auto& [gun, gold, room] : cases) {
    const auto best = room_entry::BestOrdinaryRoom(rooms, gun, gold);
    // No room is a null result, so it is turned into an empty optional before the id is compared.
    EXPECT_EQ(best ? std::optional(best->Id) : std::nullopt, room) << gun << " " << gold;
  }
  EXPECT_FALSE(room_entry::BestOrdinaryRoom({}, kMost, kMost));
  // This room has no limits to fail, so only its type can rule it out.
  EXPECT_FALSE(room_entry::BestOrdinaryRoom({Room(4, 0, 0, EnumFishingRoomType::Energy)}, kMost, kMost));
}

// Only the last character is read: "roomBtn14" ends in 4 and gives 6, while "4a" gives nothing.
// Digit 4 maps to id 6 and not to its own value.
TEST(RoomChoiceRules, AButtonStandsForTheRoomTypeOfTheDigitItsNameEndsIn) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"roomBtn1", 1},
      {"roomBtn2", 2},
      {"roomBtn3", 3},
      {"roomBtn4", 6},
      {"roomBtn0", std::nullopt},
      {"roomBtn5", std::nullopt},
      {"roomBtn", std::nullopt},
      {"", std::nullopt},
      {"4a", std::nullopt},
      {"roomBtn14", 6},
  };
  for (const auto& [name, room] : cases) EXPECT_EQ(RoomIdOfButton(name), room) << name;
  // The way back, from a room type's id to its button's place counted from 0. Ids 4 and 5 have no
  // place, so callers must handle an empty result.
  const std::pair<int32_t, std::optional<size_t>> places[] = {
      {1, 0}, {2, 1}, {3, 2}, {6, 3}, {4, std::nullopt}, {5, std::nullopt}, {0, std::nullopt}, {7, std::nullopt},
  };
  for (const auto& [room, place] : places) EXPECT_EQ(PlaceOfRoomId(room), place) << room;
}

// Rooms are numbered from 0 across pages as page times ten plus row, so page 2, row 9 is room 29.
TEST(RoomChoiceRules, APageListsTenRoomsWithTheVipMarkFromTheFifthRow) {
  const struct {
    int page;
    int row;
    int32_t room;
  } cases[] = {{0, 0, 0}, {0, 9, 9}, {1, 0, 10}, {2, 0, 20}, {2, 9, 29}, {4, 9, 49}};
  for (const auto& [page, row, room] : cases) EXPECT_EQ(RoomNumber(page, row), room) << page << " " << row;
  for (int row = 0; row < kRoomsPerPage; ++row) EXPECT_EQ(VipMark(row), row < 4 ? 0 : 3) << row;
  const std::vector<int8_t> counts = {4, 0, 2};
  EXPECT_EQ(EntryOf(counts, 0), 4);
  EXPECT_EQ(EntryOf(counts, 2), 2);
  EXPECT_EQ(EntryOf(counts, 3), 0);  // a short reply leaves the rest empty and open
  // An index below 0 must be caught before it is used, and reads as 0 like one past the end.
  EXPECT_EQ(EntryOf(counts, -1), 0);
  EXPECT_EQ(EntryOf({}, 0), 0);
}

// Lit seats are capped at both ends: 5 players light 4 seats and -1 lights none.
TEST(RoomChoiceRules, ARoomLightsASeatAPlayerAndLocksOnlyWithItsFlag) {
  EXPECT_EQ(SeatsText(4), "(4/4)");
  EXPECT_EQ(SeatsText(0), "(0/4)");
  const struct {
    int players;
    int lit;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 4}, {-1, 0}};
  for (const auto& [players, lit] : cases) {
    int shown = 0;
    for (int seat = 0; seat < kSeats; ++seat) shown += SeatTaken(seat, players) ? 1 : 0;
    EXPECT_EQ(shown, lit) << players;
  }
  // Seats count from 0, so with 4 players seat 3 is the last one taken.
  EXPECT_TRUE(SeatTaken(3, 4));
  EXPECT_FALSE(SeatTaken(4, 4));
  EXPECT_TRUE(HasPassword(1));
  // The flag is widened to int for the message because a stream prints an int8_t as a character.
  for (const int8_t flag : std::initializer_list<int8_t>{0, 2, -1}) EXPECT_FALSE(HasPassword(flag)) << int{flag};
}

// Exactly five seconds is not yet due; the time must go past it.
TEST(RoomChoiceRules, CountsAreAskedForAgainAfterMoreThanFiveSecondsAndBlocksRunDown) {
  EXPECT_FALSE(RefreshDue(0));
  EXPECT_FALSE(RefreshDue(5));
  EXPECT_TRUE(RefreshDue(5.01f));
  EXPECT_TRUE(RefreshDue(60));
  const struct {
    float block;
    float seconds;
    float left;
  } cases[] = {{1, 0.4f, 0.6f}, {1, 1, 0}, {1, 2, 0}, {0, 1, 0}, {0.5f, 0, 0.5f}, {-1, 1, 0}};
  // What is left never goes below 0: a block of 1 after 2 seconds gives 0, and one that starts at
  // -1 is raised to 0.
  for (const auto& [block, seconds, left] : cases) EXPECT_FLOAT_EQ(BlockLeft(block, seconds), left) << block;
}

// Input that does not fit leaves the digits as they were: a seventh digit, or a key value outside
// 0 to 9.
TEST(RoomChoiceRules, TheKeypadTakesSixDigitsAndTheyMakeTheNumber) {
  EXPECT_EQ(AddDigit("", 0), "0");
  EXPECT_EQ(AddDigit("12345", 9), "123459");
  EXPECT_EQ(AddDigit("123456", 7), "123456");
  EXPECT_EQ(AddDigit("12", 10), "12");
  EXPECT_EQ(AddDigit("12", -1), "12");
  // Exactly six digits make a number. Leading zeros count towards the length but vanish from the
  // value, so "000042" gives 42. "000000" is a real password of 0, distinct from the empty result
  // of an unfinished entry.
  const std::pair<std::string_view, std::optional<int32_t>> cases[] = {
      {"123456", 123'456},       {"000042", 42},          {"000000", 0},
      {"999999", 999'999},       {"12345", std::nullopt}, {"", std::nullopt},
      {"1234567", std::nullopt},
  };
  for (const auto& [digits, password] : cases) EXPECT_EQ(PasswordOf(digits), password) << digits;
}

}  // namespace
}  // namespace coral::room_choice_rules
