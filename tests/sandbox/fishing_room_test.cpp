// The sandbox's fishing hall and rooms, through bare sockets: the order of what a seat hears, two players at one table,
// shots and hits paid in the replies alone, and the robots and tides that keep a room alive.
#include "sandbox/features/fishing_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "net/protocol/frame.h"
#include "net/protocol/frame_splitter.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"
#include "sandbox/features/fish_stream.h"
#include "sandbox/features/reward_wheels.h"
#include "sandbox/features/world_boss.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

constexpr int32_t kFishingSite = 1;
constexpr int32_t kShallows = 1;
constexpr int32_t kFreeMatch = 4;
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

  // The fish of the player's room that have been born by now.
  std::vector<int32_t> BornFish(const Account& player) {
    std::vector<int32_t> born;
    const auto now = static_cast<uint64_t>(clock_.UnixMs());
    for (const auto& [id, fish] : sandbox_.Get<FishingRoomFeature>().RoomOf(player)->fish) {
      if (fish.info.start_time <= now) born.push_back(id);
    }
    return born;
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
  std::map<int32_t, kxproto::CLFRFishAppearInfo> fish;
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
  // Now and then a penetrating one, which costs nothing when fired.
  const auto piercing = Only<CLFRAcrossShootNtf>(heard);
  EXPECT_FALSE(piercing.empty());
  for (const auto& shot : piercing) EXPECT_TRUE(robot_seats.contains(shot.seat_id));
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

TEST_F(FishingRoom, APenetratingShotIsFreeAndEachFishItFliesThroughIsPaidFor) {
  auto& rooms = sandbox_.Get<FishingRoomFeature>();
  rooms.SetRobotsComing(false);
  Seat(first_, "first");
  Account& shooter = sandbox_.Player();
  const int64_t gun = first_.Ask(CLFRGetReadyReq{}).players.at(0).gun_value;
  Run(first_, 5);
  const std::vector<int32_t> born = BornFish(shooter);
  ASSERT_GE(born.size(), 3u);
  // The clock stands still from here, so the other seat hears nothing but the shots and hits.
  BareClient second(sandbox_);
  Seat(second, "second");
  second.Ask(CLFRGetReadyReq{});
  first_.Next<CLFRPlayerJoinNtf>();

  const auto shot = first_.Ask(CLFRAcrossShootReq{.angle = 60});
  ASSERT_EQ(shot.errcode, 0);
  EXPECT_EQ(shooter.gold, kStartingGold);
  const auto fired = second.Next<CLFRAcrossShootNtf>();
  EXPECT_EQ(fired.bullet_id, shot.bullet_id);
  EXPECT_EQ(fired.angle, 60);

  int64_t gold = kStartingGold;
  for (const int32_t fish : born) {
    // A fish that a functional one took along is no longer there, and its hit costs nothing.
    const bool there = rooms.RoomOf(shooter)->fish.contains(fish);
    const auto hit = first_.Ask(CLFRAcrossHitReq{.bullet_id = shot.bullet_id, .fish_id = fish});
    ASSERT_EQ(hit.errcode, 0);
    EXPECT_EQ(hit.currency_delta, there ? -gun : 0);
    EXPECT_EQ(hit.energy_delta, there ? gun : 0);
    gold += hit.currency_delta + hit.win_currency;
    if (!there) continue;
    const auto told = second.Next<CLFRAcrossHitNtf>();
    EXPECT_EQ(told.fish_id, fish);
    EXPECT_EQ(told.currency_delta, -gun);
    EXPECT_EQ(told.is_boom, hit.is_boom);
    EXPECT_EQ(told.win_currency, hit.win_currency);
    EXPECT_EQ(told.related_fish_array, hit.related_fish_array);
  }
  EXPECT_EQ(shooter.gold, gold);
  EXPECT_LT(gold, kStartingGold + gun * 1'000) << "a sane sum";
  // It is no normal bullet; once it has had the time to leave the screen it is gone.
  EXPECT_EQ(first_.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = born.back()}).errcode, 2);
  Run(first_, 4);
  EXPECT_EQ(first_.Ask(CLFRAcrossHitReq{.bullet_id = shot.bullet_id, .fish_id = born.back()}).errcode, 2);
  EXPECT_EQ(shooter.gold, gold);
}

// The gold moves by what each frame says as the frame goes out, so that a seat that applies every frame always holds
// what the server held: a wheel's win joins the gold with the wheel's notice, not with the catch's reply before it.
TEST_F(FishingRoom, AWheelsWinJoinsTheGoldWithTheWheelsNoticeNotWithTheCatch) {
  struct Case {
    int32_t fish;
    bool penetrating;
  };
  for (const Case& wheel : {Case{RewardWheelsFeature::kSlotFish, true}, Case{RewardWheelsFeature::kTurntableFish, true},
                            Case{RewardWheelsFeature::kHornBoss, true}, Case{RewardWheelsFeature::kSlotFish, false}}) {
    SCOPED_TRACE(testing::Message() << "fish " << wheel.fish << (wheel.penetrating ? ", penetrating" : ", normal"));
    auto& rooms = sandbox_.Get<FishingRoomFeature>();
    auto& wheels = sandbox_.Get<RewardWheelsFeature>();
    rooms.SetRobotsComing(false);
    wheels.SetComing(false);
    BareClient client(sandbox_);
    Seat(client, "wheel " + std::to_string(wheel.fish) + (wheel.penetrating ? " across" : ""));
    Account& player = sandbox_.Player();
    client.Ask(CLFRGetReadyReq{});
    // What the player held as each frame went out, by the frame's message.
    std::vector<std::pair<std::string, int64_t>> sent;
    FrameSplitter splitter;
    sandbox_.GetGate().WatchSends([&](const Session&, std::span<const uint8_t> bytes) {
      splitter.Append(bytes);
      while (const auto frame = splitter.Next()) {
        sent.emplace_back(DecodeFrame({frame->begin(), frame->end()}).Type().Name(), player.gold);
      }
    });
    const int64_t before = player.gold;
    rooms.SetSureCatch(wheel.fish);
    wheels.FixNext(wheel.fish, {.multiple = 20, .degree = 10'000});
    const int32_t fish = wheels.Summon(player, wheel.fish);
    // It is born a moment later.
    Run(client, 1);
    int64_t replied = 0;
    if (wheel.penetrating) {
      const auto shot = client.Ask(CLFRAcrossShootReq{.angle = 90});
      const auto hit = client.Ask(CLFRAcrossHitReq{.bullet_id = shot.bullet_id, .fish_id = fish});
      ASSERT_EQ(hit.is_boom, 1);
      EXPECT_EQ(hit.win_currency, 0) << "the wheel pays";
      replied = hit.currency_delta + hit.win_currency;
    } else {
      const auto shot = client.Ask(CLFRShootReq{.angle = 90});
      const auto hit = client.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = fish});
      ASSERT_EQ(hit.is_boom, 1);
      EXPECT_EQ(hit.currency_delta, 0) << "the wheel pays";
      replied = shot.currency_delta + hit.currency_delta;
    }
    Run(client, 1);
    sandbox_.GetGate().WatchSends({});
    rooms.SetSureCatch(0);

    const auto reply = std::ranges::find_if(sent, [](const auto& one) { return one.first.ends_with("HitAck"); });
    ASSERT_NE(reply, sent.end());
    EXPECT_EQ(reply->second, before + replied) << "as the catch's reply went out";
    const auto notice =
        std::ranges::find_if(sent, [](const auto& one) { return one.first.starts_with("CLFRShowWheel"); });
    ASSERT_NE(notice, sent.end());
    EXPECT_GT(player.gold, before + replied) << "the wheel wins something";
    EXPECT_EQ(notice->second, player.gold) << "as the wheel's notice went out";
  }
}

// The leave dialog's "gained in this stay": what the catches earned since the player sat down in this room, not before,
// whether the player comes back to a table that others kept or goes on to a match.
TEST_F(FishingRoom, TheIntegralGainedCountsFromTheStaysEntryOnly) {
  auto& rooms = sandbox_.Get<FishingRoomFeature>();
  rooms.SetRobotsComing(false);
  sandbox_.Get<RewardWheelsFeature>().SetComing(false);
  Seat(first_, "first");
  Account& player = sandbox_.Player();
  const int64_t at_entry = player.integral;
  first_.Ask(CLFRGetReadyReq{});
  // Another player keeps the table open while the first one steps out.
  BareClient second(sandbox_);
  Seat(second, "second");
  second.Ask(CLFRGetReadyReq{});
  Run(first_, 3);
  const std::vector<int32_t> born = BornFish(player);
  ASSERT_FALSE(born.empty());
  rooms.SetSureCatch(rooms.RoomOf(player)->fish.at(born.front()).info.config_id);
  const auto shot = first_.Ask(CLFRShootReq{.angle = 90});
  ASSERT_EQ(first_.Ask(CLFRHitReq{.bullet_id = shot.bullet_id, .fish_id = born.front()}).is_boom, 1);
  rooms.SetSureCatch(0);
  ASSERT_GT(player.integral, at_entry);
  EXPECT_EQ(first_.Ask(CLFRIntegralGainQueryReq{}).gain_integral, player.integral - at_entry);

  struct Case {
    const char* stay;
    int32_t config_id;
    int32_t room_id;
  };
  for (const Case& next : {Case{"back at the same table", kShallows, 1}, Case{"a free match", kFreeMatch, -1}}) {
    SCOPED_TRACE(next.stay);
    ASSERT_EQ(first_.Ask(CLFRExitGameReq{}).errcode, 0);
    // The table goes once nobody is left at it.
    if (next.config_id != kShallows) second.Ask(CLFRExitGameReq{});
    Run(first_, 1);
    const auto entry = first_.Ask(CLFREnterGameWithPasswordReq{
        .config_id = next.config_id, .room_id = next.room_id, .seat_id = -1, .password = -1});
    ASSERT_EQ(entry.errcode, 0);
    first_.Ask(CLFRGetReadyReq{});
    Run(first_, 1);
    EXPECT_EQ(first_.Ask(CLFRIntegralGainQueryReq{}).gain_integral, 0);
  }
}

// A freeze stops every fish of the room on every seat's screen, and the room keeps each of them as much longer: one
// whose path would have ended meanwhile is still there to be hit.
TEST_F(FishingRoom, AFreezeStopsEveryFishForItsTimeAndTheRoomKeepsThemAsMuchLonger) {
  auto& rooms = sandbox_.Get<FishingRoomFeature>();
  rooms.SetRobotsComing(false);
  Seat(first_, "first");
  Account& player = sandbox_.Player();
  first_.Ask(CLFRGetReadyReq{});
  BareClient second(sandbox_);
  Seat(second, "second");
  second.Ask(CLFRGetReadyReq{});
  Run(first_, 3);
  const auto& fish = rooms.RoomOf(player)->fish;
  ASSERT_FALSE(fish.empty());
  // The fish whose path ends first, frozen halfway through a freeze's time before that end.
  const auto soonest =
      std::ranges::min_element(fish, {}, [](const auto& entry) { return entry.second.info.stop_time; });
  const int32_t soonest_id = soonest->first;
  const auto path_end = static_cast<int64_t>(soonest->second.info.stop_time);
  constexpr int64_t kFreezeMs = 10'000;
  Run(first_, static_cast<double>(std::max<int64_t>(0, path_end - clock_.UnixMs() - kFreezeMs / 2)) / 1000);
  while (second.TryNext()) {
  }
  ASSERT_TRUE(fish.contains(soonest_id));
  std::set<int32_t> swimming;
  for (const auto& [id, one] : fish) swimming.insert(id);

  player.items[kFrozenItem] = 1;
  first_.Send(CLPFItemUseReq{.item = {.item_id = kFrozenItem.id, .item_sub_id = kFrozenItem.sub_id, .item_count = 1}});
  const auto now = static_cast<uint64_t>(clock_.UnixMs());
  for (BareClient* seat : {&first_, &second}) {
    const auto heard = Run(*seat, 0.1);
    if (seat == &first_) {
      ASSERT_EQ(Only<CLPFItemUseAck>(heard).size(), 1u);
    }
    std::set<int32_t> stopped;
    for (const auto& notice : Only<CLFRFishTimeRateChangeNtf>(heard)) {
      stopped.insert(notice.fish_id);
      EXPECT_EQ(notice.rate.rate, 0);
      EXPECT_EQ(notice.rate.reason, 1);
      EXPECT_EQ(notice.rate.duration, static_cast<uint64_t>(kFreezeMs));
      EXPECT_NEAR(static_cast<double>(notice.rate.time), static_cast<double>(now), 100);
    }
    EXPECT_TRUE(std::ranges::includes(stopped, swimming)) << "every fish in the sea stops";
  }
  Run(first_, static_cast<double>(path_end - clock_.UnixMs()) / 1000 + 1);
  EXPECT_TRUE(fish.contains(soonest_id)) << "its path's end has passed, but not its frozen time";
  Run(first_, static_cast<double>(kFreezeMs) / 1000);
  EXPECT_FALSE(fish.contains(soonest_id));
}

// The client that reports the robots' hits sees a robot's penetrating bullet pay at each fish, and fly on.
TEST_F(FishingRoom, ARobotsPenetratingBulletIsPaidAtEachFishItIsReportedToTouch) {
  Seat(first_, "first");
  Account& player = sandbox_.Player();
  first_.Ask(CLFRGetReadyReq{});
  // The table's robots may sit there from the start: the sea fills first, so that a shot has fish to fly through.
  Run(first_, 10);
  std::optional<CLFRAcrossShootNtf> shot;
  for (int i = 0; i < 600 && !shot; ++i) {
    for (const auto& heard : Only<CLFRAcrossShootNtf>(Run(first_, kTick))) shot = heard;
  }
  ASSERT_TRUE(shot.has_value()) << "a robot fires a penetrating shot within a minute";
  const auto& robot_seat = sandbox_.Get<FishingRoomFeature>().RoomOf(player)->seats[shot->seat_id];
  ASSERT_TRUE(robot_seat.robot.has_value());
  const int64_t gold = robot_seat.robot->gold;
  // The clock stands still now; the fish are born ones, and no other robot shot comes between.
  int touches = 0;
  int64_t net = 0;
  for (const int32_t fish : BornFish(player)) {
    if (touches == 2) break;
    if (!sandbox_.Get<FishingRoomFeature>().RoomOf(player)->fish.contains(fish)) continue;
    first_.Send(CLFRRobotHitRpt{.bullet_id = shot->bullet_id, .fish_id = fish});
    const auto told = first_.Next<CLFRAcrossHitNtf>();
    EXPECT_EQ(told.seat_id, shot->seat_id);
    EXPECT_EQ(told.fish_id, fish);
    EXPECT_EQ(told.currency_delta, -robot_seat.gun_value);
    net += told.currency_delta + told.win_currency;
    ++touches;
  }
  EXPECT_EQ(touches, 2);
  EXPECT_EQ(robot_seat.robot->gold, gold + net);
}

TEST_F(FishingRoom, APenetratingBulletPaysForEachTouchOfTheBossAndNothingWithoutGold) {
  sandbox_.Get<FishingRoomFeature>().SetRobotsComing(false);
  Seat(first_, "first");
  Account& player = sandbox_.Player();
  const int64_t gun = first_.Ask(CLFRGetReadyReq{}).players.at(0).gun_value;
  const auto shot = first_.Ask(CLFRAcrossShootReq{.angle = 90});
  EXPECT_EQ(first_.Ask(CLFRAcrossBossHitReq{.bullet_id = shot.bullet_id}).errcode, 3) << "no boss yet";
  auto& bosses = sandbox_.Get<WorldBossFeature>();
  bosses.Summon(player, 1);
  ASSERT_NE(bosses.BossOf(player), nullptr);
  const int64_t blood = bosses.BossOf(player)->blood_left;

  int64_t gold = kStartingGold;
  for (int i = 0; i < 3; ++i) {
    const auto hit = first_.Ask(CLFRAcrossBossHitReq{.bullet_id = shot.bullet_id});
    ASSERT_EQ(hit.errcode, 0) << "the bullet stays for its next touch";
    EXPECT_EQ(hit.currency_delta, -gun);
    gold += hit.currency_delta + hit.win_currency;
  }
  EXPECT_EQ(player.gold, gold);
  EXPECT_EQ(bosses.BossOf(player)->blood_left, blood - 3 * gun);
  EXPECT_EQ(first_.Ask(CLFRBossHitReq{.bullet_id = shot.bullet_id}).errcode, 2) << "it is no normal bullet";

  // With too little gold no touch is paid for, of the boss or of a fish.
  sandbox_.GetLedger().Set(player, kGoldItem, gun - 1);
  EXPECT_EQ(first_.Ask(CLFRAcrossBossHitReq{.bullet_id = shot.bullet_id}).errcode, 4);
  Run(first_, 2);
  ASSERT_FALSE(BornFish(player).empty());
  const auto free_shot = first_.Ask(CLFRAcrossShootReq{.angle = 90});
  ASSERT_EQ(free_shot.errcode, 0) << "firing it costs nothing";
  EXPECT_EQ(first_.Ask(CLFRAcrossHitReq{.bullet_id = free_shot.bullet_id, .fish_id = BornFish(player).front()}).errcode,
            4);
  EXPECT_EQ(player.gold, gun - 1);
}

TEST_F(FishingRoom, PaidShotsChargeTheLaserAndItsBeamKillsWhatItCrossesOnce) {
  sandbox_.Get<FishingRoomFeature>().SetRobotsComing(false);
  sandbox_.Get<RewardWheelsFeature>().SetComing(false);
  Seat(first_, "first");
  Account& player = sandbox_.Player();
  const auto snapshot = first_.Ask(CLFRGetReadyReq{});
  EXPECT_EQ(snapshot.energy, 0);
  const int64_t gun = snapshot.players.at(0).gun_value;
  const int64_t price = gun * sandbox_.Tables().Get<TFishGlobal>().GetRow(1)->EnergyCostDegreeForShoot;
  ASSERT_GT(price, gun);

  EXPECT_EQ(first_.Ask(CLFRShootReq{.angle = 90}).energy_delta, gun);
  EXPECT_EQ(first_.Ask(CLFREnergyStoreReq{}).errcode, 2) << "one shot's charge is not enough";
  EXPECT_EQ(first_.Ask(CLFREnergyShootReq{.angle = 90}).errcode, 2) << "nothing stored";
  player.State<LaserCharge>().energy = price + gun;
  EXPECT_EQ(first_.Ask(CLFRGetReadyReq{}).energy, price + gun);
  EXPECT_EQ(first_.Ask(CLFREnergyStoreReq{}).energy_delta, -price);
  EXPECT_EQ(first_.Ask(CLFREnergyStoreReq{}).errcode, 3) << "one at a time";
  EXPECT_EQ(player.State<LaserCharge>().energy, gun);

  Run(first_, 5);
  std::vector<int32_t> crossed = BornFish(player);
  ASSERT_GE(crossed.size(), 2u);
  const std::vector<int32_t> born = crossed;
  crossed.push_back(born.front());
  crossed.push_back(999'999);
  const int64_t before = player.gold;
  const auto beam = first_.Ask(CLFREnergyShootReq{
      .angle = 80, .related_fish_len = static_cast<int8_t>(crossed.size()), .related_fish_array = crossed});
  ASSERT_EQ(beam.errcode, 0);
  std::multiset<int32_t> killed;
  int64_t won = 0;
  for (const auto& boom : beam.boom_array) {
    killed.insert(boom.fish_id);
    killed.insert(boom.related_fish_array.begin(), boom.related_fish_array.end());
    won += boom.currency_delta;
  }
  for (const int32_t fish : born) EXPECT_EQ(killed.count(fish), 1u) << fish;
  EXPECT_FALSE(killed.contains(999'999));
  EXPECT_GE(won, gun * static_cast<int64_t>(born.size()));
  EXPECT_EQ(player.gold, before + won);
  for (const int32_t fish : born) EXPECT_FALSE(sandbox_.Get<FishingRoomFeature>().RoomOf(player)->fish.contains(fish));
  EXPECT_EQ(first_.Ask(CLFREnergyShootReq{.angle = 90}).errcode, 2) << "the stored shot is spent once";
}

TEST_F(FishingRoom, ALockedRoomTakesOnlyItsPassword) {
  // An empty world, so that the counts are this test's players alone.
  sandbox_.Get<FishingRoomFeature>().SetRobotsComing(false);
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

// The sea always has a bonus fish on its way for the warheads: after the first, no stretch outside the tides passes
// without one swimming.
TEST_F(FishingRoom, ABonusFishIsAlmostAlwaysInTheSea) {
  const auto& kinds = sandbox_.Tables().Get<TFish>();
  const int64_t start = clock_.UnixMs();
  FishStream stream(sandbox_.Tables(), sandbox_.GetRandom(), start);
  std::vector<CLFRFishAppearInfo> bonus;
  int32_t next_id = 1;
  int64_t covered_until = start;
  int64_t longest_gap = 0;
  constexpr int64_t kHalfAnHourMs = 1'800'000;
  for (int64_t now = start; now < start + kHalfAnHourMs; now += 100) {
    stream.TideBegins(now);
    for (const auto& fish : stream.Due(now, next_id)) {
      const auto row = kinds.GetRow(fish.config_id);
      if (row && row->FishType == EnumFishType::Gold) bonus.push_back(fish);
    }
    const auto at = static_cast<uint64_t>(now);
    const bool swimming =
        std::ranges::any_of(bonus, [&](const auto& fish) { return fish.start_time <= at && at < fish.stop_time; });
    if (swimming || stream.InTide(now)) covered_until = now;
    longest_gap = std::max(longest_gap, now - covered_until);
  }
  EXPECT_GE(bonus.size(), static_cast<size_t>(kHalfAnHourMs / FishStream::kBonusEveryMs / 2));
  // The first comes a little after the room opens, with its birth's delay.
  EXPECT_LE(longest_gap, FishStream::kBonusEveryMs + 1'000);
}

// The world's tables have players: the hall counts them, the list shows each table's, one seat always stays free, a
// player who sits down finds them as robots, and the tables change as the minutes pass.
TEST_F(FishingRoom, TheWorldsTablesHavePlayersWhomASeatedPlayerFinds) {
  first_.SignIn("first");
  first_.Ask(CLGTAccessServiceReq{.group_id = kFishingGroup, .action = kJoin});
  first_.Next<CLFMEnterServerNtf>();
  const auto pages = [&] {
    std::vector<int8_t> counts;
    for (int32_t start = 0; start < FishingRoomFeature::kTables; start += 10) {
      const auto page = first_.Ask(
          CLFMRoomUserCountDetailReq{.site_id = 1, .config_id = kShallows, .start_room_id = start, .count = 10});
      counts.insert(counts.end(), page.amount_array.begin(), page.amount_array.end());
    }
    return counts;
  };
  const auto summed = [&](int32_t config_id) {
    for (const auto& info : first_.Ask(CLFMRoomUserCountSummaryReq{.site_id = 1}).info_array) {
      if (info.config_id == config_id) return info.total_count;
    }
    return -1;
  };
  const std::vector<int8_t> before = pages();
  ASSERT_EQ(before.size(), static_cast<size_t>(FishingRoomFeature::kTables));
  int32_t total = 0;
  for (const int8_t count : before) {
    EXPECT_GE(count, 0);
    EXPECT_LT(count, FishingRoomFeature::kSeats);
    total += count;
  }
  EXPECT_GT(total, FishingRoomFeature::kTables / 2);
  EXPECT_EQ(summed(kShallows), total);
  // The matches keep no tables of the list.
  EXPECT_EQ(summed(4), 0);
  EXPECT_EQ(summed(5), 0);

  // The first table of the list is a table like the others.
  const auto busy = std::ranges::find_if(before, [](int8_t count) { return count > 0; });
  ASSERT_NE(busy, before.end());
  const auto table = static_cast<int32_t>(busy - before.begin());
  first_.Ask(CLFMEnterSiteReq{.site_id = kFishingSite});
  const auto entry =
      first_.Ask(CLFREnterGameWithPasswordReq{.config_id = kShallows, .room_id = table, .seat_id = -1, .password = -1});
  ASSERT_EQ(entry.errcode, 0);
  EXPECT_EQ(entry.room_id, table);
  const auto snapshot = first_.Ask(CLFRGetReadyReq{});
  EXPECT_EQ(snapshot.players.size(), static_cast<size_t>(*busy) + 1);
  for (const auto& player : snapshot.players) {
    EXPECT_TRUE(player.user_id == sandbox_.Player().user_id || player.user_id < kRobotIdsBelow);
  }
  EXPECT_EQ(pages()[static_cast<size_t>(table)], *busy + 1);

  // Players come and go at the other tables.
  clock_.Advance(300);
  sandbox_.Poll();
  const std::vector<int8_t> later = pages();
  size_t changed = 0;
  for (size_t i = 0; i < later.size(); ++i) changed += i != static_cast<size_t>(table) && later[i] != before[i];
  EXPECT_GT(changed, 5u);
}

}  // namespace
}  // namespace coral::sandbox
