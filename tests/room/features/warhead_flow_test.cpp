// A warhead from the count picker to the blast, in a normal room: the count is stepped within what is held, the
// plane flies over, a marker sits on the golden fish, a tap locks it, and the blast removes the fish and pays the
// seat what the server says.
#include "account/game_player.h"
#include "content/tables/fish_tables.h"
#include "content/tables/item_table.h"
#include "engine/clip_player.h"
#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "framework/core/message_center.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/nuclear_bomb_count_ui.h"
#include "framework/core/ui_types/nuclear_bomb_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/weapons.h"
#include "room/features/nuclear_bomb_count_ui.h"
#include "room/features/nuclear_bomb_ui.h"
#include "room/model/fish_events.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/fish_base.h"
#include "room/scene/fish_spawn.h"
#include "room/scene/room_links.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/image_coin_eff.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/world_boss.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"

namespace coral {
namespace {

constexpr ItemKey kBronzeWarhead{1, 6};
constexpr int32_t kGoldenCarp = 20;
constexpr int64_t kBronzeWorth = 20'000;

class WarheadFlow : public test::FlowTest {
 public:
  void ToRoomWithWarheads(int64_t count) {
    EnterLobby();
    Server().GetLedger().Set(Server().Player(), kBronzeWarhead, count);
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player", [&] { return RoomModuleOrNull() && RoomModuleOrNull()->Playerself() != nullptr; });
    Await("the warheads", [&] { return Player().ItemCount(kBronzeWarhead) == count; });
  }

  // As the room's item button does for a warhead.
  void OpenPicker() {
    UI().OpenUI(enum_ui_type::NuclearBombCountUI,
                {Value::Of(ItemInfo::Of(kBronzeWarhead, Player().ItemCount(kBronzeWarhead)))});
    AwaitScreen(enum_ui_type::NuclearBombCountUI);
  }

  // Up to the marker on a golden fish on screen, with the count picked; the marker is not yet tapped.
  Ref<Node> AimAtACarp(int32_t& carp_id) {
    Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kGoldenCarp);
    Await(
        "a golden fish on screen", [&] { return GoldenCarpOnScreen() != nullptr; }, 60);
    OpenPicker();
    Tap("NuclearBombCountUI/btnOkay");
    AwaitScreen(enum_ui_type::NuclearBombUI);
    auto& targeting = *UI().FindUI<NuclearBombUI>();
    Await("the plane to pass", [&] { return targeting.IsTargeting(); });
    const Ref<FishBase> carp = GoldenCarpOnScreen();
    if (!carp) throw test::Stuck("the carp left");
    carp_id = carp->fish_id;
    Ref<Node> marker;
    Await("the carp's marker", [&] {
      for (const Ref<Node>& each : targeting.Markers()) {
        if (each && each->ActiveInHierarchy() &&
            glm::distance(Vec2(each->Position()), Vec2(carp->GetNode().Position())) < 0.01f)
          marker = each;
      }
      return static_cast<bool>(marker);
    });
    return marker;
  }

  // A fish of the golden kind that a warhead needs, on screen.
  static Ref<FishBase> BonusFishOnScreen() {
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      const auto row = fish ? TFishHelper::GetRow(fish->config_id) : nullptr;
      if (row && row->FishType == EnumFishType::Gold && fish->IsValid() && fish->CheckOutOfScreen()) return fish;
    }
    return nullptr;
  }

  static Ref<FishBase> GoldenCarpOnScreen() {
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (fish && fish->config_id == kGoldenCarp && fish->CheckOutOfScreen()) return fish;
    }
    return nullptr;
  }
};

TEST_F(WarheadFlow, ACountOfWarheadsIsLockedOnTheTappedFishAndBlastsIt) {
  ToRoomWithWarheads(3);
  Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kGoldenCarp);
  Await(
      "a golden fish on screen", [&] { return GoldenCarpOnScreen() != nullptr; }, 60);

  OpenPicker();
  EXPECT_EQ(Text("NuclearBombCountUI/BombName"), "青铜弹头");
  EXPECT_EQ(Text("NuclearBombCountUI/BombAmount"), "当前拥有:3个");
  EXPECT_EQ(Find("NuclearBombCountUI/ImageBombIcon").Require<ui::Image>().Picture(),
            ItemIconPath(ItemRow(kBronzeWarhead)->Icon));
  EXPECT_EQ(Text("NuclearBombCountUI/InputField"), "1");
  // Each tap steps by one, from 1 up to what is held.
  const std::pair<std::string_view, std::string_view> steps[] = {
      {"BtnMinus", "1"}, {"BtnAdd", "2"}, {"BtnAdd", "3"}, {"BtnAdd", "3"}, {"BtnMinus", "2"}, {"BtnMinus", "1"}};
  for (const auto& [button, shown] : steps) {
    Tap(button);
    EXPECT_EQ(Text("NuclearBombCountUI/InputField"), shown) << "after " << button;
  }
  for (int i = 0; i < 5; ++i) Tap("BtnAdd");
  EXPECT_EQ(Text("NuclearBombCountUI/InputField"), "3");
  Tap("NuclearBombCountUI/btnOkay");

  AwaitScreen(enum_ui_type::NuclearBombUI);
  EXPECT_FALSE(IsOpen(enum_ui_type::NuclearBombCountUI));
  auto& targeting = *UI().FindUI<NuclearBombUI>();
  Await("the plane to pass", [&] { return targeting.IsTargeting(); });
  Step();
  EXPECT_EQ(Text("TextCountDown"), "（10秒）后自动取消发射");
  Pass(1.05);
  EXPECT_EQ(Text("TextCountDown"), "（9秒）后自动取消发射");
  const Ref<FishBase> carp = GoldenCarpOnScreen();
  ASSERT_TRUE(carp);
  const int32_t carp_id = carp->fish_id;
  Ref<Node> marker;
  Await("the carp's marker", [&] {
    const auto& markers = targeting.Markers();
    for (const Ref<Node>& each : markers) {
      if (each && each->ActiveInHierarchy() &&
          glm::distance(Vec2(each->Position()), Vec2(carp->GetNode().Position())) < 0.01f)
        marker = each;
    }
    return static_cast<bool>(marker);
  });
  Screenshot("NuclearBombUI_targets");
  const int64_t gold = Server().Player().gold;
  Tap(*marker);

  Await("the lock", [&] { return !Server().Received<kxproto::CLFRWarheadLockReq>().empty(); });
  const auto lock = Server().Received<kxproto::CLFRWarheadLockReq>().back();
  EXPECT_EQ(lock.fish_id, carp_id);
  EXPECT_EQ(lock.item_count, 3);
  EXPECT_FALSE(IsOpen(enum_ui_type::NuclearBombUI));
  Await("the blast", [&] { return !Server().Received<kxproto::CLFRWarheadBoomReq>().empty(); });
  Await("the pay", [&] { return Player().currency == Server().Player().gold && Server().Player().gold > gold; });
  EXPECT_EQ(Server().Player().gold, gold + 3 * kBronzeWorth);
  Await("the carp gone", [&] { return RoomModuleOrNull()->GetFishById(carp_id) == nullptr; });
  EXPECT_EQ(Player().ItemCount(kBronzeWarhead), 0);
  EXPECT_EQ(Server().Player().Count(kBronzeWarhead), 0);
  test::ExpectSeatFiresAndSettles(*this);
}

// The plane passes before the markers show, a marker sits on each golden fish on screen and on nothing else, and a
// targeting left alone ends on its tenth second and fires nothing. With two fish the one tapped is locked alone: its
// marker alone stays, follows it and plays its lock, the count down stops, and the lock is sent a second later.
TEST_F(WarheadFlow, AMarkerSitsOnEachGoldenFishAndTheOneTappedIsLockedAlone) {
  ToRoomWithWarheads(2);
  auto& rooms = Server().Get<sandbox::FishingRoomFeature>();
  rooms.Summon(Server().Player(), kGoldenCarp);
  rooms.Summon(Server().Player(), kGoldenCarp);
  const auto targets = [] {
    std::vector<Ref<FishBase>> found;
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      const auto row = fish ? TFishHelper::GetRow(fish->config_id) : nullptr;
      if (row && row->WarheadRemove == 1 && fish->CheckOutOfScreen() && fish->IsValid()) found.push_back(fish);
    }
    return found;
  };
  Await(
      "two golden fish on screen", [&] { return targets().size() >= 2; }, 60);

  const auto open = [&] {
    OpenPicker();
    Tap("NuclearBombCountUI/btnOkay");
    AwaitScreen(enum_ui_type::NuclearBombUI);
    EXPECT_TRUE(Shown("NuclearBombUI/Effect"));
    EXPECT_FALSE(Shown("NuclearBombUI/Tips"));
    auto& targeting = *UI().FindUI<NuclearBombUI>();
    Await("the plane to pass", [&] { return targeting.IsTargeting(); });
    EXPECT_FALSE(Shown("NuclearBombUI/Effect"));
    EXPECT_TRUE(Shown("NuclearBombUI/Tips"));
    return Ref<NuclearBombUI>(&targeting);
  };
  const auto active_markers = [](const NuclearBombUI& targeting) {
    std::vector<Ref<Node>> active;
    for (const Ref<Node>& marker : targeting.Markers()) {
      if (marker && marker->ActiveSelf()) active.push_back(marker);
    }
    return active;
  };
  const auto fish_under = [&](const Node& marker) -> Ref<FishBase> {
    for (const Ref<FishBase>& fish : targets()) {
      if (glm::distance(Vec2(marker.Position()), Vec2(fish->GetNode().Position())) < 0.01f) return fish;
    }
    return nullptr;
  };

  // Tapped halfway through a second of the count down, which would have ticked within the lock's second.
  Ref<NuclearBombUI> targeting = open();
  Pass(0.5);
  const auto markers = active_markers(*targeting);
  ASSERT_GE(markers.size(), 2u);
  const Ref<Node> tapped = markers[1];
  const Ref<FishBase> chosen = fish_under(*tapped);
  ASSERT_TRUE(chosen);
  const int32_t chosen_id = chosen->fish_id;
  Tap(*tapped);
  Step();
  EXPECT_EQ(active_markers(*targeting), std::vector<Ref<Node>>{tapped});
  EXPECT_EQ(tapped->Require<ClipPlayer>().CurrentClip(), "lock");
  const std::string count = Text("TextCountDown");
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    EXPECT_EQ(Text("TextCountDown"), count) << "the count down stops";
  }
  EXPECT_LT(glm::distance(Vec2(tapped->Position()), Vec2(chosen->GetNode().Position())), 0.01f) << "the marker follows";
  EXPECT_TRUE(Server().Received<kxproto::CLFRWarheadLockReq>().empty()) << "within the lock's second";
  Await(
      "the lock", [&] { return !Server().Received<kxproto::CLFRWarheadLockReq>().empty(); }, 0.5);
  EXPECT_EQ(Server().Received<kxproto::CLFRWarheadLockReq>().back().fish_id, chosen_id);
  Await("the targeting to close", [&] { return !IsOpen(enum_ui_type::NuclearBombUI); });

  // Again, left alone: the markers follow the golden fish as they come and go, and the tenth second ends it.
  rooms.Summon(Server().Player(), kGoldenCarp);
  Await(
      "a golden fish on screen", [&] { return !targets().empty(); }, 60);
  Pass(1);
  const size_t locks = Server().Received<kxproto::CLFRWarheadLockReq>().size();
  targeting = open();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    const auto shown = active_markers(*targeting);
    EXPECT_EQ(shown.size(), targets().size()) << "frame " << frame;
    for (const Ref<Node>& marker : shown) EXPECT_TRUE(fish_under(*marker)) << "frame " << frame;
  }
  kxproto::CLFRFishRemoveNtf gone{.seat_id = rooms.SeatOf(Server().Player())};
  for (const Ref<FishBase>& fish : targets()) gone.fish_ids.push_back(fish->fish_id);
  gone.len = static_cast<decltype(gone.len)>(gone.fish_ids.size());
  Server().Push(gone);
  Await("the golden fish gone", [&] { return targets().empty(); });
  Step();
  EXPECT_TRUE(active_markers(*targeting).empty()) << "no marker stays where its fish was";
  Await(
      "the last second", [&] { return Text("TextCountDown") == "（1秒）后自动取消发射"; }, 11);
  Pass(0.9);
  EXPECT_TRUE(IsOpen(enum_ui_type::NuclearBombUI));
  Await(
      "the targeting to end", [&] { return !IsOpen(enum_ui_type::NuclearBombUI); }, 0.3);
  EXPECT_EQ(Server().Received<kxproto::CLFRWarheadLockReq>().size(), locks);
}

TEST_F(WarheadFlow, OnlyACountTheFieldShowsAndTheRequestCanCarryIsFired) {
  EXPECT_TRUE(NuclearBombCountUI::IsFirable(7, "7"));
  EXPECT_TRUE(NuclearBombCountUI::IsFirable(2'147'483'647, "2147483647"));
  EXPECT_FALSE(NuclearBombCountUI::IsFirable(0, "0"));
  EXPECT_FALSE(NuclearBombCountUI::IsFirable(2'147'483'648, "2147483648"));
  EXPECT_FALSE(NuclearBombCountUI::IsFirable(3, "3x"));
  EXPECT_FALSE(NuclearBombCountUI::IsFirable(3, ""));

  // Nothing owned: a step shows 0, and 0 is not fired but told. A typed 7 is fired as it is, beyond what
  // is held. The room's button offers to buy a warhead that is not held, so the picker is opened as that button
  // opens it.
  ToRoomWithWarheads(0);
  UI().OpenUI(enum_ui_type::NuclearBombCountUI, {Value::Of(ItemInfo::Of(kBronzeWarhead, 0))});
  AwaitScreen(enum_ui_type::NuclearBombCountUI);
  EXPECT_EQ(Text("NuclearBombCountUI/BombAmount"), "当前拥有:0个");
  Tap("BtnAdd");
  EXPECT_EQ(Text("NuclearBombCountUI/InputField"), "0");
  Tap("NuclearBombCountUI/btnOkay");
  Pass(0.5);
  EXPECT_TRUE(IsOpen(enum_ui_type::NuclearBombCountUI));
  EXPECT_FALSE(IsOpen(enum_ui_type::NuclearBombUI));
  EXPECT_EQ(test::ToastsShown(), std::vector<std::string>{"请输入正确的弹头数量"});
  // Warheads that arrive while the picker is open are counted, and the steps reach them.
  Server().GetLedger().Set(Server().Player(), kBronzeWarhead, 2);
  Await("the arrived warheads counted", [&] { return Text("NuclearBombCountUI/BombAmount") == "当前拥有:2个"; });
  Tap("BtnAdd");
  Tap("BtnAdd");
  EXPECT_EQ(Text("NuclearBombCountUI/InputField"), "2");
  Type("NuclearBombCountUI/InputField", "7");
  EXPECT_EQ(UI().FindUI<NuclearBombCountUI>()->CurAmount(), 7);
  // With no golden fish on screen the firing only says so; the picker closes.
  Tap("NuclearBombCountUI/btnOkay");
  Await("the picker to close", [&] { return !IsOpen(enum_ui_type::NuclearBombCountUI); });
  EXPECT_FALSE(IsOpen(enum_ui_type::NuclearBombUI));
  EXPECT_TRUE(Server().Received<kxproto::CLFRWarheadLockReq>().empty());
}

// The blasted fish's coins start where it was drawn, on a screen wider than 16:9 too, and every coin of the blast
// starts on the screen.
TEST_F(WarheadFlow, TheBlastedFishsCoinsStartWhereItWasDrawnOnAWideScreen) {
  ResizeWindow(2520, 1080);
  ToRoomWithWarheads(1);
  int32_t carp_id = 0;
  const Ref<Node> marker = AimAtACarp(carp_id);
  std::optional<Vec2> carp_at;
  Object listener;
  Bus().AddListener(msg_type::ROOM_REMOVE_FISH, listener, [&](const Message&) {
    if (const Ref<FishBase> carp = FishSpawn::Instance()->FindFishById(carp_id))
      carp_at = Vec2(carp->GetNode().Position());
  });
  Tap(*marker);
  Await("the blast", [&] { return carp_at.has_value(); });
  const auto row = TFishHelper::GetRow(kGoldenCarp);
  ASSERT_TRUE(row);
  int32_t at_the_carp = 0;
  int32_t coins = 0;
  for (const Ref<Node>& coin : Find("FishingCommonUI/down").Children()) {
    if (!coin->ActiveSelf() || !coin->Get<ImageCoinEff>()) continue;
    ++coins;
    const Vec2 at(coin->Position());
    EXPECT_TRUE(screen::Contains(screen::FromWorld(at))) << "a coin starts at " << at.x << "," << at.y;
    if (glm::distance(at, *carp_at) < 2) ++at_the_carp;  // the grid of a carp reaches 1.95 from it
  }
  EXPECT_GT(coins, 0);
  EXPECT_GE(at_the_carp, BaseFishingUI::GoldCoinCount(row->Multiple));
}

// The choice is the fish that was tapped: when it leaves during the lock, nothing is fired, not even at the fish
// that takes over its place in the sea.
TEST_F(WarheadFlow, AFishThatLeavesWhileLockedIsNotFiredAtNorIsAnotherInItsPlace) {
  ToRoomWithWarheads(1);
  int32_t carp_id = 0;
  const Ref<Node> marker = AimAtACarp(carp_id);
  Tap(*marker);
  auto& rooms = Server().Get<sandbox::FishingRoomFeature>();
  rooms.RoomOf(Server().Player())->fish.erase(carp_id);
  Server().Push(
      kxproto::CLFRFishRemoveNtf{.seat_id = rooms.SeatOf(Server().Player()), .len = 1, .fish_ids = {carp_id}});
  rooms.Summon(Server().Player(), kGoldenCarp);
  Await("the targeting to close", [&] { return !IsOpen(enum_ui_type::NuclearBombUI); });
  Pass(1);
  EXPECT_TRUE(Server().Received<kxproto::CLFRWarheadLockReq>().empty());
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "目标已离开，弹头未发射");
  EXPECT_EQ(Player().ItemCount(kBronzeWarhead), 1);
  EXPECT_EQ(Server().Player().Count(kBronzeWarhead), 1);
}

// The sea brings bonus fish of its own: with none summoned one swims by soon after entry, and a warhead chosen on
// the room's own buttons is fired at it.
TEST_F(WarheadFlow, TheSeaBringsABonusFishAndTheRoomsWarheadButtonBlastsIt) {
  ToRoomWithWarheads(1);
  Await(
      "a bonus fish of the sea's own", [&] { return BonusFishOnScreen() != nullptr; }, 30);
  Tap("btnChoose");
  Pass(0.6);
  Tap("btnItem_1_6");
  AwaitScreen(enum_ui_type::NuclearBombCountUI);
  Tap("NuclearBombCountUI/btnOkay");
  AwaitScreen(enum_ui_type::NuclearBombUI);
  auto& targeting = *UI().FindUI<NuclearBombUI>();
  Await("the plane to pass", [&] { return targeting.IsTargeting(); });
  const Ref<FishBase> target = BonusFishOnScreen();
  ASSERT_TRUE(target);
  const int32_t target_id = target->fish_id;
  Ref<Node> marker;
  Await("its marker", [&] {
    for (const Ref<Node>& each : targeting.Markers()) {
      if (each && each->ActiveInHierarchy() &&
          glm::distance(Vec2(each->Position()), Vec2(target->GetNode().Position())) < 0.01f)
        marker = each;
    }
    return static_cast<bool>(marker);
  });
  Screenshot("NuclearBombUI_sea");
  const int64_t gold = Server().Player().gold;
  Tap(*marker);
  Await("the lock", [&] { return !Server().Received<kxproto::CLFRWarheadLockReq>().empty(); });
  EXPECT_EQ(Server().Received<kxproto::CLFRWarheadLockReq>().back().fish_id, target_id);
  Await("the pay", [&] { return Player().currency == Server().Player().gold && Server().Player().gold > gold; });
  EXPECT_EQ(Server().Player().gold, gold + kBronzeWorth);
  EXPECT_EQ(Server().Player().Count(kBronzeWarhead), 0);
}

// Only a fish of the golden kind is a bonus fish: a big fish that only celebrates its catch loudly is none, so the
// warhead says there is no target instead of opening a targeting with nothing to mark.
TEST_F(WarheadFlow, ABigFishThatIsNoBonusFishLeavesTheWarheadUnfired) {
  constexpr int32_t kDolphin = 17;
  ToRoomWithWarheads(1);
  Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kDolphin);
  const auto dolphin_on_screen = [&] {
    for (const Ref<FishBase>& fish : FishSpawn::Instance()->FishList()) {
      if (fish && fish->config_id == kDolphin && fish->IsValid() && fish->CheckOutOfScreen()) return true;
    }
    return false;
  };
  Await("the dolphin on screen", dolphin_on_screen, 30);
  ASSERT_FALSE(BonusFishOnScreen()) << "the sea's first bonus fish is not yet due";
  OpenPicker();
  Tap("NuclearBombCountUI/btnOkay");
  Await("the picker to close", [&] { return !IsOpen(enum_ui_type::NuclearBombCountUI); });
  StepFrames(3);
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "场上没有奖金鱼,请稍后发射弹头");
  EXPECT_FALSE(IsOpen(enum_ui_type::NuclearBombUI));
  EXPECT_EQ(Player().ItemCount(kBronzeWarhead), 1);
}

// The targeting's tip across the top of the sea stands clear of a world boss's blood bar there and of the panels at
// the left edge, so that the boss's name and what is left of it stay readable while the player picks a fish.
TEST_F(WarheadFlow, TheTargetingTipStandsClearOfTheWorldBossBarAndTheEdgePanels) {
  ToRoomWithWarheads(1);
  Server().Get<sandbox::WorldBossFeature>().Summon(Server().Player(), 1);
  Ref<Node> bar;
  Await(
      "the world boss's blood bar",
      [&] { return bool(bar = Find("FishingCommonUI").FindDeep("worldBossBlood(Clone)")); }, 60);
  int32_t carp_id = 0;
  AimAtACarp(carp_id);
  const Rect tip = WorldRect(Find("NuclearBombUI/Tips"));
  EXPECT_FALSE(tip.Overlaps(WorldRect(bar->Child("Blood"))));
  for (const char* panel : {"btnUnlock", "btnFreeDraw", "btnBomb"}) {
    const Node& node = Find(panel);
    // A closed panel stands folded to nothing.
    if (node.ActiveInHierarchy() && node.LocalScale().x > 0) {
      EXPECT_FALSE(tip.Overlaps(WorldRect(node))) << panel;
    }
  }
  Screenshot("NuclearBombUI_worldBoss");
}

}  // namespace
}  // namespace coral
