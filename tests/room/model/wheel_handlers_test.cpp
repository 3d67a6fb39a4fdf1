// The room's wheel notices and the world boss's ranking: what the room screen is told, and what the own profile is
// credited.
#include <gtest/gtest.h>

#include <limits>

#include "account/events/rank_events.h"
#include "account/events/site_events.h"
#include "account/game_player.h"
#include "framework/core/message_center.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/wheels.h"
#include "net/protocol/shared_message.h"
#include "room/model/fish_events.h"
#include "room/model/wheel_events.h"
#include "tests/room/model/room_fixture.h"

namespace coral::test {
namespace {

// Listens on the bus for the three wheel events and the ranking event, so a test can feed in a
// server notice and then check which room events came out and what the latest one carried.
class WheelHandlers : public RoomTest {
 public:
  WheelHandlers() {
    // Seat 0 is the own seat here and seat 1 another player's. Seats 2 and 3 stay empty, which the
    // last wheel notice below relies on.
    Seat(0, 1'000'001);
    Seat(1, 42);
    for (const auto event : {msg_type::ROOM_FISH_WHEEL1, msg_type::ROOM_FISH_WHEEL2, msg_type::ROOM_FISH_WHEEL3,
                             msg_type::ROOM_BOSS_RANK_ACK}) {
      Bus().AddListener(event, watcher, [this, event](const Message& message) {
        heard.emplace_back(event);
        // Each event overwrites the one before, so a test has to read its fields before it sends
        // the next notice.
        last = Value(message.Parameters());
      });
    }
  }
  // The listeners capture this fixture and write to its members, so they leave the bus before
  // those members are destroyed.
  ~WheelHandlers() override { Bus().RemoveListeners(watcher); }

  Object watcher;
  std::vector<std::string> heard;
  Value last;
};

TEST_F(WheelHandlers, AWheelOfTheOwnSeatCreditsItsWinOnceAndEverySeatsWheelIsShown) {
  // Wins are checked against this starting balance, so the test holds whatever gold the fixture
  // gives the profile.
  const int64_t gold = outside_->profile->currency;
  Hear<kxproto::CLFRShowWheel1Ntf>({.seat_id = 0, .fish_config_id = 32, .delta = 12'340, .multiple = 1234});
  EXPECT_EQ(outside_->profile->currency, gold + 12'340);
  ASSERT_EQ(heard, (std::vector<std::string>{std::string(msg_type::ROOM_FISH_WHEEL1)}));
  EXPECT_EQ(last["ConfigId"].AsInt(), 32);
  EXPECT_EQ(last["Multiple"].AsInt(), 1234);
  EXPECT_EQ(last["DeltaCurrency"].AsInt64(), 12'340);
  EXPECT_EQ(last["Player"].AsShared<RoomPlayer>(), module_->Playerself());

  // Another seat's wheel credits nothing here; its win is beyond 32 bits and arrives whole.
  Hear<kxproto::CLFRShowWheel2Ntf>(
      {.seat_id = 1, .fish_config_id = 34, .delta = 5'000'000'000, .multiple = 120, .degree = 15'000});
  EXPECT_EQ(outside_->profile->currency, gold + 12'340);
  EXPECT_EQ(last["Degree"].AsInt(), 15'000);
  EXPECT_EQ(last["DeltaCurrency"].AsInt64(), 5'000'000'000);
  Hear<kxproto::CLFRShowWheel3Ntf>(
      {.seat_id = 1, .fish_config_id = 55, .delta = 4'250, .multiple = 425, .gun_value = 10});
  EXPECT_EQ(last["GunValue"].AsInt64(), 10);
  EXPECT_EQ(last["Player"].AsShared<RoomPlayer>(), module_->GetPlayerBySeatId(1));

  // A wheel at an empty seat is nobody's.
  Hear<kxproto::CLFRShowWheel1Ntf>({.seat_id = 3, .delta = 100, .multiple = 10});
  // Three events for four notices: the one at seat 3 raised none.
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(WheelHandlers, TheRankingKeepsItsRowsInOrderWithTheKillersFlag) {
  module_->Load();
  kxproto::CLFRBossRankAck reply{.rank_len = 2, .killer_user_id = 42, .boss_config_id = 2};
  reply.rank_rows = {{.user_id = 1'000'001, .rank_value = 900}, {.user_id = 42, .rank_value = 300}};
  // The rows carry no rank of their own. It comes from their order, so 900 is first and 300
  // second, and the flag goes to the row whose user is the killer, 42.
  Bus().SendMessage(msg_type::NET_BOSS_RANK_ACK, {}, SharedMessage(reply).ToValue());
  ASSERT_EQ(module_->GetBossRankData().size(), 2u);
  EXPECT_EQ(module_->GetBossRankData()[0].rank, 1);
  EXPECT_EQ(module_->GetBossRankData()[0].kill_flag, 0);
  EXPECT_EQ(module_->GetBossRankData()[1].rank, 2);
  EXPECT_EQ(module_->GetBossRankData()[1].kill_flag, 1);
  EXPECT_EQ(module_->GetBossRankData()[1].info->rank_value, 300);
  EXPECT_EQ(module_->GetBossRankConfigId(), 2);

  // A reply without rows replaces the former ranking instead of leaving it standing, and is still
  // announced, hence the count of two below.
  Bus().SendMessage(msg_type::NET_BOSS_RANK_ACK, {},
                    SharedMessage(kxproto::CLFRBossRankAck{.boss_config_id = 3}).ToValue());
  EXPECT_TRUE(module_->GetBossRankData().empty());
  EXPECT_EQ(module_->GetBossRankConfigId(), 3);
  EXPECT_EQ(std::ranges::count(heard, std::string(msg_type::ROOM_BOSS_RANK_ACK)), 2);
  module_->Release();
}

TEST_F(WheelHandlers, TheNextBossCountsDownFromAServerClockAtEitherEnd) {
  module_->Load();
  Bus().SendMessage(
      msg_type::NET_BOSS_NEXT_APPEAR_TIME_ACK, {},
      SharedMessage(kxproto::CLFRBossNextAppearTimeAck{.boss_id = 2, .timestamp = 1'750'000'060}).ToValue());
  // The announced time is in seconds and the countdown in milliseconds: 1'750'000'060 becomes
  // 1'750'000'060'000, a minute past the fixture's clock.
  EXPECT_EQ(module_->GetNextBossTime(), 60'000);
  // A clock past every signed time has passed the announced one; a clock at 0 is long before it.
  time_helper::SetServerTimestamp(std::numeric_limits<uint64_t>::max() - 1'000);
  // Plain unsigned subtraction would wrap round here to 1'750'000'061'001, a boss still to come,
  // so the sign is what matters.
  EXPECT_LT(module_->GetNextBossTime(), 0);
  time_helper::SetServerTimestamp(0);
  EXPECT_EQ(module_->GetNextBossTime(), 1'750'000'060'000);
  module_->Release();
}

}  // namespace
}  // namespace coral::test
