// The room's busiest moment draws every element in its layer: the sea and the fish; coins and effects; catch amounts
// and fish speech; the seats and the heads-up buttons; notices and banners; the panels, relief and the warheads' menu
// among them, a wheel over the world boss's bar; and a dialog over all of it.
#include "room/screens/room_layers.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "framework/core/message_center.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "room/screens/text_coin_eff.h"
#include "room/screens/wheels/lottery_turntable.h"
#include "room/screens/wheels/reward_wheel_queue.h"
#include "room/screens/wheels/slot_machine.h"
#include "sandbox/features/reward_wheels.h"
#include "sandbox/features/world_boss.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kOctopus = 32;
constexpr int32_t kHornBoss = 55;

// As the window draws them.
bool DrawnOver(const Node& above, const Node& below) { return above.DrawingPlace() > below.DrawingPlace(); }

// The first shown node of that name below the room screen.
Ref<Node> ShownIn(const Node& screen, std::string_view name) {
  const Ref<Node> found = screen.FindDeep(name);
  return found && found->ActiveInHierarchy() ? found : Ref<Node>();
}

struct Element {
  const char* what;
  Ref<Node> node;
  RoomLayer layer;
};

// Each element in its layer, over the sea, and over every element of a lower layer.
void ExpectInLayers(const Node& screen, const Node& sea, std::span<const Element> elements) {
  for (const Element& element : elements) {
    ASSERT_TRUE(element.node) << element.what;
    EXPECT_EQ(LayerOf(screen, *element.node), element.layer) << element.what;
    EXPECT_TRUE(DrawnOver(*element.node, sea)) << element.what << " over the sea";
    for (const Element& other : elements) {
      if (element.layer > other.layer) {
        EXPECT_TRUE(DrawnOver(*element.node, *other.node)) << element.what << " over " << other.what;
      }
    }
  }
}

TEST_F(RoomScreen, TheBusiestMomentDrawsEveryElementInItsLayer) {
  EnterRoom(1);
  Server().Get<sandbox::RewardWheelsFeature>().SetComing(false);
  Node& screen = Find("FishingCommonUI");
  // The horn boss counts down to its leaving and the world boss comes; a catch pays its coins by the own seat, a tip
  // announces a fish, relief is offered and the warheads' menu and the multiple-hit rates are open; then a turntable
  // spins for the seat, and another catch pays.
  Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kHornBoss);
  Await(
      "the horn boss's count-down", [&] { return bool(ShownIn(screen, "hornBossTimeCount(Clone)")); }, 60);
  Server().Get<sandbox::WorldBossFeature>().Summon(Server().Player(), 1);
  Await("the boss's blood bar", [&] { return Shown("worldBossBlood/BossName"); });
  Tap("btnChoose");
  Tap("selectRate");
  Pass(1);
  const Vec2 label = screen.Child("amounts").WorldToLocal(Vec2(Find(OwnArea() + "/txtGold").Position()));
  const auto catch_pays = [&] {
    Screen().CreateTextGold(Room().Playerself(), EnumFishType::None, Vec3(label + Vec2(10, 65), 0), 12'000);
    Screen().CreateImageGold(Room().Playerself(), 10, Vec3(label + Vec2(120, 120), 0), 0);
  };
  Screen().PlayFishCome(TFishHelper::GetRow(kOctopus));
  Await("the arrival tip", [&] { return bool(ShownIn(screen, "fishComeTips(Clone)/specialFish")); });
  catch_pays();
  Pass(0.3);
  Screenshot("FishingCommonUI_busy");
  auto& wheels = Server().Get<sandbox::RewardWheelsFeature>();
  wheels.FixNext(sandbox::RewardWheelsFeature::kTurntableFish, {.multiple = 120, .degree = 15'000});
  wheels.Award(Server().Player(), Server().Get<sandbox::FishingRoomFeature>().SeatOf(Server().Player()),
               sandbox::RewardWheelsFeature::kTurntableFish, 10);
  RewardWheelQueue& queue = screen.Require<RewardWheelQueue>();
  Await("the turntable", [&] { return queue.ShownWheel() && queue.ShownWheel()->Get<LotteryTurntable>(); });
  // Gold that arrives closes the relief panel, so it opens last.
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 1}});
  catch_pays();
  Pass(0.3);
  Screenshot("FishingCommonUI_busiest");

  Ref<Node> coin;
  for (const Ref<Node>& child : screen.Child("down").Children()) {
    if (child->ActiveSelf()) coin = child;
  }
  Ref<Node> amount;
  for (const Ref<Node>& child : screen.Child("amounts").Children()) {
    if (child->ActiveSelf() && child->Get<TextCoinEff>()) amount = child;
  }
  const Element elements[] = {
      {"a coin", coin, RoomLayer::Effects},
      {"a catch amount", amount, RoomLayer::Amounts},
      {"the seat's name", Find(OwnArea() + "/Name"), RoomLayer::Controls},
      {"the 倍击 button", Find("btnItem_1_15"), RoomLayer::Controls},
      {"the 激光 button", Find("LaserGun"), RoomLayer::Controls},
      {"the arrival tip", ShownIn(screen, "fishComeTips(Clone)"), RoomLayer::Notices},
      {"the horn boss's count-down", ShownIn(screen, "hornBossTimeCount(Clone)"), RoomLayer::Panels},
      {"the boss's blood bar", Find("worldBossBlood(Clone)"), RoomLayer::Panels},
      {"the relief panel", ShownIn(screen, "relief"), RoomLayer::Panels},
      {"the warheads' menu", Find("btnBomb"), RoomLayer::Panels},
      {"the unlock panel", Find("btnUnlock"), RoomLayer::Panels},
      {"the bonus pool's panel", Find("btnFreeDraw"), RoomLayer::Panels},
      {"the multiple-hit rates", Find("rateParts"), RoomLayer::Panels},
      {"the turntable", queue.ShownWheel(), RoomLayer::Panels},
  };
  for (const RoomLayerNode& entry : kRoomLayerNodes) {
    EXPECT_EQ(LayerOf(screen, screen.Child(entry.name)), entry.layer) << entry.name;
  }
  const Ref<FishBase> fish = FishSpawn::Instance()->FindFishById(-1);
  ASSERT_TRUE(fish) << "the world boss in the sea";
  ExpectInLayers(screen, fish->GetNode(), elements);
  // In the sea, the seat's prompts (the cannon's, the laser's count-down) stand over the fish.
  EXPECT_TRUE(DrawnOver(Find("Canno_Tips"), fish->GetNode())) << "the cannon's prompt over the fish";
  // Among the panels, a wheel that opens stands over those there before it.
  for (const char* panel : {"the boss's blood bar", "the relief panel", "the warheads' menu", "the unlock panel",
                            "the bonus pool's panel", "the multiple-hit rates"}) {
    const auto found =
        std::ranges::find_if(elements, [&](const Element& e) { return std::string_view(e.what) == panel; });
    EXPECT_TRUE(DrawnOver(*queue.ShownWheel(), *found->node)) << "the turntable over " << panel;
  }

  // The leave dialog and its backdrop cover everything the room shows.
  Tap("btnSwitch");
  Pass(0.5);
  Tap("btnQuit");
  AwaitScreen(enum_ui_type::MessageLeaveFishUI);
  Pass(0.5);
  Screenshot("MessageLeaveFishUI_busiest");
  for (const Element& element : elements) {
    EXPECT_TRUE(DrawnOver(Find("MessageLeaveFishUI"), *element.node)) << element.what;
  }
  Tap("btnRelease");
  Pass(0.5);

  // The table fills, and the slot machine of the top left seat, beside the unlock, spins there with the world boss
  // still in the room, the warheads' menu, the unlock panel and relief open, and a wheel's big win at that seat.
  Await(
      "the turntable to end", [&] { return !queue.ShownWheel(); }, 60);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the robots", [&] { return Room().RoomPlayerList().size() == 4; });
  RoomPlayerPtr beside_unlock;
  for (const RoomPlayerPtr& player : Room().RoomPlayerList()) {
    if (player->GetClientSeat() == 3) beside_unlock = player;
  }
  ASSERT_TRUE(beside_unlock);
  wheels.FixNext(sandbox::RewardWheelsFeature::kSlotFish, {.multiple = 707});
  wheels.Award(Server().Player(), beside_unlock->server_seat, sandbox::RewardWheelsFeature::kSlotFish, 10);
  Await("the seat's slot machine", [&] { return queue.ShownWheel() && queue.ShownWheel()->Get<SlotMachine>(); });
  Tap("btnChoose");
  Tap("btnExpandUnlock");
  Bus().SendMessage(msg_type::ROOM_TRYGET_RELIEF, {}, {}, {{"isOpen", 1}});
  Screen().CreateBomb(beside_unlock, EnumFishEffect::Roulette, 5'000);
  Pass(1);
  Screenshot("FishingCommonUI_seatsSlot");
  Ref<Node> big_win;
  for (const Ref<Node>& child : screen.Child("up").Children()) {
    if (child->ActiveSelf() && child->Name().starts_with("fishBigBomb")) big_win = child;
  }
  const std::string seat = "site" + std::to_string(beside_unlock->GetClientSeat());
  const Element at_the_seat[] = {
      {"the seat's big win", big_win, RoomLayer::Effects},
      {"the seat's name", Find(seat + "/Name"), RoomLayer::Controls},
      {"the 解锁 button", Find("btnExpandUnlock"), RoomLayer::Controls},
      {"the 弹头 button", Find("btnChoose"), RoomLayer::Controls},
      {"the boss's blood bar", Find("worldBossBlood(Clone)"), RoomLayer::Panels},
      {"the relief panel", ShownIn(screen, "relief"), RoomLayer::Panels},
      {"the warheads' menu", Find("btnBomb"), RoomLayer::Panels},
      {"the unlock panel", Find("btnUnlock"), RoomLayer::Panels},
      {"the seat's slot machine", queue.ShownWheel(), RoomLayer::Panels},
  };
  ExpectInLayers(screen, fish->GetNode(), at_the_seat);
  for (const Element& panel : std::span(at_the_seat).subspan(4, 4)) {
    EXPECT_TRUE(DrawnOver(*queue.ShownWheel(), *panel.node)) << "the seat's slot machine over " << panel.what;
  }
}

}  // namespace
}  // namespace coral::test
