#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/shooting.h"
#include "room/model/bullet_events.h"
#include "room/model/bullet_helper.h"
#include "room/model/fish_events.h"
#include "room/model/functional_fish.h"
#include "room/model/path_catalog.h"
#include "room/model/room_boss.h"
#include "room/model/room_bullet.h"
#include "room/model/room_fish.h"
#include "room/model/room_player_events.h"
#include "tests/room/model/room_fixture.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

// Counts an event's deliveries while it lives.
struct Counter : Object {
  explicit Counter(std::string_view name) {
    Bus().AddListener(name, *this, [this](const Message&) { ++count; });
  }
  ~Counter() override { Bus().RemoveListeners(*this); }
  int count = 0;
};

TEST_F(RoomTest, AFishSwimsItsPathInFishTimeThroughAFreeze) {
  const uint64_t start = Now() + 1000;
  auto info = Fish(7, 1, start, start + 2000);
  module_->AddFish(info);
  Step(1.0);
  const RoomFishPtr fish = module_->GetFishById(7);
  ASSERT_TRUE(fish);
  EXPECT_FLOAT_EQ(fish->SnapshotInfo().x, -1000);
  // A second later, halfway: the line's midpoint.
  Step(1.0);
  EXPECT_NEAR(fish->SnapshotInfo().x, 0, 0.5);
  const auto heading = [&] {
    const FishSnapshotInfo& snapshot = fish->SnapshotInfo();
    return Quat(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z);
  };
  const Quat swimming = heading();
  ASSERT_NE(swimming, kNoRotation);
  // Frozen for 500 ms from now: it holds, heading as it swam, and its death moves by as much.
  fish->AddTimeRate(Now(), 500, 0, 1);
  Step(0.25);
  EXPECT_NEAR(fish->SnapshotInfo().x, 0, 0.5);
  EXPECT_EQ(fish->SnapshotInfo().time_rate_reason, 1);
  EXPECT_EQ(heading(), swimming);
  EXPECT_NEAR(fish->GetLifePercent(Now()), 0.5, 1e-3);
  EXPECT_EQ(fish->GetRealTimeForDead(), start + 2500);
  Step(0.75);
  EXPECT_NEAR(fish->SnapshotInfo().x, 500, 0.5);
}

// Asked for an earlier time, a fish stays where it had come to; it has no place before its birth or from its death on,
// and its snapshot takes the path's whole pose, a heading of unit length.
TEST_F(RoomTest, AFishNeverGoesBackInItsOwnTimeAndHasNoPlaceOutsideItsLife) {
  const uint64_t start = Now() + 1000;
  module_->AddFish(Fish(7, 1, start, start + 2000));
  Step(1.0);
  const RoomFishPtr fish = module_->GetFishById(7);
  ASSERT_TRUE(fish);
  struct Case {
    uint64_t at;
    std::optional<float> x;
  };
  for (const Case& c :
       {Case{start - 1, -1000.0f}, Case{start + 1000, 0.0f}, Case{start + 500, 0.0f}, Case{start + 1999, 999.0f},
        Case{start + 2000, std::nullopt}, Case{start + 1000, std::nullopt}}) {
    const FishSnapshotInfo* snapshot = fish->UpdateSnapshotInfo(c.at);
    ASSERT_EQ(snapshot != nullptr, c.x.has_value()) << c.at - start;
    if (!snapshot) continue;
    EXPECT_NEAR(snapshot->x, *c.x, 0.5) << c.at - start;
    EXPECT_NEAR(glm::length(Quat(snapshot->q_w, snapshot->q_x, snapshot->q_y, snapshot->q_z)), 1, 1e-5) << c.at - start;
  }
}

// A fish's snapshot names its fish, stands at its share of its life on its path and, in the flat view, faces the way it
// moves: turned from +z along the move with its own x axis kept level. Its pace is the server's (1, no reason) until
// the server changes it, and a freeze reads 0 with its reason. It is born and expires at the real times of its life's
// two ends as its clock moves them, whichever is asked first, and is there from the first of them to before the last.
TEST_F(RoomTest, AFishsSnapshotNamesItFacesItsMoveAndKeepsItsPace) {
  // A catalogue of one path that climbs across all three axes.
  TPathNameHelper::LoadData({TPathName{.Id = 1, .name = "Climb"}});
  TPathWayPointsHelper::LoadData(
      {TPathWayPoints{.Id = 1, .key = "Climb", .points = {{-600, -800, -400}, {600, 800, 400}}}});
  PathCatalog paths;
  const uint64_t born = kStartMs + 1000;
  RoomFish fish(7, 3);
  ASSERT_TRUE(fish.AddPath(1, born, born + 2000, 0, 0, paths, false));
  EXPECT_FALSE(fish.IsExpired(born + 1999));
  EXPECT_TRUE(fish.IsExpired(born + 2000));
  EXPECT_FALSE(fish.IsBorned(born - 1));
  EXPECT_TRUE(fish.IsBorned(born));

  auto pose = [&](uint64_t at) {
    const FishSnapshotInfo* snapshot = fish.UpdateSnapshotInfo(at);
    EXPECT_TRUE(snapshot);
    return snapshot ? *snapshot : FishSnapshotInfo{};
  };
  const FishSnapshotInfo quarter = pose(born + 500);
  const FishSnapshotInfo half = pose(born + 1000);
  EXPECT_EQ(half.fish_id, 7);
  EXPECT_EQ(half.config_id, 3);
  EXPECT_EQ(half.time_rate, 1);
  EXPECT_EQ(half.time_rate_reason, 0);
  EXPECT_NEAR(quarter.x, -300, 0.5);
  EXPECT_NEAR(quarter.y, -400, 0.5);
  EXPECT_NEAR(quarter.z, -200, 0.5);
  const Vec3 move = glm::normalize(Vec3(half.x, half.y, half.z) - Vec3(quarter.x, quarter.y, quarter.z));
  const Quat heading(half.q_w, half.q_x, half.q_y, half.q_z);
  const Vec3 facing = heading * Vec3(0, 0, 1);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(facing[axis], move[axis], 1e-4) << axis;
  EXPECT_NEAR((heading * Vec3(1, 0, 0)).y, 0, 1e-4);

  // Frozen for half a second from the middle of its life: it holds there, and its end moves by as much.
  fish.AddTimeRate(born + 1000, 500, 0, 1);
  EXPECT_FALSE(fish.IsExpired(born + 2499));
  EXPECT_TRUE(fish.IsExpired(born + 2500));
  const FishSnapshotInfo frozen = pose(born + 1200);
  EXPECT_EQ(frozen.time_rate, 0);
  EXPECT_EQ(frozen.time_rate_reason, 1);
  EXPECT_NEAR(frozen.x, half.x, 0.5);
  const FishSnapshotInfo thawed = pose(born + 2000);
  EXPECT_EQ(thawed.time_rate, 1);
  EXPECT_EQ(thawed.time_rate_reason, 0);
  EXPECT_NEAR(thawed.x, 300, 0.5);
}

// The own seat is held by the room's model that seated the player: a table turned for one model is not turned for the
// next, as the next test or the next client makes it, and forgetting a room (entry and exit) keeps it for the next
// room.
TEST_F(RoomTest, TheOwnSeatBelongsToItsRoomModelAndReachesNoOther) {
  Seat(2, kOwnUser);
  Seat(0, 2'000'000);
  ASSERT_TRUE(module_->Seats().IsServerSeatNegative());
  const RoomPlayerPtr across = module_->GetPlayerBySeatId(0);
  EXPECT_EQ(across->GetClientSeat(), 2);

  const auto next = std::make_shared<FishingRoomModule>();
  EXPECT_FALSE(next->Seats().IsServerSeatNegative());
  auto newcomer = std::make_shared<RoomPlayer>();
  newcomer->server_seat = 0;
  next->AddPlayer(newcomer);
  EXPECT_EQ(newcomer->GetClientSeat(), 0);
  EXPECT_EQ(across->GetClientSeat(), 2) << "a player stays on the table of the model that seated it";

  module_->InitData();
  EXPECT_TRUE(module_->Seats().IsServerSeatNegative());
}

TEST_F(RoomTest, FromAFarSeatThePathIsTurned) {
  Seat(3, kOwnUser);
  auto info = Fish(7, 1, Now(), Now() + 2000);
  info.offset_y = 100;
  module_->AddFish(info);
  Step(0.001);
  const RoomFishPtr fish = module_->GetFishById(7);
  ASSERT_TRUE(fish);
  EXPECT_NEAR(fish->SnapshotInfo().x, 1000, 1.5);
  EXPECT_FLOAT_EQ(fish->SnapshotInfo().y, -100);
  EXPECT_EQ(module_->Seats().ConvertServerSeatPositionToClient(0), 2);
  EXPECT_EQ(module_->Seats().ConvertDisplayAngleToServer(45.7f), -135);
  EXPECT_EQ(module_->Playerself()->GetClientSeat(), 1);
}

// Fish on one path share its points only where they are placed alike.
TEST_F(RoomTest, FishOnOnePathPlacedApartKeepTheirOwnPlaces) {
  auto placed = Fish(7, 1, Now(), Now() + 2000);
  module_->AddFish(placed);
  auto lower = Fish(8, 1, Now(), Now() + 2000);
  lower.offset_y = -100;
  module_->AddFish(lower);
  module_->AddFish(Fish(9, 1, Now(), Now() + 2000));
  Step(1.0);
  const RoomFishPtr first = module_->GetFishById(7);
  const RoomFishPtr moved = module_->GetFishById(8);
  const RoomFishPtr same = module_->GetFishById(9);
  ASSERT_TRUE(first && moved && same);
  EXPECT_NEAR(first->SnapshotInfo().x, 0, 0.5);
  EXPECT_FLOAT_EQ(moved->SnapshotInfo().x, first->SnapshotInfo().x);
  EXPECT_FLOAT_EQ(moved->SnapshotInfo().y, first->SnapshotInfo().y - 100);
  EXPECT_FLOAT_EQ(same->SnapshotInfo().y, first->SnapshotInfo().y);
}

TEST_F(RoomTest, AFishOfOnePointStandsStillAndOneWithoutAPathIsSkipped) {
  ExpectError("路径 99");
  module_->AddFish(Fish(1, 99, Now(), Now() + 1000));
  module_->AddFish(Fish(2, 2, Now(), Now() + 1000));
  Step(0.5);
  EXPECT_FALSE(module_->GetFishById(1));
  const RoomFishPtr still = module_->GetFishById(2);
  ASSERT_TRUE(still);
  EXPECT_FLOAT_EQ(still->SnapshotInfo().x, 100);
  EXPECT_FLOAT_EQ(still->SnapshotInfo().y, 50);
}

TEST_F(RoomTest, AFishThatTakesAnIdsPlaceEndsTheOldOneFirst) {
  Counter destroyed(msg_type::ROOM_FISH_DESTROY);
  module_->AddFish(Fish(5, 1, Now(), Now() + 10000));
  Step(0.1);
  module_->AddFish(Fish(5, 1, Now(), Now() + 10000));
  Step(0.1);
  EXPECT_EQ(destroyed.count, 1);
  EXPECT_EQ(module_->RoomFishMap().Values().size(), 1u);
}

// Born out of the order of their ids, replaced and removed: each id finds its own fish and no other.
TEST_F(RoomTest, EachIdFindsItsOwnFishUntilItLeaves) {
  for (const int32_t id : {8, 3, 5, 12, 1}) module_->AddFish(Fish(id, 1, Now(), Now() + 10000));
  Step(0.1);
  const RoomFishPtr old_five = module_->GetFishById(5);
  module_->AddFish(Fish(5, 1, Now(), Now() + 10000));
  Step(0.1);
  const RoomFishPtr five = module_->GetFishById(5);
  ASSERT_TRUE(old_five && five);
  EXPECT_NE(five, old_five);
  // The replaced fish, removed again, takes nothing with it.
  module_->RemoveFish(old_five, FishRemoveReason::Expired);
  module_->RemoveFish(module_->GetFishById(8), FishRemoveReason::Expired);
  for (const int32_t id : {0, 1, 2, 3, 4, 5, 6, 8, 12, 13}) {
    const RoomFish* found = module_->FishById(id);
    const bool listed = id == 1 || id == 3 || id == 5 || id == 12;
    ASSERT_EQ(found != nullptr, listed) << id;
    if (listed) {
      EXPECT_EQ(found->fish_id, id);
    }
    EXPECT_EQ(module_->GetFishById(id).get(), found) << id;
  }
  EXPECT_EQ(module_->FishById(5), five.get());
  EXPECT_EQ(module_->RoomFishMap().Values().size(), 4u);
}

TEST_F(RoomTest, BirthsExpiryAndDepth) {
  Counter created(msg_type::ROOM_FISH_CREATE);
  Counter destroyed(msg_type::ROOM_FISH_DESTROY);
  module_->AddFish(Fish(1, 1, Now() + 100, Now() + 200));
  module_->AddFish(Fish(2, 1, Now() + 50, Now() + 5000, 3));
  Step(0.06);
  EXPECT_EQ(created.count, 1);
  Step(0.2);
  EXPECT_EQ(created.count, 2);
  EXPECT_EQ(destroyed.count, 1);
  // Floor 3 first, then floor 1: -0.49, then -49 + 20 + 10 later.
  module_->AddFish(Fish(3, 1, Now(), Now() + 5000));
  Step(0.01);
  EXPECT_FLOAT_EQ(module_->GetFishById(2)->SnapshotInfo().z, -0.49f);
  EXPECT_FLOAT_EQ(module_->GetFishById(3)->SnapshotInfo().z, -0.29f);
}

// Within a floor the fish of test paths come first, and grow towards their path's far end; a reloaded path table
// that makes a path a test path, or no longer one, lays them out anew.
TEST_F(RoomTest, TestPathsComeFirstAsTheReloadedTablesSay) {
  const auto load_paths = [](const std::string& test_name, const std::string& other_name) {
    TPathNameHelper::LoadData({TPathName{.Id = 4, .name = test_name}, TPathName{.Id = 5, .name = other_name}});
    TPathWayPointsHelper::LoadData(
        {TPathWayPoints{.Id = 1, .key = test_name, .points = {{-1000, 100, 0}, {1000, 100, 0}}},
         TPathWayPoints{.Id = 2, .key = other_name, .points = {{-1000, 200, 0}, {1000, 200, 0}}}});
  };
  load_paths("CeShiA", "B");
  for (const auto& [id, path] : {std::pair{1, 5}, {2, 4}, {3, 4}, {5, 5}}) {
    module_->AddFish(Fish(id, path, Now(), Now() + 10000));
  }
  Step(0.1);
  struct Placed {
    float z;
    float scale;
  };
  const auto placed = [&](int32_t id) {
    const FishSnapshotInfo& snapshot = module_->GetFishById(id)->SnapshotInfo();
    return Placed{snapshot.z, snapshot.scale};
  };
  const auto expect = [&](std::initializer_list<std::tuple<int32_t, float, float>> want) {
    for (const auto& [id, z, scale] : want) {
      EXPECT_FLOAT_EQ(placed(id).z, z) << id;
      EXPECT_FLOAT_EQ(placed(id).scale, scale) << id;
    }
  };
  expect({{2, -0.49f, 1.2f}, {3, -0.39f, 1}, {1, -0.19f, 1}, {5, 0.01f, 1}});
  load_paths("A", "CeShiB");
  Step(0.1);
  expect({{1, -0.49f, 1.2f}, {5, -0.39f, 1}, {2, -0.19f, 1}, {3, 0.01f, 1}});
}

// Within a floor, the fish of one path lie in the order of their depth along it, nearest first, whatever the order of
// their births; the paths follow from the highest id down, and no path is not a test path.
TEST_F(RoomTest, APathsFishLieInTheOrderOfTheirDepthAlongIt) {
  TPathNameHelper::LoadData({TPathName{.Id = 3, .name = "Deep"}});
  TPathWayPointsHelper::LoadData({TPathWayPoints{.Id = 3, .key = "Deep", .points = {{0, 0, -600}, {0, 0, 600}}}});
  // Born in the order of their ids, ten seconds long or a hundred: 10 ms on, 1 and 3 have come 37.2 and 13.2 of the
  // path's 1,200 units, 2 and 4 have come 2.52 and 0.72.
  const struct {
    int32_t id;
    int64_t born;
    uint64_t life;
  } births[] = {{1, -300, 10'000}, {2, -200, 100'000}, {3, -100, 10'000}, {4, -50, 100'000}};
  for (const auto& b : births) module_->AddFish(Fish(b.id, 3, Now() + b.born, Now() + b.born + b.life));
  module_->AddFish(Fish(5, PathCatalog::kNoPath, Now(), Now() + 10000));
  Step(0.01);
  const struct {
    int32_t id;
    float z;
  } cases[] = {{4, -0.49f}, {2, -0.39f}, {3, -0.19f}, {1, 0.01f}, {5, 0.21f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(module_->GetFishById(c.id)->SnapshotInfo().z, c.z) << c.id;
    EXPECT_FLOAT_EQ(module_->GetFishById(c.id)->SnapshotInfo().scale, 1) << c.id;
  }
}

// Each fish of the layout is spaced by its row's radius as the fish table says now: a reloaded table moves the fish
// behind, and a fish whose row has gone takes no room.
TEST_F(RoomTest, TheDepthLayoutReadsTheRadiiOfAReloadedFishTable) {
  // Told in the other order, as the floors go highest first.
  module_->AddFish(Fish(3, 1, Now(), Now() + 5000));
  module_->AddFish(Fish(2, 1, Now(), Now() + 5000, 3));
  const struct {
    std::vector<TFish> rows;
    float behind;
  } cases[] = {
      {{TFish{.Id = 1, .ViewFloor = 1, .Radius = 10}, TFish{.Id = 3, .ViewFloor = 3, .Radius = 20}}, -0.29f},
      {{TFish{.Id = 1, .ViewFloor = 1, .Radius = 10}, TFish{.Id = 3, .ViewFloor = 3, .Radius = 40}}, -0.09f},
      {{TFish{.Id = 1, .ViewFloor = 1, .Radius = 10}}, -0.49f},
  };
  for (const auto& c : cases) {
    TFishHelper::LoadData(c.rows);
    Step(0.01);
    EXPECT_FLOAT_EQ(module_->GetFishById(2)->SnapshotInfo().z, -0.49f) << c.behind;
    EXPECT_FLOAT_EQ(module_->GetFishById(3)->SnapshotInfo().z, c.behind);
  }
}

// A fish is where its path puts it when its birth is told, and a unique boss's birth says when it will die. Once born,
// it is no longer waiting: a catch of its id takes the live fish.
TEST_F(RoomTest, ABornFishIsPlacedBeforeItIsToldAndNoLongerWaits) {
  TFishHelper::LoadData(
      {TFish{.Id = 1, .ViewFloor = 1, .Radius = 10}, TFish{.Id = 4, .TheOne = 1, .ViewFloor = 1, .Radius = 10}});
  Object listener;
  std::vector<std::pair<int32_t, float>> created;
  std::vector<std::tuple<int32_t, int32_t, uint64_t>> horn_bosses;
  Bus().AddListener<FishCreated>(listener, [&](const FishCreated& event) {
    created.emplace_back(event.Fish->fish_id, event.Fish->SnapshotInfo().x);
  });
  Bus().AddListener<HornBossBorn>(listener, [&](const HornBossBorn& event) {
    horn_bosses.emplace_back(event.FishId, event.ConfigId, event.DeathTime);
  });
  const uint64_t born = Now();
  module_->AddFish(Fish(1, 1, born, born + 2000));
  auto grouped = Fish(2, 1, born, born + 4000, 4);
  grouped.is_multiple_group = 1;
  module_->AddFish(grouped);
  // A fish whose row goes with a reloaded table before its birth is no unique boss.
  TFishHelper::LoadData({TFish{.Id = 4, .TheOne = 1, .ViewFloor = 1, .Radius = 10}});
  Step(0.5);
  EXPECT_EQ(created, (std::vector<std::pair<int32_t, float>>{{1, -500}, {2, -750}}));
  EXPECT_EQ(horn_bosses, (std::vector<std::tuple<int32_t, int32_t, uint64_t>>{{2, 4, born + 4000}}));
  EXPECT_FALSE(module_->GetFishById(1)->is_multiple_group);
  EXPECT_TRUE(module_->GetFishById(2)->is_multiple_group);
  std::vector<std::pair<int32_t, FishRemoveReason>> horn_deaths;
  Bus().AddListener<HornBossDead>(
      listener, [&](const HornBossDead& event) { horn_deaths.emplace_back(event.FishId, event.Reason); });
  TFishHelper::LoadData(
      {TFish{.Id = 1, .ViewFloor = 1, .Radius = 10}, TFish{.Id = 4, .TheOne = 1, .ViewFloor = 1, .Radius = 10}});
  module_->AddFish(Fish(3, 1, Now(), Now() + 4000));
  module_->AddFish(Fish(4, 1, Now(), Now() + 4000, 4));
  Step(0.01);
  module_->RemoveFish(module_->GetFishById(3), FishRemoveReason::Expired);
  module_->RemoveFish(module_->GetFishById(4), FishRemoveReason::Expired);
  EXPECT_EQ(horn_deaths, (std::vector<std::pair<int32_t, FishRemoveReason>>{{4, FishRemoveReason::Expired}}));
  Bus().RemoveListeners(listener);

  kxproto::CLFRFishRemoveNtf caught{};
  caught.fish_ids = {1};
  module_->RemoveFish(caught, nullptr);
  EXPECT_FALSE(module_->GetFishById(1));
  EXPECT_TRUE(module_->GetFishById(2));
}

// A caught fish that takes others along leaves, with those of them that live, when its effect's time has run out.
TEST_F(RoomTest, AFunctionalCatchTakesItsFishWhenItsTimeRunsOut) {
  TFishFunctionalEffectHelper::LoadData({TFishFunctionalEffect{.Id = 1, .FunctionalId = 1, .DurationMax = 2}});
  for (const int32_t id : {1, 2}) module_->AddFish(Fish(id, 1, Now(), Now() + 10000));
  Step(0.01);
  module_->RemoveFish(FunctionalFish{.func_fish = module_->GetFishById(1), .related_ids = {2, 9}, .reason = 1});
  Counter gold(msg_type::ROOM_FISH_CREATE_GOLD);
  Step(1.0);
  EXPECT_TRUE(module_->GetFishById(1) && module_->GetFishById(2));
  Step(1.0);
  EXPECT_FALSE(module_->GetFishById(1) || module_->GetFishById(2));
  EXPECT_EQ(gold.count, 1);
}

// Caught together, functional catches each take their fish when their effect's time has run out: the longest for a
// kind without a shortest, otherwise the shortest for each fish taken along, within the shortest and the longest. A
// wheel's catch shows the wheel. The table's time holds, whatever delay the catch came with. Only the caught fish that
// lives is told as one and leaves; a waiting one is dropped and its fish still go, at once.
TEST_F(RoomTest, FunctionalCatchesTakeTheirFishAsTheirEffectsTimesRunOut) {
  TFishFunctionalEffectHelper::LoadData({
      TFishFunctionalEffect{.Id = 1, .FunctionalId = 1, .DurationMax = 2},
      TFishFunctionalEffect{.Id = 2, .FunctionalId = 2, .DurationMin = 1, .DurationMax = 3},
      TFishFunctionalEffect{.Id = 3, .FunctionalId = 3, .DurationMin = 1, .DurationMax = 3},
      TFishFunctionalEffect{.Id = 4, .FunctionalId = 4, .DurationMin = 2, .DurationMax = 1},
  });
  const struct {
    int32_t reason;
    int taken_along;
    bool waiting;
    float seconds;
    EnumFishEffect shown;
  } cases[] = {
      {1, 1, false, 2, EnumFishEffect::Common},   {2, 2, false, 2, EnumFishEffect::Common},
      {3, 5, false, 3, EnumFishEffect::Common},   {4, 2, false, 2, EnumFishEffect::Common},
      {5, 1, false, 0, EnumFishEffect::Roulette}, {1, 1, true, 0, EnumFishEffect::Common},
  };
  struct Kill {
    int32_t caught;
    std::vector<int32_t> along;
  };
  std::vector<Kill> kills;
  int32_t next_id = 1;
  for (const auto& c : cases) {
    Kill kill{.caught = next_id++};
    module_->AddFish(Fish(kill.caught, 1, c.waiting ? Now() + 60'000 : Now(), Now() + 100'000));
    for (int i = 0; i < c.taken_along; ++i) {
      kill.along.push_back(next_id);
      module_->AddFish(Fish(next_id++, 1, Now(), Now() + 100'000));
    }
    kills.push_back(kill);
  }
  Step(0.01);
  Counter told(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH);
  Object listener;
  std::map<int32_t, EnumFishEffect> left;
  std::vector<int32_t> paid;
  Bus().AddListener<FishDestroyed>(
      listener, [&](const FishDestroyed& event) { left.emplace(event.Fish->fish_id, event.ForceWheel); });
  Bus().AddListener<FishCreateGold>(listener,
                                    [&](const FishCreateGold& event) { paid.push_back(event.Fish->fish_id); });
  for (size_t k = 0; k < kills.size(); ++k) {
    std::vector<int32_t> ids = kills[k].along;
    ids.push_back(99);  // one that is not there
    // A caught fish of an id that still waits to be born is not the live fish of that id.
    const RoomFishPtr caught =
        cases[k].waiting ? std::make_shared<RoomFish>(kills[k].caught, 1) : module_->GetFishById(kills[k].caught);
    module_->RemoveFish(
        FunctionalFish{.func_fish = caught, .related_ids = ids, .reason = cases[k].reason, .delay_time = 5});
  }
  EXPECT_EQ(told.count, 5);
  for (float elapsed = 0; elapsed <= 3.5f; elapsed += 0.5f) {
    Step(elapsed == 0 ? 0.0f : 0.5f);
    for (size_t k = 0; k < kills.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "kill " << k << " at " << elapsed);
      const bool gone = elapsed >= cases[k].seconds;
      EXPECT_EQ(module_->GetFishById(kills[k].caught) == nullptr, gone || cases[k].waiting);
      EXPECT_EQ(left.contains(kills[k].caught), gone && !cases[k].waiting);
      if (gone && !cases[k].waiting) {
        EXPECT_EQ(left.at(kills[k].caught), cases[k].shown);
      }
      for (const int32_t along : kills[k].along) {
        EXPECT_EQ(module_->GetFishById(along) == nullptr, gone);
        EXPECT_EQ(std::ranges::count(paid, along), gone ? 1 : 0);
      }
    }
  }
  Step(60);
  EXPECT_FALSE(module_->GetFishById(kills.back().caught));
  Bus().RemoveListeners(listener);
}

// The server's removal takes the live fish it names and drops those still waiting to be born, which then never are;
// it is told when it takes a live one or pays, with a reason of 1 read as 0. An id freed so is a new fish's again.
TEST_F(RoomTest, TheServersRemovalTakesLiveFishAndDropsWaitingOnes) {
  module_->AddFish(Fish(1, 1, Now(), Now() + 100'000));
  module_->AddFish(Fish(2, 1, Now() + 5000, Now() + 100'000));
  module_->AddFish(Fish(3, 1, Now(), Now() + 100'000));
  module_->AddFish(Fish(4, 1, Now(), Now() + 100'000));
  Step(0.01);
  Object listener;
  std::vector<std::tuple<std::vector<int32_t>, int32_t, int64_t>> told;
  Bus().AddListener<FishRemoved>(listener, [&](const FishRemoved& event) {
    std::vector<int32_t> ids;
    for (const auto& fish : event.FishList) ids.push_back(fish->fish_id);
    told.emplace_back(ids, event.Reason, event.Delta);
  });
  const struct {
    std::vector<int32_t> ids;
    int32_t reason;
    int64_t delta;
    std::optional<std::tuple<std::vector<int32_t>, int32_t, int64_t>> told;
  } cases[] = {
      {{2}, 1, 0, std::nullopt},
      {{2}, 1, 50, std::tuple{std::vector<int32_t>{}, 0, 50}},
      {{1}, 1, 0, std::tuple{std::vector<int32_t>{1}, 0, 0}},
      {{3}, 3, 0, std::tuple{std::vector<int32_t>{3}, 3, 0}},
  };
  for (const auto& c : cases) {
    told.clear();
    kxproto::CLFRFishRemoveNtf notice{};
    notice.fish_ids = c.ids;
    notice.reason = c.reason;
    notice.delta = c.delta;
    module_->RemoveFish(notice, nullptr);
    ASSERT_EQ(told.size(), c.told ? 1u : 0u) << c.ids.front();
    if (c.told) {
      EXPECT_EQ(told.front(), *c.told);
    }
  }
  EXPECT_FALSE(module_->GetFishById(1) || module_->GetFishById(3));
  Step(6);
  EXPECT_FALSE(module_->GetFishById(2));
  module_->AddFish(Fish(2, 1, Now(), Now() + 100'000));
  Step(0.01);
  kxproto::CLFRFishRemoveNtf again{};
  again.fish_ids = {2};
  module_->RemoveFish(again, nullptr);
  EXPECT_FALSE(module_->GetFishById(2));
  EXPECT_TRUE(module_->GetFishById(4));
  Bus().RemoveListeners(listener);
}

// A change of pace for a fish still to be born moves its birth, and the fish behind it may then come first.
TEST_F(RoomTest, APaceForAFishStillToBeBornMovesItsBirth) {
  module_->AddFish(Fish(1, 1, Now() + 1000, Now() + 100'000));
  module_->AddFish(Fish(2, 1, Now() + 1200, Now() + 100'000));
  Step(0.01);
  module_->AddTimeRateToNotBornFish(1, Now(), 500, 0, 1);
  module_->AddTimeRateToNotBornFish(9, Now(), 500, 0, 1);
  Step(1.2);
  EXPECT_FALSE(module_->GetFishById(1));
  EXPECT_TRUE(module_->GetFishById(2));
  Step(0.3);
  EXPECT_TRUE(module_->GetFishById(1));
}

// A catch paid in gold owes the seat its gold and adds its points to the seat's at once; one without gold owes the
// points.
TEST_F(RoomTest, ACatchOwesItsSeatTheGoldOrThePoints) {
  Seat(0, kOwnUser);
  const RoomPlayerPtr player = module_->Playerself();
  for (const int32_t id : {1, 2}) module_->AddFish(Fish(id, 1, Now(), Now() + 100'000));
  Step(0.01);
  module_->RemoveFish({.Fish = module_->GetFishById(1), .DeltaGold = 30, .Player = player, .DeltaIntegral = 5},
                      FishRemoveReason::Taken);
  EXPECT_EQ(player->game_integral, 5);
  EXPECT_EQ(module_->OwedTo(*player), (Payout{.gold = 30}));
  module_->RemoveFish({.Fish = module_->GetFishById(2), .Player = player, .DeltaIntegral = 7}, FishRemoveReason::Taken);
  EXPECT_EQ(player->game_integral, 5);
  EXPECT_EQ(module_->OwedTo(*player), (Payout{.gold = 30, .integral = 7}));
}

// Hits made before the shoot reply go out under the reply's id: a fish's by its id, the boss's (any id below 1) as
// the boss's, a piercing bullet's each with its own cache while the gold covers them, and none that it does not. A
// bullet waiting for its reply off the list takes its id too and leaves the wait.
TEST_F(RoomTest, EarlyHitsGoOutUnderTheReplysIdAsTheirKind) {
  Seat(0, kOwnUser);
  Object listener;
  std::vector<std::pair<int32_t, int32_t>> renumbered;
  Bus().AddListener<BulletRenumbered>(listener, [&](const BulletRenumbered& event) {
    renumbered.emplace_back(event.Bullet->BulletId(), event.NewBulletId);
  });
  const struct {
    bool penetrate;
    int64_t gun_value;
    bool listed;
    std::vector<std::string> sent;
  } cases[] = {
      {false, 10, true, {"hit 601 1", "boss 601"}},
      {true, 10, true, {"across 602 1 1", "across boss 602 2"}},
      {true, 20'000, true, {}},
      {false, 10, false, {"hit 604 1", "boss 604"}},
  };
  int32_t id = -1;
  int32_t reply = 601;
  for (const auto& c : cases) {
    SCOPED_TRACE(reply);
    outside_->sent.clear();
    renumbered.clear();
    auto bullet = std::make_shared<RoomBullet>(RoomBullet::Launch{.bullet_id = id,
                                                                  .user_id = kOwnUser,
                                                                  .gun_value = c.gun_value,
                                                                  .start = {960, 0},
                                                                  .angle = 90,
                                                                  .is_penetrate = c.penetrate,
                                                                  .now = Now()});
    if (c.listed) {
      module_->AddBullet(bullet, nullptr);
    } else {
      module_->AddBulletToWaitingList(bullet);
    }
    bullet->waiting_hit_fish_list = {{1, {}}, {0, {}}};
    module_->AcceptNewBulletInfo(bullet, reply, 0);
    EXPECT_EQ(outside_->sent, c.sent);
    EXPECT_EQ(bullet->BulletId(), reply);
    EXPECT_TRUE(bullet->waiting_hit_fish_list.empty());
    using Renumbered = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(renumbered, (c.listed ? Renumbered{{id, reply}} : Renumbered{}));
    EXPECT_EQ(module_->GetBulletById(reply) == bullet, c.listed);
    EXPECT_FALSE(module_->RemoveBulletFromWaitingQueue(bullet));
    --id;
    ++reply;
  }
  Bus().RemoveListeners(listener);
}

// A bullet under an id in use takes the place of the one there, which goes without a net; a removal says whether it
// found its bullet, and a seat that leaves takes its bullets along, without nets.
TEST_F(RoomTest, BulletsComeAndGoByTheirIds) {
  Object listener;
  std::vector<std::pair<int32_t, bool>> destroyed;
  Bus().AddListener<BulletDestroyed>(listener, [&](const BulletDestroyed& event) {
    destroyed.emplace_back(event.Bullet->BulletId(), event.IsShowNet);
  });
  const auto bullet = [&](int32_t id, int32_t seat) {
    return std::make_shared<RoomBullet>(
        RoomBullet::Launch{.bullet_id = id, .seat_id = seat, .start = {960, 0}, .angle = 90, .now = Now()});
  };
  const RoomBulletPtr first = bullet(5, 1);
  module_->AddBullet(first, nullptr);
  const RoomBulletPtr second = bullet(5, 1);
  module_->AddBullet(second, nullptr);
  EXPECT_EQ(module_->GetBulletById(5), second);
  EXPECT_EQ(destroyed, (std::vector<std::pair<int32_t, bool>>{{5, false}}));
  EXPECT_FALSE(module_->RemoveBullet(6, true));
  EXPECT_TRUE(module_->RemoveBullet(5, true));
  EXPECT_EQ(destroyed.back(), std::pair(5, true));
  destroyed.clear();
  module_->AddBullet(bullet(7, 2), nullptr);
  module_->AddBullet(bullet(8, 3), nullptr);
  module_->ClearBulletWhenPlayerLeave(2);
  EXPECT_EQ(destroyed, (std::vector<std::pair<int32_t, bool>>{{7, false}}));
  EXPECT_FALSE(module_->GetBulletById(7));
  EXPECT_TRUE(module_->GetBulletById(8));
  const RoomBulletPtr waiting = bullet(-9, 0);
  module_->AddBulletToWaitingList(waiting);
  EXPECT_TRUE(module_->RemoveBulletFromWaitingQueue(waiting));
  EXPECT_FALSE(module_->RemoveBulletFromWaitingQueue(waiting));
  Bus().RemoveListeners(listener);
}

// A piercing bullet is retired once its object has left the screen, and one of the own seat's that has no id of the
// server's yet waits for its reply; a plain bullet's end is its hit's.
TEST_F(RoomTest, APiercingBulletThatLeavesTheScreenIsRetired) {
  const struct {
    int32_t id;
    bool penetrate;
    bool on_screen;
    bool kept;
    bool waits;
  } cases[] = {
      {5, true, false, false, false}, {0, true, false, false, false}, {-1, true, false, false, true},
      {6, true, true, true, false},   {7, false, false, true, false},
  };
  Object listener;
  std::vector<int32_t> retired;
  Bus().AddListener<BulletDestroyed>(listener, [&](const BulletDestroyed& event) {
    EXPECT_FALSE(event.IsShowNet);
    retired.push_back(event.Bullet->BulletId());
  });
  for (const auto& c : cases) {
    module_->AddBullet(
        std::make_shared<RoomBullet>(RoomBullet::Launch{
            .bullet_id = c.id, .start = {960, 0}, .angle = 90, .is_penetrate = c.penetrate, .now = Now()}),
        nullptr);
    if (!c.on_screen) scene_->off_screen.insert(c.id);
  }
  Step(0.01);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(module_->GetBulletById(c.id) != nullptr, c.kept);
    EXPECT_EQ(std::ranges::count(retired, c.id), c.kept ? 0 : 1);
    EXPECT_EQ(std::ranges::any_of(module_->RoomBulletWaitingList(),
                                  [&](const RoomBulletPtr& bullet) { return bullet->BulletId() == c.id; }),
              c.waits);
  }
  Bus().RemoveListeners(listener);
}

// The warhead goes off once, when the second after its lock has run out to the frame.
TEST_F(RoomTest, TheWarheadGoesOffOnceWhenItsCountDownRunsOut) {
  module_->bomb_boom_count = module_->bomb_boom_delay;
  const struct {
    float frame;
    size_t booms;
  } frames[] = {{0.5f, 0}, {0.5f, 1}, {1.0f, 1}, {1.0f, 1}};
  for (const auto& f : frames) {
    Step(f.frame);
    EXPECT_EQ(std::ranges::count(outside_->sent, "warhead boom"), f.booms);
  }
}

// Fish that expire in one step leave in the order of their ids, whatever the order of their births, and one that
// took another's id leaves once.
TEST_F(RoomTest, FishThatExpireTogetherLeaveInTheOrderOfTheirIds) {
  std::vector<int32_t> left;
  Object listener;
  Bus().AddListener(msg_type::ROOM_FISH_DESTROY, listener,
                    [&](const Message& message) { left.push_back(message["Fish"].AsShared<RoomFish>()->fish_id); });
  module_->AddFish(Fish(9, 1, Now(), Now() + 300));
  module_->AddFish(Fish(4, 1, Now(), Now() + 300));
  Step(0.05);
  module_->AddFish(Fish(6, 1, Now(), Now() + 250));
  module_->AddFish(Fish(1, 1, Now(), Now() + 250));
  module_->AddFish(Fish(4, 1, Now(), Now() + 250));
  Step(0.05);
  EXPECT_EQ(left, std::vector<int32_t>{4});
  EXPECT_EQ(module_->RoomFishMap().Values().size(), 4u);
  Step(0.5);
  EXPECT_EQ(left, (std::vector<int32_t>{4, 1, 4, 6, 9}));
  EXPECT_TRUE(module_->RoomFishMap().Values().empty());
  Bus().RemoveListeners(listener);
}

TEST(Bullets, RoundTheScreenFromTheBottom) {
  const Vec2 screen(1920, 1080);
  auto first = GenerateBulletPathNode({960, 0}, 0, 45, false, screen);
  EXPECT_NEAR(first.end_position.x, 1920, 0.01);
  EXPECT_NEAR(first.end_position.y, 960, 0.01);
  EXPECT_EQ(first.end_timestamp, 1357u);
  EXPECT_EQ(first.rebound_angle, 135);
  auto second = GenerateBulletPathNode(first.end_position, first.end_timestamp, first.rebound_angle, false, screen);
  EXPECT_NEAR(second.end_position.x, 1800, 0.01);
  EXPECT_NEAR(second.end_position.y, 1080, 0.01);
  EXPECT_EQ(second.rebound_angle, 225);
  auto up = GenerateBulletPathNode({960, 100}, 0, 90, false, screen);
  EXPECT_EQ(up.end_position, Vec2(960, 1080));
  EXPECT_EQ(up.end_timestamp, 980u);
  EXPECT_EQ(up.rebound_angle, 270);
  auto through = GenerateBulletPathNode({960, 500}, 0, 45, true, screen);
  EXPECT_NEAR(through.end_position.x, 1920, 0.01);
  EXPECT_NEAR(through.end_position.y, 1460, 0.01);
}

// The walls a bullet rebounds from are the screen's as it stands: a window made wider moves them with it.
TEST(Bullets, ReboundFromTheScreenAsItStandsNow) {
  const float width = Sys().screent_width;
  const float height = Sys().screent_height;
  for (const Vec2 shape : {Vec2(1920, 1080), Vec2(2520, 1080), Vec2(1440, 1080)}) {
    Sys().screent_width = shape.x;
    Sys().screent_height = shape.y;
    EXPECT_EQ(Vec2(RoomBullet::DesignWidth(), RoomBullet::DesignHeight()), shape);
  }
  Sys().screent_width = width;
  Sys().screent_height = height;
}

TEST(Bullets, OneThatMeetsACornerComesBack) {
  const Vec2 screen(1920, 1080);
  auto corner = GenerateBulletPathNode({840, 0}, 0, 45, false, screen);
  EXPECT_EQ(corner.end_position, Vec2(1920, 1080));
  EXPECT_EQ(corner.rebound_angle, 225);
  auto back = GenerateBulletPathNode(corner.end_position, 0, corner.rebound_angle, false, screen);
  EXPECT_GE(back.end_position.y, 0);
  EXPECT_LE(back.end_position.x, 1920);
  EXPECT_GE(back.end_position.x, 0);
}

// A bullet flies to the first edge it meets and turns back as a ball would: off a side at 180 less its angle, off the
// top or the bottom at 360 less it, and out of a corner the way it came; a crossing within half a pixel of a corner is
// the corner. A penetrating one flies on to the farther edge's line, off the screen, or far out along an axis. Angles
// count round from any turn, and a flight lasts a millisecond at the least.
TEST(Bullets, EachQuadrantMeetsItsEdgesAndTurnsBackAsABallWould) {
  const Vec2 screen(1920, 1080);
  const float across_30 = 1080 * std::tan(glm::radians(30.0f));
  const struct {
    Vec2 start;
    float angle;
    bool penetrate;
    Vec2 end;
    float rebound;
  } cases[] = {
      {{100, 300}, 0, false, {1920, 300}, 180},
      {{700, 300}, 180, false, {0, 300}, 0},
      {{700, 300}, 270, false, {700, 0}, 90},
      {{700, 300}, -90, false, {700, 0}, 90},
      {{700, 300}, 450, false, {700, 1080}, 270},
      {{700, 300}, 720, false, {1920, 300}, 180},
      {{960, 0}, 60, false, {960 + across_30, 1080}, 300},
      {{960, 0}, 120, false, {960 - across_30, 1080}, 240},
      {{960, 0}, 135, false, {0, 960}, 45},
      {{960, 1080}, 240, false, {960 - across_30, 0}, 120},
      {{960, 1080}, 225, false, {0, 120}, 315},
      {{960, 1080}, 300, false, {960 + across_30, 0}, 60},
      {{960, 1080}, 315, false, {1920, 120}, 225},
      {{1080, 1080}, 225, false, {0, 0}, 45},
      {{840.4f, 0}, 45, false, {1920, 1080}, 225},
      {{840.6f, 0}, 45, false, {1920, 1079.4f}, 135},
      {{1079.2f, 0}, 135, false, {0, 1079.2f}, 45},
      {{1080.8f, 0}, 135, false, {0.8f, 1080}, 225},
      {{700, 300}, 0, true, {10000, 300}, 180},
      {{700, 300}, 90, true, {700, 10000}, 270},
      {{700, 300}, 180, true, {-10000, 300}, 0},
      {{700, 300}, 270, true, {700, -100000}, 90},
      {{960, 500}, 135, true, {0, 1460}, 45},
      {{960, 500}, 225, true, {0, -460}, 315},
      {{960, 500}, 315, true, {1920, -460}, 225},
      {{960, 500}, 10, true, {960 + 580 * std::tan(glm::radians(80.0f)), 1080}, 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " at " << c.angle
                                    << (c.penetrate ? " through" : ""));
    const BulletPathNode node = GenerateBulletPathNode(c.start, 0, c.angle, c.penetrate, screen);
    EXPECT_NEAR(node.end_position.x, c.end.x, 0.05);
    EXPECT_NEAR(node.end_position.y, c.end.y, 0.05);
    EXPECT_NEAR(node.rebound_angle, c.rebound, 1e-3);
  }

  const double penetrate_rate = Sys().penetrate_bullet_speed_rate;
  Sys().penetrate_bullet_speed_rate = 2;
  EXPECT_EQ(GenerateBulletPathNode({960, 500}, 100, 0, true, screen).end_timestamp, 100u + 4520);
  EXPECT_EQ(GenerateBulletPathNode({960, 500}, 100, 0, false, screen).end_timestamp, 100u + 960);
  EXPECT_EQ(GenerateBulletPathNode({1920, 500}, 100, 0, false, screen).end_timestamp, 101u);
  Sys().penetrate_bullet_speed_rate = penetrate_rate;
}

// Against the crossings of the bullet's ray with the lines of the screen's edges, worked out along the ray: a bullet
// ends at the nearer crossing and a penetrating one at the farther, for every angle half a degree apart from every
// start, near the axes and the edges as well.
TEST(Bullets, TheEndIsWhereTheRayMeetsTheEdgesLines) {
  const Vec2 screen(1920, 1080);
  const Vec2 starts[] = {{960, 0}, {960, 540}, {960, 1080}, {1915, 0}, {5, 1080}, {300, 900}};
  for (const Vec2 start : starts) {
    for (int step = -720; step <= 1440; ++step) {
      const float angle = step * 0.5f;
      if (step % 180 == 0) continue;  // along an axis, one of the lines is never met
      const double radians = angle * std::numbers::pi / 180;
      const double dx = std::cos(radians);
      const double dy = std::sin(radians);
      const double to_side = ((dx > 0 ? screen.x : 0) - start.x) / dx;
      const double to_across = ((dy > 0 ? screen.y : 0) - start.y) / dy;
      const double side_y = start.y + to_side * dy;
      const double across_x = start.x + to_across * dx;
      const bool corner =
          std::abs(across_x - (dx > 0 ? screen.x : 0)) <= 0.5 && std::abs(side_y - (dy > 0 ? screen.y : 0)) <= 0.5;
      for (const bool penetrate : {false, true}) {
        if (corner) continue;
        SCOPED_TRACE(testing::Message() << start.x << "," << start.y << " at " << angle
                                        << (penetrate ? " through" : ""));
        const double along = penetrate ? std::max(to_side, to_across) : std::min(to_side, to_across);
        const bool off_a_side = along == to_side;
        const BulletPathNode node = GenerateBulletPathNode(start, 0, angle, penetrate, screen);
        const Vec2 end(start.x + along * dx, start.y + along * dy);
        EXPECT_NEAR(node.end_position.x, end.x, 0.05 + std::abs(end.x) * 1e-4);
        EXPECT_NEAR(node.end_position.y, std::clamp(end.y, penetrate ? end.y : 0.0f, penetrate ? end.y : screen.y),
                    0.05 + std::abs(end.y) * 1e-4);
        const float turned = off_a_side ? 180 - angle : 360 - angle;
        EXPECT_NEAR(std::remainder(node.rebound_angle - turned, 360.0f), 0, 1e-2);
      }
    }
  }
}

// The server numbers its robots below a million, and the players from there on.
TEST(Bullets, ABulletOfAUserBelowAMillionIsARobots) {
  const struct {
    int32_t user_id;
    bool robot;
  } cases[] = {{1, true}, {999'999, true}, {1'000'000, false}, {1'000'001, false}};
  for (const auto& [user_id, robot] : cases) {
    EXPECT_EQ(BulletSnapshotInfo{.user_id = user_id}.IsBelongToRobot(), robot) << user_id;
  }
}

TEST(Bullets, VectorAngleRunsAnticlockwiseFromTheRight) {
  const struct {
    Vec2 to;
    float degrees;
  } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
  for (const auto& c : cases) EXPECT_NEAR(BulletHelper::VectorAngle({0, 0}, c.to), c.degrees, 1e-4) << c.degrees;
}

TEST_F(RoomTest, ABulletOfASeatWithoutAPlayerIsNotMadeAndALiveFishIsFound) {
  EXPECT_FALSE(BulletHelper::CreateBullet({.seat_id = 1, .bullet_id = 5, .angle = 90}, *module_));
  EXPECT_EQ(BulletHelper::GetFishSnapshotInfo(12345), nullptr);
}

TEST_F(RoomTest, AHomingBulletFollowsItsFishAndStraightUpHasAHeading) {
  Seat(0, kOwnUser);
  // 500 pixels straight above the cannon.
  scene_->fish[9] = {.world_position = {0, (500.0f - 540) / 100}, .on_screen = true, .valid = true};
  const auto bullet = controller_.CreateVirtualBulletForPlayerSelf(90, 9, false, 0);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->LockFishId(), 9);
  clock_.Advance(0.25);
  bullet->UpdateSnapshotInfo(Now());
  EXPECT_NEAR(bullet->SnapshotInfo().y * 1080, 250, 0.5);
  EXPECT_FLOAT_EQ(bullet->SnapshotInfo().rotation, 90);
  clock_.Advance(0.251);
  bullet->UpdateSnapshotInfo(Now());
  EXPECT_EQ(bullet->LockFishId(), 0);
}

// A shot that homes flies from its muzzle straight at where its fish stands now, at the bullets' speed over the
// distance it stood at the launch, faces it on the way and meets it at that time exactly; from then on it flies its
// straight stretches as an unlocked one would. A fish's place is in world units from the screen's middle, 100 canvas
// units each, and a canvas of another size than the screen's is scaled to it; a boss part answers to the lock of its
// index below 0.
TEST_F(RoomTest, AHomingBulletMeetsItsFishWhereverItStandsAndThenFliesStraight) {
  const Vec2 muzzle(960, 540);
  const Vec2 screen(1920, 1080);
  const struct {
    const char* name;
    int32_t lock;
    Vec2 world;
    Vec2 canvas;
    Vec2 offset;  // from the muzzle, in screen pixels
    float heading;
  } cases[] = {
      {"up and to the right", 5, {3, 4}, {1920, 1080}, {300, 400}, 53.130102f},
      {"the first fish, straight to the right", 1, {5, 0}, {1920, 1080}, {500, 0}, 0},
      {"down and to the left", 7, {-3, -4}, {1920, 1080}, {-300, -400}, 233.130102f},
      {"the boss's first part, down and to the right", -1, {3, -4}, {1920, 1080}, {300, -400}, 306.869898f},
      {"a hair below the right", 8, {5, -0.05f}, {1920, 1080}, {500, -5}, 359.427046f},
      {"on a canvas of half the screen", 5, {1.5f, 2}, {960, 540}, {300, 400}, 53.130102f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->fish.clear();
    scene_->boss_parts.clear();
    scene_->canvas = c.canvas;
    const RoomScene::FishObject target{.world_position = c.world, .on_screen = true, .valid = true};
    (c.lock > 0 ? scene_->fish[c.lock] : scene_->boss_parts[-c.lock]) = target;
    RoomBullet bullet(
        {.bullet_id = -1, .user_id = kOwnUser, .start = muzzle, .angle = 90, .lock_fish_id = c.lock, .now = kStartMs});
    ASSERT_EQ(bullet.LockFishId(), c.lock);
    const float lock_ms = glm::length(c.offset);
    for (const float share : {0.0f, 0.5f, 1.0f}) {
      SCOPED_TRACE(share);
      bullet.UpdateSnapshotInfo(kStartMs + static_cast<uint64_t>(lock_ms * share));
      const float flown = std::floor(lock_ms * share) / lock_ms;
      EXPECT_NEAR(bullet.SnapshotInfo().x * screen.x, muzzle.x + c.offset.x * flown, 0.05);
      EXPECT_NEAR(bullet.SnapshotInfo().y * screen.y, muzzle.y + c.offset.y * flown, 0.05);
      EXPECT_NEAR(bullet.SnapshotInfo().rotation, c.heading, 1e-3);
      EXPECT_EQ(bullet.LockFishId(), c.lock);
    }
    // Past its time it is where a shot straight up from the muzzle would be, with the lock let go.
    bullet.UpdateSnapshotInfo(kStartMs + static_cast<uint64_t>(lock_ms) + 1);
    EXPECT_EQ(bullet.LockFishId(), 0);
    EXPECT_NEAR(bullet.SnapshotInfo().x * screen.x, muzzle.x, 0.05);
    EXPECT_NEAR(bullet.SnapshotInfo().y * screen.y, std::min(muzzle.y + std::floor(lock_ms) + 1, screen.y), 0.05);
    EXPECT_EQ(bullet.SnapshotInfo().rotation, 90);
  }
}

// A shot flies its straight stretches, unlocked from its first frame on, when it has nothing to home on: it pierces,
// its fish is not there, the canvas has no size to place the fish by, or the fish stands at the muzzle. One half a
// pixel off is a homing flight of half a millisecond.
TEST_F(RoomTest, AShotWithNothingToHomeOnFliesStraightFromTheStart) {
  const Vec2 muzzle(960, 540);
  const struct {
    const char* name;
    bool penetrate;
    Vec2 world;
    Vec2 canvas;
    int32_t lock;
  } cases[] = {
      {"piercing", true, {1.2f, 1.6f}, {1920, 1080}, 5},
      {"a fish that is not there", false, {1.2f, 1.6f}, {1920, 1080}, 6},
      {"a canvas without a width", false, {1.2f, 1.6f}, {0, 1080}, 5},
      {"a canvas without a height", false, {1.2f, 1.6f}, {1920, 0}, 5},
      {"a fish at the muzzle", false, {0, 0}, {1920, 1080}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene_->canvas = c.canvas;
    scene_->fish[5] = {.world_position = c.world, .on_screen = true, .valid = true};
    RoomBullet bullet(
        {.start = muzzle, .angle = 90, .lock_fish_id = c.lock, .is_penetrate = c.penetrate, .now = kStartMs});
    for (const uint64_t ms : {0, 200}) {
      bullet.UpdateSnapshotInfo(kStartMs + ms);
      EXPECT_EQ(bullet.LockFishId(), 0) << ms;
      EXPECT_NEAR(bullet.SnapshotInfo().x * 1920, 960, 0.05) << ms;
      EXPECT_NEAR(bullet.SnapshotInfo().y * 1080, 540 + ms, 0.05) << ms;
      EXPECT_EQ(bullet.SnapshotInfo().rotation, 90) << ms;
    }
  }

  scene_->canvas = {1920, 1080};
  scene_->fish[5] = {.world_position = {0.005f, 0}, .on_screen = true, .valid = true};
  RoomBullet close({.start = muzzle, .angle = 90, .lock_fish_id = 5, .now = kStartMs});
  close.UpdateSnapshotInfo(kStartMs);
  EXPECT_EQ(close.LockFishId(), 5);
  EXPECT_NEAR(close.SnapshotInfo().rotation, 0, 1e-3);
  close.UpdateSnapshotInfo(kStartMs + 1);
  EXPECT_EQ(close.LockFishId(), 0);
  EXPECT_EQ(close.SnapshotInfo().rotation, 90);
}

// The homing ends when its fish leaves the scene or the shoot reply names no lock, and the bullet flies on from where
// a straight shot would be; a reply that keeps the lock keeps the flight, under the reply's id.
TEST_F(RoomTest, AHomingFlightEndsWithItsFishOrAReplyWithoutALock) {
  const Vec2 muzzle(960, 540);
  for (const int32_t fish : {5, 6}) {
    scene_->fish[fish] = {.world_position = {3, 4}, .on_screen = true, .valid = true};
  }
  RoomBullet kept({.bullet_id = -1, .start = muzzle, .angle = 90, .lock_fish_id = 5, .now = kStartMs});
  RoomBullet unlocked({.bullet_id = -2, .start = muzzle, .angle = 90, .lock_fish_id = 5, .now = kStartMs});
  RoomBullet orphaned({.bullet_id = -3, .start = muzzle, .angle = 90, .lock_fish_id = 6, .now = kStartMs});
  kept.AcceptNewBulletInfo(40, 5);
  unlocked.AcceptNewBulletInfo(41, 0);
  EXPECT_EQ(kept.BulletId(), 40);
  EXPECT_EQ(kept.LockFishId(), 5);
  EXPECT_EQ(unlocked.LockFishId(), 0);
  orphaned.UpdateSnapshotInfo(kStartMs + 100);
  scene_->fish.erase(6);
  const struct {
    const char* name;
    RoomBullet& bullet;
    Vec2 at;
    float rotation;
  } cases[] = {
      {"kept", kept, {1110, 740}, 53.130102f},
      {"unlocked by the reply", unlocked, {960, 790}, 90},
      {"its fish gone", orphaned, {960, 790}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.bullet.UpdateSnapshotInfo(kStartMs + 250);
    EXPECT_NEAR(c.bullet.SnapshotInfo().x * 1920, c.at.x, 0.05);
    EXPECT_NEAR(c.bullet.SnapshotInfo().y * 1080, c.at.y, 0.05);
    EXPECT_NEAR(c.bullet.SnapshotInfo().rotation, c.rotation, 1e-3);
    EXPECT_EQ(c.bullet.LockFishId(), c.rotation == 90 ? 0 : 5);
  }
}

// An unlocked bullet's snapshot, frame after frame, is where a ball from the muzzle at the bullets' speed would be,
// mirrored at each edge it has met, and faces the way it flies; the stretch's last millisecond is still the stretch's.
// The oracle unfolds the rebounds: the ray flies on straight and each coordinate is folded back into the screen. Each
// stretch ends on a whole millisecond, a little before the edge, so the bullet may be a pixel off the ball for each
// stretch it has begun.
TEST_F(RoomTest, AStraightBulletsSnapshotFollowsItsReboundsFrameAfterFrame) {
  const Vec2 screen(1920, 1080);
  const Vec2 muzzle(960, 0);
  const float radians = glm::radians(45.0f);
  auto fold = [](double v, double length, bool& turned) {
    const double m = std::fmod(v, 2 * length);
    turned = m > length;
    return turned ? 2 * length - m : m;
  };
  // Where its first five stretches end, in milliseconds from the launch.
  constexpr uint64_t kStretchEnds[] = {1357, 1526, 3053, 4071, 4580};
  RoomBullet own({.bullet_id = 31,
                  .seat_id = 0,
                  .user_id = kOwnUser,
                  .gun_value = 50,
                  .start = muzzle,
                  .angle = 45,
                  .now = kStartMs});
  for (const uint64_t ms : {0, 500, 1357, 1457, 1626, 4300, 4600}) {
    SCOPED_TRACE(ms);
    own.UpdateSnapshotInfo(kStartMs + ms);
    bool turned_x = false;
    bool turned_y = false;
    const double x = fold(muzzle.x + ms * std::cos(radians), screen.x, turned_x);
    const double y = fold(muzzle.y + ms * std::sin(radians), screen.y, turned_y);
    const auto begun =
        std::count_if(std::begin(kStretchEnds), std::end(kStretchEnds), [&](uint64_t end) { return end < ms; });
    const double lag = static_cast<double>(begun + 1) + 0.05;
    EXPECT_NEAR(own.SnapshotInfo().x * screen.x, x, lag);
    EXPECT_NEAR(own.SnapshotInfo().y * screen.y, y, lag);
    const float heading = turned_x ? (turned_y ? 225 : 135) : (turned_y ? 315 : 45);
    EXPECT_NEAR(own.SnapshotInfo().rotation, heading, 1e-3);
  }
  EXPECT_EQ(own.SnapshotInfo().bullet_id, 31);
  EXPECT_EQ(own.SnapshotInfo().user_id, kOwnUser);
  EXPECT_EQ(own.SnapshotInfo().gun_value, 50);
  EXPECT_TRUE(own.SnapshotInfo().IsPlayerself());
  RoomBullet other({.bullet_id = 32, .user_id = 2'000'000, .start = muzzle, .angle = 45, .now = kStartMs});
  other.UpdateSnapshotInfo(kStartMs);
  EXPECT_FALSE(other.SnapshotInfo().IsPlayerself());
}

TEST_F(RoomTest, AnotherSeatsShotIsSeenFromEachSide) {
  Seat(0, kOwnUser);
  Seat(2, 2'000'000);
  kxproto::CLFRShootNtf shot{};
  shot.seat_id = 2;
  shot.bullet_id = 77;
  shot.angle = 60;
  Hear<kxproto::CLFRShootNtf>(shot);
  ASSERT_TRUE(module_->GetBulletById(77));
  EXPECT_EQ(module_->GetBulletById(77)->PathNodes().front().angle, 240);
}

// Another seat's four kinds of shot: each bullet leaves its cannon (a burst's the clones, from 1 on) with its lock,
// piercing or not, and the seat's cannons turn to all of them, before a single shot's bullet flies and after a
// burst's; a plain shot counts the shots left down by what it used.
TEST_F(RoomTest, AnotherSeatsShotsLeaveTheirCannonsAndTurnTheSeat) {
  Seat(0, kOwnUser);
  Seat(2, 2'000'000);
  const RoomPlayerPtr other = module_->GetPlayerBySeatId(2);
  // The fish that the locked shots aim at.
  module_->AddFish(Fish(5, 1, Now(), Now() + 100'000));
  Step(0.001);
  scene_->fish[5] = {.world_position = {0, 1}, .on_screen = true, .valid = true};
  Object listener;
  std::vector<std::string> seen;
  std::vector<RoomBulletPtr> bullets;
  Bus().AddListener<BulletCreated>(listener, [&](const BulletCreated& event) {
    seen.push_back("bullet");
    bullets.push_back(event.Bullet);
  });
  Bus().AddListener<GunRotated>(listener, [&](const GunRotated& event) {
    std::string turn = "turn";
    for (size_t i = 0; i < event.Angle->size(); ++i)
      turn += Format(" {0}@{1}", (*event.Angle)[i], (*event.FishIdArray)[i]);
    seen.push_back(turn);
  });
  struct Case {
    std::string name;
    std::function<void()> send;
    std::vector<std::string> seen;
    std::vector<int32_t> cannons;
    std::vector<int32_t> locks;
    bool piercing;
    int32_t bullets_used;
  };
  const std::vector<Case> cases = {
      {"one shot",
       [&] {
         Hear<kxproto::CLFRShootNtf>({.seat_id = 2, .bullet_id = 11, .angle = 60, .lock_fish = 5, .multiple = 3});
       },
       {"turn 60@5", "bullet"},
       {0},
       {5},
       false,
       3},
      {"a burst",
       [&] {
         Hear<kxproto::CLFRMultiShootNtf>(
             {.seat_id = 2, .bullet_len = 2, .bullet_array = {{21, 70, 5}, {22, 80, 0}}, .multiple = 3});
       },
       {"bullet", "bullet", "turn 70@5 80@0"},
       {1, 2},
       {5, 0},
       false,
       6},
      {"one piercing shot",
       [&] { Hear<kxproto::CLFRAcrossShootNtf>({.seat_id = 2, .bullet_id = 31, .angle = 90, .multiple = 3}); },
       {"turn 90@0", "bullet"},
       {0},
       {0},
       true,
       0},
      {"a piercing burst",
       [&] {
         Hear<kxproto::CLFRAcrossMultiShootNtf>(
             {.seat_id = 2, .bullet_len = 3, .bullet_array = {{41, 100}, {42, 110}, {43, 120}}, .multiple = 3});
       },
       {"bullet", "bullet", "bullet", "turn 100@0 110@0 120@0"},
       {1, 2, 3},
       {0, 0, 0},
       true,
       0},
  };
  for (const Case& c : cases) {
    seen.clear();
    bullets.clear();
    scene_->fired_from.clear();
    const int32_t left = other->bullets_left;
    c.send();
    EXPECT_EQ(seen, c.seen) << c.name;
    EXPECT_EQ(scene_->fired_from, c.cannons) << c.name;
    std::vector<int32_t> locks;
    for (const RoomBulletPtr& bullet : bullets) {
      locks.push_back(bullet->LockFishId());
      EXPECT_EQ(bullet->IsPenetrate(), c.piercing) << c.name;
    }
    EXPECT_EQ(locks, c.locks) << c.name;
    EXPECT_EQ(left - other->bullets_left, c.bullets_used) << c.name;
  }
  Bus().RemoveListeners(listener);
}

// Own shots under provisional ids and another seat's under the server's, renumbered and cleared out of order: each id
// finds its own bullet, the bullets stay in the order of their ids, and a seat that leaves takes its own alone.
TEST_F(RoomTest, EachBulletIdFindsItsOwnBulletWhileTheyAreRenumberedAndASeatLeaves) {
  Seat(0, kOwnUser);
  Seat(2, 2'000'000);
  const RoomBulletPtr first = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  const RoomBulletPtr second = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  const RoomBulletPtr third = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  ASSERT_TRUE(first && second && third);
  const int32_t provisional_first = first->BulletId();
  const int32_t provisional_second = second->BulletId();
  for (const int32_t id : {40, 10, 25}) {
    kxproto::CLFRShootNtf shot{};
    shot.seat_id = 2;
    shot.bullet_id = id;
    shot.angle = 60;
    Hear<kxproto::CLFRShootNtf>(shot);
  }
  for (const auto& [bullet, id] : {std::pair{second, 30}, std::pair{first, 5}}) {
    kxproto::CLFRShootAck reply{};
    reply.bullet_id = id;
    controller_.ProcessShootAck(reply, 90, bullet);
  }
  const auto ids = [&] {
    std::vector<int32_t> listed;
    for (const RoomBulletPtr& bullet : module_->RoomBulletMap().Values()) listed.push_back(bullet->BulletId());
    return listed;
  };
  EXPECT_EQ(ids(), (std::vector<int32_t>{third->BulletId(), 5, 10, 25, 30, 40}));
  EXPECT_EQ(module_->GetBulletById(5), first);
  EXPECT_EQ(module_->GetBulletById(30), second);
  EXPECT_EQ(module_->GetBulletById(third->BulletId()), third);
  EXPECT_EQ(module_->GetBulletById(provisional_first), nullptr);
  EXPECT_EQ(module_->GetBulletById(provisional_second), nullptr);

  module_->ClearBulletWhenPlayerLeave(2);
  EXPECT_EQ(ids(), (std::vector<int32_t>{third->BulletId(), 5, 30}));
  for (const int32_t id : {10, 25, 40}) EXPECT_EQ(module_->GetBulletById(id), nullptr) << id;
}

TEST_F(RoomTest, ServerNumbersAtTheirEndsStopThereAtARealSeat) {
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  kxproto::CLFRRoomPlayerInfo own{};
  own.user_id = kOwnUser;
  own.integral = kLeast;
  module_->AddPlayer(std::make_shared<RoomPlayer>(own));
  Seat(2, 2'000'000);
  // A match joined from the lowest points starts from 0.
  Hear<kxproto::CLFRJoinMatchNtf>({.seat_id = 0, .left_gun_num = 5});
  EXPECT_EQ(module_->Playerself()->game_integral, 0);
  EXPECT_EQ(module_->Playerself()->bullets_left, 5);

  // A far seat's angle is turned after it is widened.
  EXPECT_EQ(SeatView::ConvertServerAngleToDisplay(2, std::numeric_limits<int32_t>::max()),
            static_cast<float>(2'147'483'827LL));
  EXPECT_EQ(SeatView::ConvertServerAngleToDisplay(3, kLeast), static_cast<float>(-2'147'483'468LL));

  // A lock on the boss part of the lowest index names no part: the bullet flies on unlocked.
  kxproto::CLFRShootNtf shot{};
  shot.seat_id = 2;
  shot.bullet_id = 78;
  shot.angle = 90;
  shot.lock_fish = kLeast;
  Hear<kxproto::CLFRShootNtf>(shot);
  const auto bullet = module_->GetBulletById(78);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->LockFishId(), 0);
}

TEST_F(RoomTest, AnEarlyHitWaitsForTheShotsIdAndARefusalDropsIt) {
  Seat(0, kOwnUser);
  module_->AddFish(Fish(4, 1, Now(), Now() + 10000));
  Step(0.01);
  const int32_t permit = module_->GetBulletPermit();
  const auto early = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  ASSERT_TRUE(early);
  EXPECT_LT(early->BulletId(), 0);
  controller_.ProcessHitLogic(early->BulletId(), 4);
  EXPECT_TRUE(outside_->sent.empty());
  EXPECT_EQ(module_->GetBulletPermit(), permit);
  kxproto::CLFRShootAck reply{};
  reply.bullet_id = 501;
  reply.currency_delta = -10;
  controller_.ProcessShootAck(reply, 90, early);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"hit 501 4"});
  EXPECT_EQ(outside_->profile->currency, 9'990);

  const auto refused = controller_.CreateVirtualBulletForPlayerSelf(90, 0, false, 0);
  controller_.ProcessHitLogic(refused->BulletId(), 4);
  kxproto::CLFRShootAck error{};
  error.errcode = 3;
  controller_.ProcessShootAck(error, 90, refused);
  EXPECT_EQ(outside_->sent.size(), 1u);
  EXPECT_TRUE(module_->RoomBulletWaitingList().empty());
  EXPECT_EQ(outside_->profile->currency, 9'990);
}

// Whatever kind of shot the server refuses, the reason is shown and every bullet that flew ahead of the answer goes,
// with nothing charged.
TEST_F(RoomTest, ARefusedShotOfAnyKindShowsWhyAndTakesBackAllItsBullets) {
  Seat(0, kOwnUser);
  const auto fly = [&](bool penetrate) { return controller_.CreateVirtualBulletForPlayerSelf(90, 0, penetrate, 0); };
  const auto refused = [](auto ack) {
    ack.errcode = 3;
    return ack;
  };
  const struct {
    const char* kind;
    std::function<void()> refuse;
  } cases[] = {
      {"plain", [&] { controller_.ProcessShootAck(refused(kxproto::CLFRShootAck{}), 90, fly(false)); }},
      {"clone",
       [&] {
         controller_.ProcessCloneShootAck(refused(kxproto::CLFRMultiShootAck{}), {fly(false), fly(false)});
       }},
      {"piercing", [&] { controller_.ProcessAcrossShootAck(refused(kxproto::CLFRAcrossShootAck{}), 90, fly(true)); }},
      {"piercing clone",
       [&] {
         controller_.ProcessAcrossMultiShootAck(refused(kxproto::CLFRAcrossMultiShootAck{}), {fly(true), fly(true)});
       }},
  };
  for (const auto& c : cases) {
    outside_->toasts.clear();
    c.refuse();
    EXPECT_TRUE(module_->RoomBulletMap().Values().empty()) << c.kind;
    EXPECT_EQ(outside_->toasts, std::vector<std::string>{"error"}) << c.kind;
    EXPECT_EQ(outside_->profile->currency, 10'000) << c.kind;
  }
}

TEST_F(RoomTest, AWinOnAFishThatHasLeftReachesTheSeatAtOnce) {
  Seat(0, kOwnUser);
  kxproto::CLFRHitAck win{};
  win.is_boom = 1;
  win.currency_delta = 200;
  controller_.ProcessHitAck(win, 1, 42);
  EXPECT_EQ(outside_->profile->currency, 10'200);
  EXPECT_EQ(module_->Playerself()->currency, 10'200);
}

TEST_F(RoomTest, TheIdleKickGoesOutOnce) {
  Seat(0, kOwnUser);
  clock_.Advance((FishingRoomModule::kIdleLimitMs - 1) / 1000.0);
  module_->Update(0.016f);
  EXPECT_TRUE(outside_->sent.empty());
  Step(0.001);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"quit"});
  Step(0.016);
  Step(0.016);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"quit"});
  EXPECT_FALSE(Sys().is_in_fishing_game);
}

// A server clock set back to before the last act is no idleness.
TEST_F(RoomTest, AClockSetBackIsNoIdleness) {
  Seat(0, kOwnUser);
  time_helper::SetServerTimestamp(kStartMs - 1000);
  Step(0.016);
  EXPECT_TRUE(outside_->sent.empty());
}

TEST_F(RoomTest, ARefusedExitLetsTheSeatFireAgain) {
  Seat(0, kOwnUser);
  Sys().is_in_fishing_game = false;
  kxproto::CLFRExitGameAck refused{};
  refused.errcode = 5;
  bool left = false;
  controller_.ProcessExitGameAck(refused, [&] { left = true; });
  EXPECT_FALSE(left);
  EXPECT_TRUE(Sys().is_in_fishing_game);
}

TEST_F(RoomTest, ARefusedEntryInsideTheFishingSceneLeavesTheSite) {
  Sys().site_id = 1;
  kxproto::CLFREnterGameWithPasswordAck refused{};
  refused.errcode = 9;
  controller_.ProcessEnterFishingRoomAck(refused, 1, false);
  EXPECT_EQ(outside_->sent, std::vector<std::string>{"exit site 1 0"});
  Sys().scene_type = EnumSceneType::MainScene;
  outside_->sent.clear();
  controller_.ProcessEnterFishingRoomAck(refused, 1, false);
  EXPECT_TRUE(outside_->sent.empty());
}

TEST_F(RoomTest, ABossWithoutACycleIsSkippedAndAKillAfterItsTimeKnowsIt) {
  ExpectError("行为周期为零");
  module_->AddBoss({2, Now(), Now() + 1000, 100});
  EXPECT_FALSE(module_->GetBoss());
  module_->AddBoss({1, Now(), Now() + 1000, 100});
  Object listener;
  // Its time over, the boss leaves as one that swam away (reason 1), under its row.
  std::vector<std::pair<int32_t, int32_t>> left;
  Bus().AddListener<BossDestroyed>(listener,
                                   [&](const BossDestroyed& event) { left.emplace_back(event.Reason, event.Id); });
  Step(1.5);
  EXPECT_FALSE(module_->GetBoss());
  EXPECT_EQ(left, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  int32_t killed = 0;
  Bus().AddListener(msg_type::ROOM_BOSS_KILL_NTF, listener, [&](const Message& message) {
    for (const auto& [key, value] : message.Parameters())
      if (key == "Id") killed = value.AsInt();
  });
  Hear<kxproto::CLFRBossKilledNtf>({});
  EXPECT_EQ(killed, 1);
  Bus().RemoveListeners(listener);
}

TEST_F(RoomTest, ABossThatReplacesOneEndsTheOldOneFirst) {
  std::vector<std::string> seen;
  Object listener;
  for (const auto event : {msg_type::ROOM_BOSS_CREATE, msg_type::ROOM_BOSS_DESTROY})
    Bus().AddListener(event, listener, [&seen, event](const Message&) { seen.emplace_back(event); });
  module_->AddBoss({1, Now(), Now() + 100'000, 100});
  Step(0.1);
  const RoomBossPtr first = module_->GetBoss();
  module_->AddBoss({1, Now(), Now() + 200'000, 50});
  // The scene let go of the old one before the new one is shown.
  EXPECT_EQ(seen, (std::vector<std::string>{std::string(msg_type::ROOM_BOSS_CREATE),
                                            std::string(msg_type::ROOM_BOSS_DESTROY)}));
  Step(0.1);
  ASSERT_TRUE(module_->GetBoss());
  EXPECT_NE(module_->GetBoss(), first);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.back(), msg_type::ROOM_BOSS_CREATE);
  Bus().RemoveListeners(listener);
}

TEST_F(RoomTest, ABossMovesOnItsCycle) {
  module_->AddBoss({1, Now(), Now() + 100000, 100});
  Step(2.5);
  const BossSnapshotInfo& boss = module_->GetBoss()->SnapshotInfo();
  EXPECT_EQ(boss.behaviour, 1);
  EXPECT_NEAR(boss.z, -800 * 0.3f, 0.5);
  Step(3.5);
  EXPECT_EQ(boss.behaviour, 2);
  EXPECT_FLOAT_EQ(boss.circle_percent, 0.375f);
  EXPECT_NEAR(boss.x, 800, 0.5);
}

// The boss repeats its cycle of behaviours: it goes round its ellipse, its row's span of 800 units either way along x
// and 240 in depth,
// in its moving phases and stands in the others, a phase's end belonging to the next. Seen from the far side it goes
// round the other way from halfway. At a quarter and three quarters of the round it faces straight along x, banked by
// the row's angle; elsewhere it faces its move, banking a tenth of a fifteenth of that angle a frame towards the
// inside of its turn, up to the angle and no further.
TEST_F(RoomTest, TheBossGoesRoundItsCycleFacingItsWayAndBanking) {
  TFishBossHelper::LoadData({TFishBoss{.Id = 5,
                                       .PathType = 1,
                                       .Behaviour = {1, 2, 1, 2},
                                       .BehaviourTime = {5000, 3000, 5000, 3000},
                                       .Xstart = -300,
                                       .Xend = 500,
                                       .Zangle = 30}});
  const uint64_t born = Now() + 1234;
  const auto round_at = [](float p) {
    const double a = p * 2 * std::numbers::pi;
    return Vec3(-800 * std::cos(a), 0, -240 * std::sin(a));
  };
  const struct {
    uint64_t at;
    int32_t behaviour;
    float round;  // the share of the round, as seen from the near side
  } cases[] = {
      {0, 1, 0},        {1000, 1, 0.1f}, {2500, 1, 0.25f},        {4999, 1, 0.4999f},
      {5000, 2, 0.5f},  {6000, 2, 0.5f}, {8000, 1, 0.5f},         {10500, 1, 0.75f},
      {12000, 1, 0.9f}, {13000, 2, 1},   {16000 + 1000, 1, 0.1f},
  };
  for (const bool turned : {false, true}) {
    const auto boss = RoomBoss::Create(5, born, born + 100'000, 100);
    ASSERT_TRUE(boss);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.at << (turned ? " turned" : ""));
      const BossSnapshotInfo* snapshot = boss->UpdateSnapshotInfo(born + c.at, turned);
      ASSERT_TRUE(snapshot);
      EXPECT_EQ(snapshot->config_id, 5);
      EXPECT_EQ(snapshot->behaviour, c.behaviour);
      EXPECT_NEAR(snapshot->circle_percent, static_cast<float>(c.at % 16000) / 16000, 1e-6);
      const float p = turned ? (c.round <= 0.5f ? 0.5f - c.round : 1.5f - c.round) : c.round;
      EXPECT_NEAR(snapshot->x, round_at(p).x, 0.05);
      EXPECT_EQ(snapshot->y, 0);
      EXPECT_NEAR(snapshot->z, round_at(p).z, 0.05);
      if (c.round == 0.25f || c.round == 0.75f) {
        // Right at a quarter on the near side, and the other way round at three quarters or from the far side.
        const Quat heading(snapshot->q_w, snapshot->q_x, snapshot->q_y, snapshot->q_z);
        const float along = (c.round == 0.25f ? 1.0f : -1.0f) * (turned ? -1.0f : 1.0f);
        EXPECT_NEAR((heading * Vec3(0, 0, 1)).x, along, 1e-5);
        EXPECT_NEAR(glm::dot(heading * Vec3(0, 1, 0), Vec3(0, 1, 0)), std::cos(glm::radians(30.0f)), 1e-4);
      }
    }
  }

  // Frame by frame through the first moving phase, seen from the near side, from its second frame on: its first
  // is turned from the middle of the sea, where it is taken to have come from.
  const auto boss = RoomBoss::Create(5, born, born + 100'000, 100);
  const auto bank_of = [](const Quat& q) {
    const float z = ToEuler(q).z;
    return z > 180 ? z - 360 : z;
  };
  boss->UpdateSnapshotInfo(born + 16, false);
  Vec3 last(boss->SnapshotInfo().x, boss->SnapshotInfo().y, boss->SnapshotInfo().z);
  float bank = 0;
  for (int frame = 2; frame * 16 < 8000; ++frame) {
    SCOPED_TRACE(frame);
    const BossSnapshotInfo& snapshot = *boss->UpdateSnapshotInfo(born + 16 * frame, false);
    const Quat heading(snapshot.q_w, snapshot.q_x, snapshot.q_y, snapshot.q_z);
    const Vec3 here(snapshot.x, snapshot.y, snapshot.z);
    const float was = bank;
    bank = bank_of(heading);
    if (frame * 16 < 5000) {
      EXPECT_NEAR(glm::dot(heading * Vec3(0, 0, 1), glm::normalize(here - last)), 1, 1e-4);
      // Moving to the right all the way, it banks right, from 0 at its second frame, to 30 and there it holds.
      EXPECT_NEAR(bank, std::max(-0.2f * static_cast<float>(frame - 2), -30.0f), 0.21);
      if (frame > 160) {
        EXPECT_NEAR(bank, was, 1e-3);
      }
    } else if (frame * 16 >= 5000 + 16) {
      // Standing from the frame after it came to its stop, it rights itself as though it turned the other way.
      EXPECT_NEAR(bank, was + 0.2f, 1e-3);
    }
    last = here;
  }
}

// A cycle is the phases that have both a behaviour and a time, a negative time counting none; a boss that moves
// round its ellipse needs some time to move in, and one that stands needs none.
TEST_F(RoomTest, ABossCycleCountsItsRowsPhases) {
  const struct {
    const char* name;
    int32_t path_type;
    std::vector<int32_t> behaviour;
    std::vector<int64_t> times;
    bool shown;
    uint64_t cycle;  // milliseconds
    int32_t next;    // the behaviour from the first phase's end on
  } cases[] = {
      {"a behaviour short", 1, {1, 2, 1}, {5000, 3000, 5000, 3000}, true, 13000, 2},
      {"a time short", 1, {1, 2, 1, 2}, {5000, 3000, 5000}, true, 13000, 2},
      {"a negative time", 1, {1, 2, 1, 2}, {5000, -3000, 5000, 3000}, true, 13000, 1},
      {"a millisecond of moving", 1, {1, 2}, {1, 3000}, true, 3001, 2},
      {"moving without a time to", 1, {2, 2}, {3000, 3000}, false, 0, 0},
      {"standing without moving", 2, {2}, {3000}, true, 3000, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFishBossHelper::LoadData(
        {TFishBoss{.Id = 6, .PathType = c.path_type, .Behaviour = c.behaviour, .BehaviourTime = c.times, .Xend = 400}});
    if (!c.shown) ExpectError("行为周期为零");
    const auto boss = RoomBoss::Create(6, Now(), Now() + 100'000, 100);
    ASSERT_EQ(boss != nullptr, c.shown);
    if (!boss) continue;
    // A quarter of the cycle in, and the start of the next: the same behaviour each time round.
    const uint64_t quarter = c.cycle / 4;
    const BossSnapshotInfo first = *boss->UpdateSnapshotInfo(Now() + quarter, false);
    const BossSnapshotInfo next = *boss->UpdateSnapshotInfo(Now() + c.cycle + quarter, false);
    EXPECT_NEAR(first.circle_percent, static_cast<float>(quarter) / static_cast<float>(c.cycle), 1e-6);
    EXPECT_EQ(next.circle_percent, first.circle_percent);
    EXPECT_EQ(next.behaviour, first.behaviour);
    EXPECT_EQ(next.x, first.x);
    const auto edge = RoomBoss::Create(6, Now(), Now() + 100'000, 100);
    EXPECT_EQ(edge->UpdateSnapshotInfo(Now() + static_cast<uint64_t>(c.times.front()), false)->behaviour, c.next);
  }
}

// The boss's blood is told when it changes, and only then.
TEST_F(RoomTest, TheBossTellsAChangeOfItsBlood) {
  const auto boss = RoomBoss::Create(1, Now(), Now() + 10'000, 100);
  ASSERT_TRUE(boss);
  Object listener;
  std::vector<std::pair<int32_t, int32_t>> changes;
  Bus().AddListener<BossBloodChanged>(
      listener, [&](const BossBloodChanged& event) { changes.emplace_back(event.OldValue, event.NewValue); });
  for (const int32_t blood : {100, 80, 80, 0}) boss->SetBlood(blood);
  EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{100, 80}, {80, 0}}));
  EXPECT_EQ(boss->Blood(), 0);
  Bus().RemoveListeners(listener);
}

// What a room's test sets in the client's singletons ends with its fixture: the next test of the same program finds
// no room settings, the machine's clock for the server's and no room services.
TEST(RoomFixture, EndsTheRoomSettingsTheServerClockAndTheServicesItSets) {
  {
    struct OneTest final : RoomTest {
      void TestBody() override {}
    } fixture;
    ASSERT_EQ(Sys().room_config_id, 1);
    ASSERT_TRUE(Sys().is_in_fishing_game);
    ASSERT_EQ(time_helper::GetServerTimestamp(), static_cast<uint64_t>(kStartMs));
    ASSERT_NE(Service<RoomOutside>::Find(), nullptr);
  }
  EXPECT_EQ(Sys().room_config_id, 0);
  EXPECT_FALSE(Sys().is_in_fishing_game);
  EXPECT_EQ(Sys().scene_type, EnumSceneType::None);
  const auto machine = static_cast<uint64_t>(Clock::Get().UnixMs());
  EXPECT_NEAR(static_cast<double>(time_helper::GetServerTimestamp()), static_cast<double>(machine), 1000);
  EXPECT_EQ(Service<RoomOutside>::Find(), nullptr);
  EXPECT_EQ(Service<RoomScene>::Find(), nullptr);
}

}  // namespace
}  // namespace coral::test
