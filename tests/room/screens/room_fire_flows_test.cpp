// Firing in the fishing room by real touches against the sandbox: from a near and from a far seat, the item modes
// that change the shot (lock, clone), and the fish whose deaths take others along. Each flow ends, once the effects
// are over, with the seat's gold equal to the server's.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/core/message_center.h"
#include "net/protocol/room/shooting.h"
#include "room/model/fish_events.h"
#include "room/model/functional_fish.h"
#include "room/model/room_bullet.h"
#include "room/scene/bullet_spawn.h"
#include "room/scene/special_deaths.h"
#include "sandbox/features/fishing_room.h"
#include "tests/room/screens/room_flow.h"

namespace coral::test {
namespace {

constexpr double kSummonTimeout = 90;
constexpr double kCatchTimeout = 60;

class RoomFire : public RoomFlow {
 public:
  sandbox::FishingRoomFeature& Fishing() const { return Server().Get<sandbox::FishingRoomFeature>(); }

  // The live object of a fish of that kind on the open sea, if one swims there.
  static Ref<FishBase> OnScreen(int32_t config_id) {
    const Vec2 size = screen::Size();
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (!fish || fish->config_id != config_id || !fish->IsValid() || !fish->GetNode().ActiveInHierarchy()) continue;
      const Vec2 at = screen::FromWorld(Vec2(fish->GetNode().Position()));
      if (at.x > 150 && at.x < size.x - 150 && at.y > 250 && at.y < size.y - 150) return fish;
    }
    return {};
  }

  // The own bullets in the room now.
  static std::vector<RoomBulletPtr> OwnBullets() {
    std::vector<RoomBulletPtr> own;
    for (const RoomBulletPtr& bullet : Room().RoomBulletMap().Values()) {
      if (bullet->UserId() == Room().Playerself()->user_id) own.push_back(bullet);
    }
    return own;
  }
};

// The own seat is drawn at the foot of the screen wherever the server put it; a shot leaves its muzzle and flies
// toward the touch.
class SeatFire : public RoomFire, public ::testing::WithParamInterface<int32_t> {};

TEST_P(SeatFire, ShotsLeaveTheOwnMuzzleAndFlyToTheTouch) {
  const int32_t server_seat = GetParam();
  Fishing().SetRobotsComing(false);
  Fishing().SetNextSeat(server_seat);
  // A name as wide as a nickname's 31 bytes may draw, which must stay within the seat's boxes.
  Server().Player().nickname = "深海里最会打鱼的WWWWWWW";
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  ASSERT_EQ(Room().Playerself()->server_seat, server_seat);
  ASSERT_EQ(Fishing().SeatOf(Server().Player()), server_seat);
  const Vec2 size = screen::Size();
  const auto muzzle_now = [&] { return screen::FromWorld(Vec2(seat.GetCannoCtrl(0)->FireLocate()->Position())); };
  const Vec2 resting = muzzle_now();
  // Screen points count up from the foot of the screen.
  EXPECT_LT(resting.y, size.y / 2) << "the own cannon stands at the foot of the screen";

  const Vec2 touch(size.x * 0.3f, size.y * 0.7f);
  Press(touch);
  Await("an own bullet", [&] { return !OwnBullets().empty(); });
  Release();
  const RoomBulletPtr bullet = OwnBullets().front();
  // The cannon has turned to the touch.
  const Vec2 muzzle = muzzle_now();
  EXPECT_NEAR(glm::distance(bullet->PathNodes().front().start_position, muzzle), 0, 40)
      << bullet->PathNodes().front().start_position.x << "," << bullet->PathNodes().front().start_position.y
      << " muzzle " << muzzle.x << "," << muzzle.y;
  Pass(0.15);
  const Ref<Bullet> object = BulletSpawn::Instance()->FindBulletById(bullet->BulletId());
  ASSERT_TRUE(object);
  const Vec2 flown = screen::FromWorld(Vec2(object->GetNode().Position())) - muzzle;
  ASSERT_GT(glm::length(flown), 20) << "the bullet moves";
  EXPECT_GT(glm::dot(glm::normalize(flown), glm::normalize(touch - muzzle)), 0.95f) << "toward the touch";
  Screenshot("FishingCommonUI_seat" + std::to_string(server_seat));
  // The item buttons at the right edge, captions and counts included, stay clear of the own name and coins, which
  // stand at the right of the screen's foot on some seats.
  const Rect own_panel = WorldRect(Find(OwnArea() + "/PlayerData"));
  const Rect name = WorldRect(Find(OwnArea() + "/Name"));
  const Rect gold = WorldRect(*Find(OwnArea() + "/txtGold").Parent());
  EXPECT_LE(name.x + name.width, gold.x + gold.width + 0.01f) << "the name runs past the coins' box";
  EXPECT_LE(name.x + name.width, coral::screen::Size().x / 200) << "the name runs off the screen";
  for (const char* item : {"btnItem_1_1", "btnItem_1_2", "btnItem_1_3", "btnItem_1_4", "btnItem_1_5", "btnItem_1_15"}) {
    const Node& button = Find(item);
    for (const Node* part :
         std::initializer_list<const Node*>{&button, &button.Child("txtCaption"), &button.Child("txtCount")}) {
      EXPECT_FALSE(WorldRect(*part).Overlaps(own_panel))
          << item << "/" << part->Name() << " covers the own seat's panel";
    }
  }
  EXPECT_FALSE(Server().Received<kxproto::CLFRShootReq>().empty());
  Pass(2);
  AwaitGoldSettled();
}

// Server seats 0 and 1 sit at the near side of the table, 2 and 3 across it.
INSTANTIATE_TEST_SUITE_P(NearAndFar, SeatFire, ::testing::Values(0, 3));

// With the lock item on, a touch anywhere fires at the locked fish: the shots name it, and the bullets home on it
// and hit it, however far from the touch it swims.
TEST_F(RoomFire, LockedFireHomesOnTheLockedFish) {
  Server().Player().items[kLockItem] = 2;
  Fishing().SetRobotsComing(false);
  EnterLobby();
  EnterRoom();
  Await("fish in the sea", [&] { return !FishSpawn::Instance()->FishList().empty(); });
  Tap("btnItem_1_1");
  Await("the lock used", [&] { return Server().Player().items[kLockItem] == 1; });
  const Vec2 size = screen::Size();
  Press(Vec2(size.x * 0.1f, size.y * 0.9f));
  Await(
      "a locked shot",
      [&] {
        const auto& shots = Server().Received<kxproto::CLFRShootReq>();
        return !shots.empty() && shots.back().lock_fish > 0;
      },
      20);
  const int32_t locked = Server().Received<kxproto::CLFRShootReq>().back().lock_fish;
  ASSERT_TRUE(Room().GetFishById(locked)) << "the lock is on a fish of the room";
  Await("an own bullet after the locked fish", [&] {
    for (const RoomBulletPtr& bullet : OwnBullets()) {
      if (bullet->LockFishId() == locked) return true;
    }
    return false;
  });
  Pass(0.3);
  Screenshot("FishingCommonUI_locked");
  Await("a hit on the locked fish", [&] {
    for (const kxproto::CLFRHitReq& hit : Server().Received<kxproto::CLFRHitReq>()) {
      if (hit.fish_id == locked) return true;
    }
    return false;
  });
  Release();
  Pass(3);
  AwaitGoldSettled();
}

// With the clone item on, each shot fires one bullet from each of the seat's cannons, each paid for.
TEST_F(RoomFire, CloneFireShootsFromEveryCannonAtOnce) {
  Server().Player().items[kCloneItem] = 2;
  Fishing().SetRobotsComing(false);
  EnterLobby();
  FishingSiteCtrl& seat = EnterRoom();
  Tap("btnItem_1_5");
  Await("the clone used", [&] { return Server().Player().items[kCloneItem] == 1; });
  Await("the clone cannons", [&] { return seat.CannonCount() > 1; });
  const Vec2 size = screen::Size();
  Press(Vec2(size.x / 2, size.y * 0.7f));
  Await("a clone shot", [&] { return !Server().Received<kxproto::CLFRMultiShootReq>().empty(); });
  Release();
  const kxproto::CLFRMultiShootReq first = Server().Received<kxproto::CLFRMultiShootReq>().front();
  EXPECT_GE(first.shoot_array.size(), 2u) << "cannons: " << seat.CannonCount();
  EXPECT_TRUE(Server().Received<kxproto::CLFRShootReq>().empty()) << "no single shots meanwhile";
  Await("its bullets", [&] { return OwnBullets().size() >= first.shoot_array.size(); });
  std::vector<Vec2> starts;
  for (const RoomBulletPtr& bullet : OwnBullets()) starts.push_back(bullet->PathNodes().front().start_position);
  EXPECT_GT(glm::distance(starts.front(), starts.back()), 20) << "from different muzzles";
  Pass(0.2);
  Screenshot("FishingCommonUI_clone");
  Pass(3);
  AwaitGoldSettled();
}

// Each functional fish, once caught, takes other fish along with its own death, and the seat is paid for them all.
struct SpecialCase {
  int32_t fish;
  int reason;
  int32_t kin;  // summoned too, for the fish king's sake
};

class SpecialDeath : public RoomFire, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(SpecialDeath, ACaughtFunctionalFishTakesOthersAlongAndPaysForThem) {
  const SpecialCase& kind = GetParam();
  Fishing().SetRobotsComing(false);
  EnterLobby();
  EnterRoom();
  std::optional<FunctionalFish> kill;
  Object listener;
  Bus().AddListener(msg_type::ROOM_FUNCTIONAL_REMOVE_FISH, listener, [&](const Message& message) {
    if (const auto record = message.content.AsShared<FunctionalFish>()) kill = *record;
  });
  Fishing().SetSureCatch(kind.fish);
  Fishing().Summon(Server().Player(), kind.fish);
  for (int i = 0; i < 3; ++i) Fishing().Summon(Server().Player(), kind.kin);
  Await(
      "the summoned fish on the open sea", [&] { return OnScreen(kind.fish) != nullptr; }, kSummonTimeout);
  Press(screen::FromWorld(Vec2(OnScreen(kind.fish)->GetNode().Position())));
  Await(
      "its special death",
      [&] {
        if (const Ref<FishBase> fish = OnScreen(kind.fish))
          MovePointer(screen::FromWorld(Vec2(fish->GetNode().Position())));
        return kill.has_value();
      },
      kCatchTimeout);
  Release();
  EXPECT_EQ(kill->reason, kind.reason);
  ASSERT_TRUE(kill->func_fish);
  EXPECT_EQ(kill->func_fish->config_id, kind.fish);
  EXPECT_FALSE(kill->related_fish.empty()) << "others go with it";
  if (kind.reason == special_deaths::kFishKing) {
    for (const RoomFishPtr& fish : kill->related_fish) EXPECT_EQ(fish->config_id, kind.kin) << "only its kin";
  }
  EXPECT_GT(kill->delta_gold, 0);
  Pass(0.5);
  Screenshot("FishingCommonUI_special" + std::to_string(kind.reason));
  // The fish taken along are gone from the sea once the kill has played.
  Await("the kill over", [&] {
    for (const RoomFishPtr& fish : kill->related_fish) {
      if (const Ref<FishBase> object = FishSpawn::Instance()->FindFishById(fish->fish_id); object && object->IsValid())
        return false;
    }
    return Room().GetFishById(kill->func_fish->fish_id) == nullptr;
  });
  Pass(3);
  AwaitGoldSettled();
}

INSTANTIATE_TEST_SUITE_P(FourKinds, SpecialDeath,
                         ::testing::Values(SpecialCase{40, special_deaths::kFire, 1},
                                           SpecialCase{41, special_deaths::kLightning, 1},
                                           SpecialCase{42, special_deaths::kFishKing, 3},
                                           SpecialCase{43, special_deaths::kBlackHole, 1}),
                         [](const auto& info) { return std::to_string(info.param.reason); });

}  // namespace
}  // namespace coral::test
