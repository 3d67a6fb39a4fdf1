// The sandbox's fishing hall and rooms, through bare sockets: the order of what a seat hears, two players at one table,
// shots and hits paid in the replies alone, and the robots and tides that keep a room alive.
#include "sandbox/features/fishing_room.h"

#include <gtest/gtest.h>

#include <set>

#include "content/tables/fish_tables.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/shooting.h"
#include "sandbox/features/fish_stream.h"
#include "sandbox/features/reward_wheels.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

constexpr int32_t kFishingSite = 1;
constexpr int32_t kShallows = 1;
constexpr int32_t kJoin = 1;
constexpr int32_t kRobotIdsBelow = 1'000'000;

class FishingRoom : public SandboxTest {
 protected:
  // Signed in, in the fishing group and the site, and seated; the get-ready request is left to the test.
  CLFREnterGameWithPasswordAck Seat(BareClient& client, const std::string& device, int32_t room_id = -1) {
    client.SignIn(device);
    EXPECT_EQ(client.Ask(CLGTAccessServiceReq{.group_id = kFishingGroup, .action = kJoin}).errcode, 0);
    const auto entry_notice = client.Next<CLFMEnterServerNtf>();
    EXPECT_GT(entry_notice.max_gun_value, 0);
    EXPECT_EQ(client.Ask(CLFMEnterSiteReq{.site_id = kFishingSite}).errcode, 0);
    return client.Ask(
        CLFREnterGameWithPasswordReq{.config_id = kShallows, .room_id = room_id, .seat_id = -1, .password = -1});
  }

  // Everything that arrives while the clock runs on, a tenth of a second at a time.
  std::vector<SharedMessage> Run(BareClient& client, double seconds) {
    std::vector<SharedMessage> heard;
    for (double passed = 0; passed < seconds; passed += kTick) {
      clock_.Advance(kTick);
      while (SharedMessage message = client.TryNext()) heard.push_back(message);
    }
    return heard;
  }

  template <class T>
  static std::vector<T> Only(const std::vector<SharedMessage>& heard) {
    std::vector<T> found;
    for (const SharedMessage& message : heard) {
      if (const T* wanted = message.As<T>()) found.push_back(*wanted);
    }
    return found;
  }

  static constexpr double kTick = 0.1;
  BareClient first_{sandbox_};
};

TEST_F(FishingRoom, TheEntryNoticeFollowsTheGroupJoinAndTheRoomWaitsForTheGetReadyReply) {
  const auto entry = Seat(first_, "first");
  ASSERT_EQ(entry.errcode, 0);
  EXPECT_EQ(entry.room_id, 1);
  EXPECT_EQ(entry.time_stamp, static_cast<uint64_t>(clock_.UnixMs()));

  // Fish are born and robots come meanwhile, but none of it reaches a seat that is not ready.
  EXPECT_TRUE(Run(first_, 60).empty());

  const auto snapshot = first_.Ask(CLFRGetReadyReq{});
  ASSERT_EQ(snapshot.errcode, 0);
  // The robots that sat down meanwhile are in it.
  ASSERT_GT(snapshot.players.size(), 1u);
  const auto own = std::ranges::find(snapshot.players, sandbox_.Player().user_id, &CLFRRoomPlayerInfo::user_id);
  ASSERT_NE(own, snapshot.players.end());
  EXPECT_EQ(own->currency, kStartingGold);
  EXPECT_GE(own->gun_value, 10);
  for (const auto& player : snapshot.players) EXPECT_TRUE(&player == &*own || player.user_id < kRobotIdsBelow);
  ASSERT_FALSE(snapshot.fishes.empty());
  for (const auto& fish : snapshot.fishes) EXPECT_GT(fish.stop_time, static_cast<uint64_t>(clock_.UnixMs()));

  EXPECT_FALSE(Only<CLFRFishAppearNtf>(Run(first_, 3)).empty());
}

TEST_F(FishingRoom, TwoPlayersShareATableAndHearEachOtherButNeverThemselves) {
  sandbox_.Get<FishingRoomFeature>().SetRobotsComing(false);
  Seat(first_, "first");
  const auto first_snapshot = first_.Ask(CLFRGetReadyReq{});
  const int32_t first_seat = first_snapshot.players.at(0).seat_id;
  const auto first_gun = first_snapshot.players.at(0).gun_value;
  const int32_t first_id = sandbox_.Player().user_id;

  // The clock stands still, so no fish notice comes between what each step expects.
  BareClient second(sandbox_);
  const auto entry = Seat(second, "second");
  EXPECT_EQ(entry.room_id, 1);
  const int32_t second_id = sandbox_.Player().user_id;
  const auto joined = first_.Next<CLFRPlayerJoinNtf>().player;
  EXPECT_EQ(joined.user_id, second_id);
  EXPECT_NE(joined.seat_id, first_seat);

  const auto snapshot = second.Ask(CLFRGetReadyReq{});
  std::set<int32_t> seated;
  for (const auto& player : snapshot.players) seated.insert(player.user_id);
  EXPECT_EQ(seated, (std::set<int32_t>{first_id, second_id}));

  // A shot is paid in its reply, with no resource notice, and told to the other seat only.
  const auto shot = first_.Ask(CLFRShootReq{.angle = 90});
  ASSERT_EQ(shot.errcode, 0);
  EXPECT_EQ(shot.currency_delta, -first_gun);
  const auto heard = second.Next<CLFRShootNtf>();
  EXPECT_EQ(heard.seat_id, first_seat);
  EXPECT_EQ(heard.bullet_id, shot.bullet_id);
  EXPECT_EQ(heard.angle, 90);

  // A hit on a fish that is not there is a miss; a bullet is spent once.
  const auto miss = first_.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = 999'999});
  EXPECT_EQ(miss.errcode, 0);
  EXPECT_EQ(miss.is_boom, 0);
  EXPECT_EQ(first_.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = 1}).errcode, 2);
  EXPECT_EQ(second.Ask(CLFRHitReq{.bullet_id = heard.bullet_id, .fish_id = 1}).errcode, 2);

  EXPECT_EQ(second.Ask(CLFRExitGameReq{}).errcode, 0);
  EXPECT_EQ(first_.Next<CLFRPlayerLeaveNtf>().seat_id, joined.seat_id);
  EXPECT_EQ(second.Ask(CLFRExitGameReq{}).errcode, 1);
  EXPECT_EQ(second.Ask(CLFMExitSiteReq{.site_id = kFishingSite}).errcode, 0);
  EXPECT_EQ(second.Ask(CLFRGetReadyReq{}).errcode, 1);
}

TEST_F(FishingRoom, CatchesPayTheFishsMultipleAndTheServerKeepsTheSameGold) {
  sandbox_.Get<FishingRoomFeature>().SetRobotsComing(false);
  // A wheel's fish is paid by the wheel's notice, not by the catch.
  sandbox_.Get<RewardWheelsFeature>().SetComing(false);
  Seat(first_, "first");
  const auto snapshot = first_.Ask(CLFRGetReadyReq{});
  const int64_t gun = snapshot.players.at(0).gun_value;
  int64_t gold = kStartingGold;
  int catches = 0;
  int32_t shots = 0;
  // Born fish only, and each hit at the newest that is still there.
  std::map<int32_t, KXPROTO::CLFRFishAppearInfo> fish;
  for (const auto& one : snapshot.fishes) fish[one.fish_id] = one;
  while (shots < 300) {
    for (const auto& notice : Only<CLFRFishAppearNtf>(Run(first_, 0.5)))
      for (const auto& one : notice.fishes) fish[one.fish_id] = one;
    const auto now = static_cast<uint64_t>(clock_.UnixMs());
    std::erase_if(fish, [&](const auto& one) { return one.second.stop_time <= now; });
    const auto target = std::ranges::find_if(fish, [&](const auto& one) { return one.second.start_time <= now; });
    if (target == fish.end()) continue;
    const auto shot = first_.Ask(CLFRShootReq{.angle = 90});
    ++shots;
    gold += shot.currency_delta;
    const auto hit = first_.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = target->first});
    ASSERT_EQ(hit.errcode, 0);
    gold += hit.currency_delta;
    if (hit.is_boom != 1) continue;
    ++catches;
    const int32_t multiple = sandbox_.Tables().Get<TFish>().GetRow(target->second.config_id)->Multiple;
    EXPECT_EQ(hit.currency_delta, gun * multiple);
    fish.erase(target);
  }
  EXPECT_GT(catches, 0);
  EXPECT_LT(catches, shots);
  EXPECT_EQ(sandbox_.Player().gold, gold);
}

TEST_F(FishingRoom, RobotsComeShootAndGoAndATideTurnsTheSea) {
  Seat(first_, "first");
  const auto snapshot = first_.Ask(CLFRGetReadyReq{});
  const int32_t background = snapshot.background_id;
  const auto heard = Run(first_, 400);

  std::set<int32_t> robot_seats;
  for (const auto& join : Only<CLFRPlayerJoinNtf>(heard)) {
    EXPECT_LT(join.player.user_id, kRobotIdsBelow);
    EXPECT_GT(join.player.currency, 0);
    robot_seats.insert(join.player.seat_id);
  }
  EXPECT_FALSE(robot_seats.empty());
  EXPECT_FALSE(robot_seats.contains(snapshot.players.at(0).seat_id));
  const auto shots = Only<CLFRShootNtf>(heard);
  EXPECT_GT(shots.size(), 100u);
  for (const auto& shot : shots) EXPECT_TRUE(robot_seats.contains(shot.seat_id));
  EXPECT_FALSE(Only<CLFRPlayerLeaveNtf>(heard).empty());

  const auto tides = Only<CLFRFishTideStartNtf>(heard);
  ASSERT_FALSE(tides.empty());
  EXPECT_NE(tides[0].background_id, background);
  // Singles and shoals on many paths, and none of the notices' fish has the same id.
  std::set<int32_t> paths;
  std::set<int32_t> ids;
  size_t fish = 0;
  for (const auto& notice : Only<CLFRFishAppearNtf>(heard)) {
    for (const auto& one : notice.fishes) {
      paths.insert(one.path_id);
      ids.insert(one.fish_id);
      ++fish;
    }
  }
  EXPECT_GE(paths.size(), 30u);
  EXPECT_EQ(ids.size(), fish);
  EXPECT_TRUE(Only<CLPFResChangedNtf>(heard).empty());
}

TEST_F(FishingRoom, ALockedRoomTakesOnlyItsPassword) {
  // The shallows take no password; the lost city does, for a player whose gun value reaches it.
  constexpr int32_t kLostCity = 3;
  sandbox_.Player().max_gun_value = 10'000;
  first_.SignIn("first");
  first_.Ask(CLGTAccessServiceReq{.group_id = kFishingGroup, .action = kJoin});
  first_.Next<CLFMEnterServerNtf>();
  first_.Ask(CLFMEnterSiteReq{.site_id = kFishingSite});
  const auto entry = first_.Ask(CLFREnterGameWithPasswordReq{.config_id = kLostCity, .room_id = 5, .password = -1});
  ASSERT_EQ(entry.errcode, 0);
  EXPECT_EQ(entry.room_id, 5);
  EXPECT_EQ(first_.Ask(CLFRSetRoomPasswordReq{.password = 1'234'567}).errcode, 3);
  EXPECT_EQ(first_.Ask(CLFRSetRoomPasswordReq{.password = 12'345}).errcode, 0);

  const auto detail =
      first_.Ask(CLFMRoomUserCountDetailReq{.site_id = 1, .config_id = kLostCity, .start_room_id = 4, .count = 3});
  EXPECT_EQ(detail.amount_array, (std::vector<int8_t>{0, 1, 0}));
  EXPECT_EQ(detail.password_exist, (std::vector<int8_t>{0, 1, 0}));

  sandbox_.Player();
  BareClient second(sandbox_);
  second.SignIn("second");
  sandbox_.Player().max_gun_value = 10'000;
  second.Ask(CLGTAccessServiceReq{.group_id = kFishingGroup, .action = kJoin});
  second.Next<CLFMEnterServerNtf>();
  second.Ask(CLFMEnterSiteReq{.site_id = kFishingSite});
  EXPECT_EQ(second.Ask(CLFREnterGameWithPasswordReq{.config_id = kLostCity, .room_id = 5, .password = 54'321}).errcode,
            6);
  EXPECT_EQ(second.Ask(CLFREnterGameWithPasswordReq{.config_id = kLostCity, .room_id = 5, .password = 12'345}).room_id,
            5);
  // A room chosen for the player is never a locked one.
  EXPECT_EQ(second.Ask(CLFREnterGameWithPasswordReq{.config_id = kLostCity, .room_id = -1, .password = -1}).room_id, 1);
  // Nor one that the gun value does not reach.
  sandbox_.Player().max_gun_value = 10;
  EXPECT_EQ(second.Ask(CLFREnterGameWithPasswordReq{.config_id = kLostCity, .room_id = -1, .password = -1}).errcode, 1);

  const auto summary = second.Ask(CLFMRoomUserCountSummaryReq{.site_id = 1});
  for (const auto& info : summary.info_array) EXPECT_EQ(info.total_count, info.config_id == kLostCity ? 2 : 0);
}

}  // namespace
}  // namespace coral::sandbox
