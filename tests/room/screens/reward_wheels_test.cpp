// The reward wheels in a room, as the player sees them: the server decides a wheel's win, the wheel stops on it, the
// coins fly to the seat, and once they have landed the seat shows what the server holds. Wheels play one at a time
// for every seat, and a player who leaves takes their wheel along without holding up the others.
#include "sandbox/features/reward_wheels.h"

#include <cmath>
#include <limits>
#include <set>

#include "account/game_player.h"
#include "base/format.h"
#include "engine/clip_player.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/wheels.h"
#include "room/model/fishing_room_module.h"
#include "room/model/room_boss.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/keep_clear.h"
#include "room/screens/wheels/horn_boss_result_show.h"
#include "room/screens/wheels/horn_boss_wheel.h"
#include "room/screens/wheels/horn_boss_wheel_other.h"
#include "room/screens/wheels/lottery_turntable.h"
#include "room/screens/wheels/lottery_turntable_other.h"
#include "room/screens/wheels/reward_wheel_queue.h"
#include "room/screens/wheels/slot_machine.h"
#include "room/screens/wheels/world_boss_blood_ctrl.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/world_boss.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

using sandbox::FishingRoomFeature;
using sandbox::RewardWheelsFeature;
using sandbox::WorldBossFeature;

constexpr double kWheelTimeout = 40;
constexpr double kRobotTimeout = 120;

class RewardWheels : public test::FlowTest {
 public:
  void EnterRoom(bool robots) {
    EnterLobby();
    Wheels().SetComing(false);
    Rooms().SetRobotsComing(robots);
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player in the room", [&] { return Room().Playerself() != nullptr; });
    Await("the own seat", [&] { return Shown("site" + std::to_string(Self()->GetClientSeat()) + "/PlayerData"); });
  }

  static FishingRoomModule& Room() {
    FishingRoomModule* module = RoomModuleOrNull();
    if (!module) throw test::Stuck("not in a room");
    return *module;
  }
  static RoomPlayerPtr Self() { return Room().Playerself(); }
  RewardWheelsFeature& Wheels() const { return Server().Get<RewardWheelsFeature>(); }
  WorldBossFeature& Bosses() const { return Server().Get<WorldBossFeature>(); }
  FishingRoomFeature& Rooms() const { return Server().Get<FishingRoomFeature>(); }
  RewardWheelQueue& Queue() { return Find("FishingCommonUI").Require<RewardWheelQueue>(); }
  int32_t OwnSeat() const { return Rooms().SeatOf(Server().Player()); }

  // The win of a wheel for a seat, as if it had caught the fish.
  void Win(int32_t seat, int32_t fish, RewardWheelsFeature::Fixed fixed, int64_t gun_value = 10) {
    Wheels().FixNext(fish, fixed);
    Wheels().Award(Server().Player(), seat, fish, gun_value);
  }

  template <class Wheel>
  Wheel& AwaitWheel() {
    Await("the wheel", [&] { return Queue().ShownWheel() && Queue().ShownWheel()->Get<Wheel>(); });
    return Queue().ShownWheel()->Require<Wheel>();
  }

  // Once every effect has ended the seat shows the server's balance.
  void AwaitSettledOwnSeat() {
    const std::string gold = "site" + std::to_string(Self()->GetClientSeat()) + "/txtGold";
    Await(
        "the own seat to show the server's gold",
        [&] {
          return !Queue().IsShowing() && Self()->currency == Server().Player().gold &&
                 Text(gold) == std::to_string(Server().Player().gold);
        },
        kWheelTimeout);
    EXPECT_EQ(Player().currency, Server().Player().gold);
  }

  // A robot at another seat, and its server seat.
  int32_t AwaitRobot() {
    Await(
        "a robot at another seat", [&] { return Room().RoomPlayerList().size() >= 2; }, kRobotTimeout);
    Rooms().SetRobotsComing(false);
    for (const RoomPlayerPtr& player : Room().RoomPlayerList()) {
      if (player == Self()) continue;
      // It stays until the test sends it away.
      ServerSeat(player->server_seat).robot->leave_ms = std::numeric_limits<int64_t>::max();
      return player->server_seat;
    }
    throw test::Stuck("no other player");
  }
  FishingRoomFeature::Seat& ServerSeat(int32_t seat) { return Rooms().RoomOf(Server().Player())->seats.at(seat); }
  void AwaitSettledSeat(int32_t seat) {
    const RoomPlayerPtr player = Room().GetPlayerBySeatId(seat);
    const std::string gold = "site" + std::to_string(player->GetClientSeat()) + "/txtGold";
    Await(
        "the seat to show the server's gold",
        [&] {
          const int64_t server = ServerSeat(seat).robot->gold;
          return !Queue().IsShowing() && player->currency == server && Text(gold) == std::to_string(server);
        },
        kWheelTimeout);
  }
};

TEST_F(RewardWheels, TheOwnSeatsWheelsStopOnTheServersWinsAndTheSeatEndsOnTheServersGold) {
  EnterRoom(false);
  const int64_t before = Server().Player().gold;

  // The slot machine: four reels, units first, on 1234; the coins follow once they have stopped.
  Win(OwnSeat(), RewardWheelsFeature::kSlotFish, {.multiple = 1234});
  SlotMachine& slot = AwaitWheel<SlotMachine>();
  ASSERT_EQ(slot.ReelCount(), 4u);
  Await(
      "the reels to stop", [&] { return Shown("CompleteEff"); }, kWheelTimeout);
  EXPECT_EQ((std::vector{slot.ShownDigit(0), slot.ShownDigit(1), slot.ShownDigit(2), slot.ShownDigit(3)}),
            (std::vector{4, 3, 2, 1}));
  Screenshot("FishingCommonUI_slotMachine");
  EXPECT_EQ(Self()->currency, before) << "the seat waits for the coins";
  AwaitSettledOwnSeat();
  EXPECT_EQ(Server().Player().gold, before + 12'340);

  // The turntable, started by its button: the disc on 120, the column on 1.5, and 180 shown as the win.
  Win(OwnSeat(), RewardWheelsFeature::kTurntableFish, {.multiple = 120, .degree = 15'000});
  LotteryTurntable& turntable = AwaitWheel<LotteryTurntable>();
  const Ref<Node> turntable_node = &turntable.GetNode();
  // The pointer ticks only while the disc turns, and stands upright once it stops.
  const auto pointer_ticks = [&] { return Find("TurntablePointer").Require<ClipPlayer>().Enabled(); };
  EXPECT_FALSE(pointer_ticks());
  EXPECT_FALSE(Shown("TotalLightRay"));
  const float box_at = Find("rectTotal").LocalPosition().y;
  Tap("btnStart");
  EXPECT_TRUE(turntable.Started());
  Await(
      "the pointer to tick", [&] { return pointer_ticks(); }, kWheelTimeout);
  Await(
      "the product", [&] { return Shown("TotalLightRay"); }, kWheelTimeout);
  EXPECT_FALSE(pointer_ticks());
  EXPECT_EQ(Find("TurntablePointer").LocalEuler(), Vec3(0));
  EXPECT_NEAR(Find("rectTotal").LocalPosition().y, box_at - 290, 0.5) << "the result's box drops under the disc";
  ASSERT_EQ(turntable.IndexOfMultiple(), 1);
  EXPECT_NEAR(std::remainder(turntable.DiscAngle() + 22.5f, 360.0f), 0, 0.01);
  EXPECT_FLOAT_EQ(turntable.MarkedDegree(), 1.5f);
  EXPECT_EQ(Text("txtResultDegree"), "x1.5=180");
  EXPECT_EQ(Text("txtMultiple"), "120");
  Screenshot("FishingCommonUI_lotteryTurntable");
  AwaitSettledOwnSeat();
  EXPECT_FALSE(turntable_node) << "the turntable goes once it has paid";

  // The horn boss's wheel, opened box by box: units first whichever box is tapped.
  Win(OwnSeat(), RewardWheelsFeature::kHornBoss, {.multiple = 425});
  HornBossWheel& horn = AwaitWheel<HornBossWheel>();
  Await(
      "the boxes to open", [&] { return horn.IsActive(); }, kWheelTimeout);
  for (const int box : {7, 2, 9}) Tap("Rotate_Button/Button_" + std::to_string(box));
  EXPECT_EQ((std::vector{horn.BoxDigit(7), horn.BoxDigit(2), horn.BoxDigit(9)}), (std::vector{5, 2, 4}));
  Screenshot("FishingCommonUI_hornBossWheel");
  Tap("Rotate_Button/Button_0");
  EXPECT_EQ(horn.BoxDigit(0), 0);
  EXPECT_EQ((std::vector{horn.ResultDigit(0), horn.ResultDigit(1), horn.ResultDigit(2), horn.ResultDigit(3)}),
            (std::vector{0, 4, 2, 5}));
  Await("the result", [&] { return Queue().ShownWheel() && Queue().ShownWheel()->Get<HornBossResultShow>(); });
  EXPECT_EQ(Text("TextMultiple"), "425");
  EXPECT_EQ(Text("TextBossName"), "独角鲸王BOSS");
  EXPECT_EQ(Text("hornBossResult/txtNumber"), "4250");
  EXPECT_EQ(Text("hornBossResult/txtItemName"), "金币") << "a normal room pays coins";
  // The coins' cell, half as large again, in white on the result.
  const Ref<Node> coins = Find("hornBossResult/txtNumber").Parent();
  EXPECT_FLOAT_EQ(coins->LocalScale().x, 1.5f);
  EXPECT_EQ(coins->Child("imgItemIcon").Require<ui::Image>().Picture(), "UI/Icon/Item/Ico_Common_Gold_00");
  for (const std::string_view label : {"txtNumber", "txtItemName"})
    EXPECT_EQ(coins->Child(label).Require<ui::Label>().GetColor(), (Color{1, 1, 1, 1})) << label;
  const Ref<Node> result = Queue().ShownWheel();
  Screenshot("FishingCommonUI_hornBossResult");
  Await("the report", [&] { return !Server().Received<kxproto::CLFRHornWheelResultRpt>().empty(); });
  EXPECT_EQ(Server().Received<kxproto::CLFRHornWheelResultRpt>().back().multiple, 425);
  EXPECT_EQ(Server().Received<kxproto::CLFRHornWheelResultRpt>().back().currency_delta, 4'250);
  AwaitSettledOwnSeat();
  EXPECT_FALSE(result) << "the result goes once it has been shown";
}

TEST_F(RewardWheels, AHornWheelLeftAloneOpensItsBoxesAndStillPays) {
  EnterRoom(false);
  Win(OwnSeat(), RewardWheelsFeature::kHornBoss, {.multiple = 1250});
  HornBossWheel& horn = AwaitWheel<HornBossWheel>();
  Pass(13.9);
  EXPECT_TRUE(horn.Opened().empty());
  EXPECT_EQ(Text("TimeCount"), "0");
  Pass(0.2);
  ASSERT_EQ(horn.Opened().size(), 4u);
  EXPECT_EQ(std::set<int32_t>(horn.Opened().begin(), horn.Opened().end()).size(), 4u) << "four different boxes";
  EXPECT_EQ((std::vector{horn.ResultDigit(0), horn.ResultDigit(1), horn.ResultDigit(2), horn.ResultDigit(3)}),
            (std::vector{1, 2, 5, 0}));
  AwaitSettledOwnSeat();
}

TEST_F(RewardWheels, TwoWinsPlayOneAfterTheOtherInTheirOrder) {
  EnterRoom(false);
  Win(OwnSeat(), RewardWheelsFeature::kTurntableFish, {.multiple = 80, .degree = 25'000});
  Win(OwnSeat(), RewardWheelsFeature::kSlotFish, {.multiple = 5});
  LotteryTurntable& first = AwaitWheel<LotteryTurntable>();
  EXPECT_EQ(Queue().Waiting(), 1u);
  Await(
      "the product", [&] { return Shown("TotalLightRay"); }, kWheelTimeout);
  EXPECT_EQ(Text("txtResultDegree"), "x2.5=200");
  Screenshot("FishingCommonUI_twoQueued");
  (void)first;
  SlotMachine& second = AwaitWheel<SlotMachine>();
  EXPECT_EQ(Queue().Waiting(), 0u);
  EXPECT_EQ(second.ReelCount(), 3u);
  Await(
      "the reels to stop", [&] { return Shown("CompleteEff"); }, kWheelTimeout);
  EXPECT_EQ((std::vector{second.ShownDigit(0), second.ShownDigit(1), second.ShownDigit(2)}), (std::vector{5, 0, 0}));
  AwaitSettledOwnSeat();
}

TEST_F(RewardWheels, AnotherSeatsWheelsPlayAtThatSeatAndItsLeavingLetsTheNextOneOn) {
  EnterRoom(true);
  const int32_t robot = AwaitRobot();
  const RoomPlayerPtr other = Room().GetPlayerBySeatId(robot);

  // Its slot machine opens over its seat, towards the middle, and stops on the server's digits.
  Win(robot, RewardWheelsFeature::kSlotFish, {.multiple = 707});
  SlotMachine& slot = AwaitWheel<SlotMachine>();
  EXPECT_EQ(slot.Player(), other);
  EXPECT_NE(Queue().ShownWheel()->LocalPosition(), Vec3(0));
  Await(
      "the reels to stop", [&] { return Shown("CompleteEff"); }, kWheelTimeout);
  EXPECT_EQ((std::vector{slot.ShownDigit(0), slot.ShownDigit(1), slot.ShownDigit(2)}), (std::vector{7, 0, 7}));
  Screenshot("FishingCommonUI_otherSlotMachine");
  AwaitSettledSeat(robot);

  // Its turntable: the multiple slides 150 aside in a second, the degree slides in from 400 to the right in the next,
  // the product counts up in whole numbers for five seconds and then shows exact.
  Win(robot, RewardWheelsFeature::kTurntableFish, {.multiple = 30, .degree = 12'500});
  AwaitWheel<LotteryTurntableOther>();
  const Node& multiple = Find("txtMultiple");
  const Node& product = Find("txtResultDegree");
  EXPECT_EQ(Text("txtMultiple"), "30");
  EXPECT_EQ(Text("txtResultDegree"), "");
  EXPECT_EQ(product.Offset(), Vec2(400, 0));
  Pass(0.5);
  EXPECT_NEAR(multiple.LocalPosition().x, -75, 6);
  EXPECT_FLOAT_EQ(multiple.LocalPosition().y, 0);
  EXPECT_EQ(product.Offset(), Vec2(400, 0)) << "the degree waits for the multiple";
  Pass(1.0);
  EXPECT_FLOAT_EQ(multiple.LocalPosition().x, -150);
  EXPECT_EQ(Text("txtResultDegree"), "x1.25=");
  Pass(3.1);
  // Half way through the count, which eases out: three quarters of 37.
  const std::string counted = Text("txtResultDegree");
  ASSERT_TRUE(counted.starts_with("x1.25=")) << counted;
  const int shown = std::stoi(counted.substr(6));
  EXPECT_GE(shown, 26) << counted;
  EXPECT_LE(shown, 30) << counted;
  const Vec2 home = product.Offset();
  EXPECT_NE(home, Vec2(400, 0));
  Await(
      "the exact product", [&] { return Text("txtResultDegree") == "x1.25=37.5"; }, kWheelTimeout);
  EXPECT_EQ(product.Offset(), home) << "the degree stays where it slid to";
  AwaitSettledSeat(robot);

  // Its horn wheel waits for the seat's result, which the server forwards once the robot has played it.
  Win(robot, RewardWheelsFeature::kHornBoss, {.multiple = 318});
  HornBossWheelOther& horn = AwaitWheel<HornBossWheelOther>();
  EXPECT_FALSE(horn.HasResult());
  Await(
      "the seat's result", [&] { return horn.HasResult(); }, kWheelTimeout);
  Pass(3.1);
  EXPECT_EQ(Text("Text_0") + Text("Text_1") + Text("Text_2") + Text("Text_3"), "0318");
  Screenshot("FishingCommonUI_otherHornWheel");
  AwaitSettledSeat(robot);

  // A result forwarded while another wheel is still on screen is kept for that seat's wheel, which plays it at once.
  Win(OwnSeat(), RewardWheelsFeature::kSlotFish, {.multiple = 100});
  Win(robot, RewardWheelsFeature::kHornBoss, {.multiple = 512});
  AwaitWheel<SlotMachine>();
  Pass(RewardWheelsFeature::kRobotHornSeconds + 0.5);
  ASSERT_TRUE(Queue().ShownWheel() && Queue().ShownWheel()->Get<SlotMachine>()) << "the slot machine is still on";
  HornBossWheelOther& early = AwaitWheel<HornBossWheelOther>();
  EXPECT_TRUE(early.HasResult());
  Pass(3.1);
  EXPECT_EQ(Text("Text_0") + Text("Text_1") + Text("Text_2") + Text("Text_3"), "0512");
  AwaitSettledSeat(robot);
  AwaitSettledOwnSeat();

  // Its next wheel and one of the own seat's queue up; it leaves in mid-spin, and the own one comes on at once.
  Win(robot, RewardWheelsFeature::kSlotFish, {.multiple = 999});
  Win(robot, RewardWheelsFeature::kTurntableFish, {.multiple = 50, .degree = 10'000});
  Win(OwnSeat(), RewardWheelsFeature::kSlotFish, {.multiple = 321});
  AwaitWheel<SlotMachine>();
  EXPECT_EQ(Queue().Waiting(), 2u);
  Pass(3);
  ServerSeat(robot).robot->leave_ms = 0;
  Await("the robot to leave", [&] { return Room().GetPlayerBySeatId(robot) == nullptr; });
  SlotMachine& own = AwaitWheel<SlotMachine>();
  EXPECT_EQ(own.Player(), Self());
  EXPECT_EQ(Queue().Waiting(), 0u) << "the leaver's turntable is dropped";
  AwaitSettledOwnSeat();
}

// The own seat's slot machine, won on a 4:3 tablet and on phones with a notch, stands clear of the left column's
// buttons and of the items at the right edge, their captions and counts, and whole on the window: at 4:3 it lay over
// the multiple-hit item and the warheads' button, and with a notch over the penetrating fire's toggle and the unlock
// too.
TEST_F(RewardWheels, TheSlotMachineKeepsClearOfTheLeftColumnAtEveryShape) {
  const screen::Insets phone{.left = kNotch, .top = kCorner, .right = kCorner, .bottom = kCorner};
  const std::pair<WindowShape, screen::Insets> shapes[] = {
      {{1024, 768}, {}}, {{1024, 768}, phone}, {{1280, 720}, phone}, {{2400, 1080}, phone}, {{1920, 1080}, {}}};
  EnterRoom(false);
  for (const auto& [shape, insets] : shapes) {
    const std::string name = ShapeWindow("FishingCommonUI_slotMachine", shape, insets);
    SCOPED_TRACE(name);
    Win(OwnSeat(), RewardWheelsFeature::kSlotFish, {.multiple = 1234});
    SlotMachine& slot = AwaitWheel<SlotMachine>();
    Await(
        "the reels to stop", [&] { return Shown("CompleteEff"); }, kWheelTimeout);
    Screenshot(name);
    const Node& node = slot.GetNode();
    const Rect machine = Enclosing(WorldRectOf(node.Child("Cabinet")),
                                   Enclosing(WorldRectOf(node.Child("Chest")), WorldRectOf(node.Child("Moneybag"))));
    for (const char* part : {"btnExpandUnlock", "togAuto", "togPenetrate", "LaserGun", "selectRate", "btnChoose",
                             "btnItem_1_2", "btnItem_1_15"}) {
      EXPECT_FALSE(machine.Overlaps(DrawnRectOf(Find(part)))) << "the slot machine lies over " << part;
    }
    EXPECT_EQ(MoveInside(machine, WindowRectInWorld()), Vec2(0, 0)) << "the slot machine runs off the window";
    // Whole where the window leaves it room.
    if (shape.width * 9 == shape.height * 16 && insets.left == 0) {
      EXPECT_NEAR(machine.width, 10.4f, 0.01f);
    }
    AwaitSettledOwnSeat();
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

// The room with a world boss in the sea and a wheel on the own seat, at every shape of window: the sea, the boss's bar,
// the seats' buttons and the wheel's reach the window's edges, and every button stays on the screen.
TEST_F(RewardWheels, TheRoomWithABossAndAWheelFillsEveryShape) {
  EnterRoom(false);
  Bosses().Summon(Server().Player(), 1);
  Await("the boss's blood bar", [&] { return Shown("worldBossBlood/BossName"); });
  Await("the boss in the sea", [&] {
    const Ref<FishBase> boss = FishSpawn::Instance()->FindFishById(-1);
    return boss && boss->GetNode().ActiveInHierarchy();
  });
  Win(OwnSeat(), RewardWheelsFeature::kTurntableFish, {.multiple = 120, .degree = 15'000});
  AwaitWheel<LotteryTurntable>();
  LookAtEveryShape(Find("FishingCommonUI"), "FishingCommonUI_bossAndWheel", {.taps = false});
}

// The boss's bar keeps clear of the top seats' names and balances at every shape: at 4:3 it covered the top right
// seat's. It keeps clear of the unlock panel open beside the left column too, which at 4:3 covered its name.
TEST_F(RewardWheels, TheBossesBarKeepsClearOfTheTopSeatsBalancesAtEveryShape) {
  EnterRoom(false);
  Bosses().Summon(Server().Player(), 1);
  Await("the boss's blood bar", [&] { return Shown("worldBossBlood/BossName"); });
  // The top seats' panels as a player sitting there shows them.
  for (const char* seat : {"site2", "site3"}) {
    Find(seat).SetActive(true);
    Find(std::string(seat) + "/PlayerData").SetActive(true);
    Find(std::string(seat) + "/rectGold").SetActive(true);
  }
  for (const WindowShape& shape : kShapes) {
    SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
    ResizeWindow(shape.width, shape.height);
    Pass(0.5);
    const Rect bar = WorldRect(Find("worldBossBlood/Blood"));
    for (const char* seat : {"site2", "site3"}) {
      EXPECT_FALSE(bar.Overlaps(WorldRect(Find(std::string(seat) + "/PlayerData")))) << "the bar lies over " << seat;
    }
    if (!Find("FishingCommonUI").Require<FishingCommonUI>().IsPanelOpen("btnUnlock")) {
      Tap("btnExpandUnlock");
      Pass(0.5);
    }
    ASSERT_TRUE(Find("FishingCommonUI").Require<FishingCommonUI>().IsPanelOpen("btnUnlock"));
    EXPECT_FALSE(bar.Overlaps(WorldRect(Find("btnUnlock")))) << "the bar lies under the unlock panel";
  }
  Screenshot("FishingCommonUI_bossAt2520x1080");
  ResizeWindow(1024, 768);
  Pass(0.5);
  Screenshot("FishingCommonUI_bossAt1024x768");
  ResizeWindow(1920, 1080);
}

// A room opened on a 4:3 window, which then grows to 16:9 (a desktop's window, or full screen): the own seat's
// balances and its cannon grow with it to their full size, as the seats shrank about their points.
TEST_F(RewardWheels, TheSeatsOfARoomOpenedAtFourToThreeGrowWithTheWindow) {
  ResizeWindow(1024, 768);
  EnterRoom(false);
  const std::string area = "site" + std::to_string(Self()->GetClientSeat());
  // The own cannon's button, which its seat in the scene holds.
  const auto cannon = [&] { return WorldRect(Find("btnShowGunSelect")); };
  const float balances_narrow = WorldRect(Find(area + "/PlayerData")).width;
  const float cannon_narrow = cannon().width;
  Screenshot("FishingCommonUI_opened_at_1024x768");

  ResizeWindow(1920, 1080);
  Pass(0.5);
  Screenshot("FishingCommonUI_widened_to_1920x1080");
  // The seats' fit at 4:3, the width of 1440 canvas units against 1920.
  constexpr float kGrowth = 1920.0f / 1440.0f;
  EXPECT_NEAR(WorldRect(Find(area + "/PlayerData")).width, balances_narrow * kGrowth, 0.01f);
  EXPECT_NEAR(cannon().width, cannon_narrow * kGrowth, 0.01f);
}

TEST_F(RewardWheels, TheWorldBossComesLosesBloodToTheSeatsShotsAndIsKilled) {
  EnterRoom(false);
  Bosses().Summon(Server().Player(), 1);
  Await("the boss's blood bar", [&] { return Shown("worldBossBlood/BossName"); });
  EXPECT_EQ(Text("BossName"), "赤焰龙王");
  EXPECT_EQ(Text("LeftBlood"), "100%");
  EXPECT_EQ(Text("LeftSlider"), "x10");
  Await("the boss in the sea", [&] {
    const Ref<FishBase> boss = FishSpawn::Instance()->FindFishById(-1);
    return boss && boss->GetNode().ActiveInHierarchy();
  });
  Pass(2);
  Screenshot("FishingCommonUI_worldBoss");

  // A few shots' worth of blood is left; the seat fires at the boss until it falls.
  Bosses().SetBloodLeft(Server().Player(), 6 * Self()->gun_value);
  auto boss_point = [] {
    const Ref<FishBase> boss = FishSpawn::Instance()->FindFishById(-1);
    return boss ? screen::FromWorld(Vec2(boss->GetNode().Position())) : screen::Size() / 2.0f;
  };
  Press(boss_point());
  const WorldBossBloodCtrl& bar = Find("worldBossBlood").Require<WorldBossBloodCtrl>();
  Await(
      "the blood to drop",
      [&] {
        MovePointer(boss_point());
        return Text("LeftBlood") != "100%";
      },
      kWheelTimeout);
  Step();
  EXPECT_LT(bar.ShownBlood(), 1000);
  Screenshot("FishingCommonUI_worldBossHurt");
  Await(
      "the kill",
      [&] {
        MovePointer(boss_point());
        return Room().GetBoss() == nullptr;
      },
      kWheelTimeout);
  Release();
  EXPECT_FALSE(Server().Received<kxproto::CLFRBossHitReq>().empty());
  Await("the blood bar to go", [&] { return !Find("FishingCommonUI").FindDeep("worldBossBlood(Clone)"); });
  Await("the next boss's time", [&] { return Room().GetNextBossId() != 0; });
  AwaitSettledOwnSeat();
}

}  // namespace
}  // namespace coral
