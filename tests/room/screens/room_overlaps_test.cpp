// What the room screen shows at once stays readable: the fire toggles' captions, the amounts that land together at a
// seat or where a fish died under a button, and the bubbles of fish that talk together, under the item buttons, under
// a seat's name or crowded at the window's edge.
#include "base/format.h"
#include "engine/screen.h"
#include "room/model/room_events.h"
#include "room/screens/bomb_eff.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/text_coin_eff.h"
#include "sandbox/features/fishing_room.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

// Every pair of the rectangles overlaps not at all; the message names the pair that does.
void ExpectApart(const std::vector<std::pair<std::string, Rect>>& rects) {
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(rects[i].second.Overlaps(rects[j].second)) << rects[i].first << " and " << rects[j].first;
    }
  }
}

// A fish of the sea at a place, saying its line for five seconds.
Ref<Node> Talk(Node& sea, Vec3 at) {
  Node& talker = Node::Create("talker", &sea);
  talker.SetPosition(at);
  Bus().SendMessage(msg_type::ROOM_FISH_TALK, {}, {},
                    {{"Fish", Value(&talker)}, {"Talk", "今天的海水真暖和呀"}, {"Time", 5}});
  return &talker;
}

TEST_F(RoomScreen, CaptionsAmountsAndBubblesStandClearOfOneAnother) {
  EnterRoom(1);
  // Both fire toggles on: their buttons and the captions under them.
  Tap("togAuto");
  Tap("togPenetrate");
  Pass(0.5);
  ASSERT_TRUE(IsOn("togAuto"));
  ASSERT_TRUE(IsOn("togPenetrate"));
  // Each caption hangs into the foot of its own button; it must clear the other button and the other caption.
  const Rect auto_button = WorldRect(Find("togAuto"));
  const Rect auto_caption = WorldRect(Find("togAuto/txtAuto"));
  const Rect pierce_button = WorldRect(Find("togPenetrate"));
  const Rect pierce_caption = WorldRect(Find("togPenetrate/txtPenetrate"));
  EXPECT_FALSE(auto_caption.Overlaps(pierce_button));
  EXPECT_FALSE(auto_caption.Overlaps(pierce_caption));
  EXPECT_FALSE(pierce_caption.Overlaps(auto_button));
  Tap("togAuto");
  Tap("togPenetrate");

  // Four catches land at the own seat within a few frames, where the seat shows what it won.
  Node& down = Find("FishingCommonUI/amounts");
  const Vec2 label = down.WorldToLocal(Vec2(Find(OwnArea() + "/txtGold").Position()));
  for (const int64_t amount : {500, 12'000, 80, 3'500}) {
    Screen().CreateTextGold(Room().Playerself(), EnumFishType::None, Vec3(label + Vec2(10, 65), 0), amount);
    StepFrames(2);
  }
  Pass(0.3);
  std::vector<std::pair<std::string, Rect>> amounts;
  for (const Ref<Node>& amount : down.Children()) {
    if (amount->ActiveSelf() && amount->Get<TextCoinEff>()) {
      amounts.emplace_back(amount->Require<ui::Label>().Text(), WorldRect(*amount));
    }
  }
  EXPECT_EQ(amounts.size(), 4u);
  ExpectApart(amounts);
  Screenshot("FishingCommonUI_amounts");

  // Four fish talk at once: two side by side in the open sea, one swimming under the item buttons and one under the
  // own seat's name.
  Node& sea = FishSpawn::Instance()->GetNode();
  const Vec3 under_buttons = Find("btnItem_1_2").Position();
  const Vec3 under_name = Find(OwnArea() + "/Name").Position() - Vec3(0, 1, 0);
  std::vector<Ref<Node>> fish;
  for (const Vec3 at : {Vec3(0, 1, 0), Vec3(0.4f, 1.1f, 0), under_buttons, under_name}) {
    fish.push_back(Talk(sea, at));
  }
  Pass(0.3);
  std::vector<std::pair<std::string, Rect>> shown;
  for (const Ref<FishTalkItem>& bubble : Find("FishingCommonUI").GetInChildren<FishTalkItem>()) {
    if (bubble->GetNode().ActiveInHierarchy()) {
      shown.emplace_back("bubble " + std::to_string(shown.size()), WorldRect(bubble->GetNode().Child("Img")));
    }
  }
  ASSERT_GE(shown.size(), 4u);
  std::vector<std::pair<std::string, Rect>> with_controls = shown;
  with_controls.emplace_back("the seat's name", WorldRect(Find(OwnArea() + "/Name")));
  for (const Ref<Node>& control : Find("FishingCommonUI").FindTagged("fishingBtn")) {
    // The warheads' buttons stand folded away in their closed panel.
    if (control->Name().starts_with("btnItem_") && !control->IsWithin(Find("btnBomb"))) {
      with_controls.emplace_back(control->Name(), WorldRect(*control));
    }
  }
  for (const auto& bubble : shown) {
    for (const auto& other : with_controls) {
      if (other.first == bubble.first) continue;
      EXPECT_FALSE(bubble.second.Overlaps(other.second)) << bubble.first << " and " << other.first;
    }
  }
  Screenshot("FishingCommonUI_talk");
  for (const Ref<Node>& talker : fish) talker->Destroy();
}

// A bubble stands over its fish and follows it, its plate its words' size and a margin, for its five seconds; a newer
// bubble over the same place gives way to it, and the first stays where it was.
TEST_F(RoomScreen, ABubbleFollowsItsFishForItsTimeAndANewerOneGivesWay) {
  EnterRoom(1);
  Node& sea = FishSpawn::Instance()->GetNode();
  const auto bubbles = [&] {
    std::vector<Ref<Node>> shown;
    for (const Ref<FishTalkItem>& bubble : Find("FishingCommonUI").GetInChildren<FishTalkItem>()) {
      if (bubble->GetNode().ActiveInHierarchy()) shown.emplace_back(&bubble->GetNode());
    }
    return shown;
  };
  const Ref<Node> first = Talk(sea, Vec3(0, 1, 0));
  Pass(0.3);
  ASSERT_EQ(bubbles().size(), 1u);
  const Ref<Node> bubble = bubbles().front();
  EXPECT_LT(glm::distance(Vec2(bubble->Position()), Vec2(first->Position())), 1e-3f) << "over its fish";
  const ui::Label& words = bubble->Child("Font").Require<ui::Label>();
  EXPECT_EQ(bubble->Child("Img").Size(),
            Vec2(words.PreferredWidth(), words.PreferredHeight()) + Vec2(FishTalkItem::kPadding));
  first->SetPosition(Vec3(-0.5f, 0.8f, 0));
  Step();
  EXPECT_LT(glm::distance(Vec2(bubble->Position()), Vec2(first->Position())), 1e-3f) << "it follows its fish";

  const Ref<Node> second = Talk(sea, first->Position());
  Pass(0.3);
  ASSERT_EQ(bubbles().size(), 2u);
  const Ref<Node> newer = bubbles().front() == bubble ? bubbles().back() : bubbles().front();
  EXPECT_LT(glm::distance(Vec2(bubble->Position()), Vec2(first->Position())), 1e-3f) << "the first stays";
  EXPECT_GT(glm::distance(Vec2(newer->Position()), Vec2(second->Position())), 0.1f) << "the newer gives way";

  // Five seconds from its talk: 0.6 s have passed.
  Pass(4.2);
  EXPECT_TRUE(bubble->ActiveInHierarchy());
  Pass(0.3);
  EXPECT_FALSE(bubble->ActiveInHierarchy());
  EXPECT_TRUE(newer->ActiveInHierarchy()) << "its own time is not yet up";
}

// The heads-up controls and the seats' names and balances that are shown, by name.
std::vector<std::pair<std::string, Rect>> ShownControls(Node& screen) {
  std::vector<std::pair<std::string, Rect>> controls;
  for (const Ref<Node>& control : screen.FindTagged("fishingBtn")) {
    // The panels and the warheads' buttons in them stand folded away.
    if (control->ActiveInHierarchy() && control->LocalScale().x > 0 && !control->IsWithin(screen.Child("btnBomb"))) {
      controls.emplace_back(control->Name(), RoomScreen::WorldRect(*control));
    }
  }
  for (const char* name : {"togAuto", "togPenetrate", "selectRate", "rateParts"}) {
    const Node& control = *screen.FindDeep(name);
    if (control.LocalScale().x > 0) controls.emplace_back(name, RoomScreen::WorldRect(control));
  }
  for (int seat = 0; seat < 4; ++seat) {
    const Ref<Node> area = screen.FindDeep("site" + std::to_string(seat) + "/PlayerData");
    if (area && area->ActiveInHierarchy()) controls.emplace_back(area->Path(), RoomScreen::WorldRect(*area));
  }
  return controls;
}

// Every shape of window: the phones with a notch and rounded corners first, then the plain ones.
std::vector<std::pair<RoomScreen::WindowShape, screen::Insets>> EveryShape() {
  const screen::Insets phone{.left = RoomScreen::kNotch,
                             .top = RoomScreen::kCorner,
                             .right = RoomScreen::kCorner,
                             .bottom = RoomScreen::kCorner};
  std::vector<std::pair<RoomScreen::WindowShape, screen::Insets>> shapes;
  for (const auto& shape : RoomScreen::kShapesWithInsets) shapes.emplace_back(shape, phone);
  for (const auto& shape : RoomScreen::kShapes) shapes.emplace_back(shape, screen::Insets{});
  return shapes;
}

bool WholeOnTheWindow(const Rect& at) {
  const Vec2 window = screen::Size() / kCanvasUnitsPerWorldUnit;
  return at.x >= -window.x / 2 && at.y >= -window.y / 2 && at.x + at.width <= window.x / 2 &&
         at.y + at.height <= window.y / 2;
}

// In a full room the left column, from the unlock button down to the multiple-hit rate's caption, stands between the
// top left seat's balances and the own seat's name at every shape of window, the phones with a notch and rounded
// corners among them, where the insets leave it less height; the unlock panel that opens beside its top button stays
// beside it, clear of the top left seat.
TEST_F(RoomScreen, TheLeftColumnStandsBetweenTheSeatsAtEveryShape) {
  Server().Player().max_gun_value = 20;
  EnterRoom(1);
  ASSERT_TRUE(Screen().IsPanelOpen("btnUnlock"));
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the top left seat taken", [&] { return Find("site3").Child("PlayerData").ActiveInHierarchy(); });
  // The phones first, while the unlock panel is still open from the entry.
  const auto shapes = EveryShape();
  for (const auto& [shape, insets] : shapes) {
    const std::string name = ShapeWindow("FishingCommonUI_column", shape, insets);
    SCOPED_TRACE(name);
    Screenshot(name);
    const Rect top_seat = WorldRect(Find("site3/PlayerData"));
    const Rect own_seat = WorldRect(Find(OwnArea() + "/PlayerData"));
    for (const char* part :
         {"btnExpandUnlock", "btnChouHuaFei", "togAuto", "LaserGun", "selectRate", "selectRate/txtCaption"}) {
      const Rect rect = WorldRect(Find(part));
      EXPECT_FALSE(rect.Overlaps(top_seat)) << part << " and the top left seat";
      EXPECT_FALSE(rect.Overlaps(own_seat)) << part << " and the own seat";
      EXPECT_TRUE(WholeOnTheWindow(rect)) << part;
    }
    // The unlock panel beside its button and level with it, until it folds away after a while.
    if (insets.left > 0) {
      ASSERT_TRUE(Screen().IsPanelOpen("btnUnlock"));
    }
    if (!Screen().IsPanelOpen("btnUnlock")) continue;
    const Rect button = WorldRect(Find("btnExpandUnlock"));
    const Rect panel = WorldRect(Find("btnUnlock"));
    EXPECT_NEAR(panel.y + panel.height / 2, button.y + button.height / 2, 0.01f);
    EXPECT_GT(panel.x, button.x + button.width);
    EXPECT_LT(panel.x, button.x + button.width + 0.3f);
    EXPECT_FALSE(panel.Overlaps(top_seat)) << "the unlock panel and the top left seat";
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

// The world boss's count-down, held about the top's middle, and the unlock panel, open beside the left column's top
// button, stand apart at every shape of window, the phones with a notch and rounded corners among them, where a
// narrower screen brings the two together, and the count-down stays off the top seats' balances. Where they stand apart
// anyway, at 16:9 and wider, the count-down keeps its full size and its place below the top.
TEST_F(RoomScreen, TheUnlockPanelAndTheWorldBossCountDownStandApartAtEveryShape) {
  EnterRoom(1);
  AwaitShown("rectWorldBossTime");
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the top seats taken", [&] {
    return Find("site2").Child("PlayerData").ActiveInHierarchy() &&
           Find("site3").Child("PlayerData").ActiveInHierarchy();
  });
  const auto shapes = EveryShape();
  constexpr float kFullWidth = 3;    // 300 canvas units
  constexpr float kBelowTop = 1.1f;  // 110 canvas units
  for (const auto& [shape, insets] : shapes) {
    const std::string name = ShapeWindow("FishingCommonUI_bossTime", shape, insets);
    SCOPED_TRACE(name);
    if (!Screen().IsPanelOpen("btnUnlock")) {
      Tap("btnExpandUnlock");
      Pass(0.5);
    }
    ASSERT_TRUE(Screen().IsPanelOpen("btnUnlock"));
    Screenshot(name);
    const Rect panel = WorldRect(Find("btnUnlock"));
    const Rect count_down = WorldRect(Find("rectWorldBossTime"));
    const Rect boss = WorldRect(Find("btnWorldBoss"));
    EXPECT_FALSE(panel.Overlaps(count_down)) << "the unlock panel lies over the count-down";
    EXPECT_FALSE(panel.Overlaps(boss)) << "the unlock panel lies over the boss's button";
    for (const char* seat : {"site2/PlayerData", "site3/PlayerData"}) {
      EXPECT_FALSE(count_down.Overlaps(WorldRect(Find(seat)))) << "the count-down lies over " << seat;
      EXPECT_FALSE(boss.Overlaps(WorldRect(Find(seat)))) << "the boss's button lies over " << seat;
    }
    if (shape.width * 9 < shape.height * 16) continue;
    EXPECT_NEAR(count_down.width, kFullWidth, 0.01f);
    const Rect safe = SafeAreaInWorld();
    EXPECT_NEAR(count_down.y + count_down.height, safe.y + safe.height - kBelowTop, 0.01f);
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

// Each seat's big win pops up by that seat, and at 4:3 the seats stand beside the item buttons and the left column:
// its picture and its amount stay clear of every control and of every seat's name and balances, whole on the window,
// at every shape, the phones with a notch and rounded corners among them.
TEST_F(RoomScreen, TheSeatsBigWinsStandClearOfTheControlsAtEveryShape) {
  EnterRoom(1);
  Server().Get<sandbox::FishingRoomFeature>().FillWithRobots(Server().Player());
  Await("the robots", [&] { return Room().RoomPlayerList().size() == 4; });
  Node& screen = Find("FishingCommonUI");
  const auto shapes = EveryShape();
  for (const auto& [shape, insets] : shapes) {
    const std::string name = ShapeWindow("FishingCommonUI_bigWins", shape, insets);
    SCOPED_TRACE(name);
    // A wheel's big win at the own seat, and a rich catch at each of the others.
    for (const RoomPlayerPtr& player : Room().RoomPlayerList()) {
      Screen().CreateBomb(player, player->IsPlayerself() ? EnumFishEffect::Roulette : EnumFishEffect::Rich, 110'000);
    }
    Pass(1);
    Screenshot(name);
    const std::vector<std::pair<std::string, Rect>> controls = ShownControls(screen);
    int shown = 0;
    for (const Ref<Node>& win : screen.Child("up").Children()) {
      if (!win->ActiveSelf() || !win->Get<BombEff>()) continue;
      ++shown;
      const Rect icon = WorldRect(win->Child("imgIcon"));
      const Rect plate = WorldRect(win->Child("imgPlate"));
      const Rect at{std::min(icon.x, plate.x), std::min(icon.y, plate.y),
                    std::max(icon.x + icon.width, plate.x + plate.width) - std::min(icon.x, plate.x),
                    std::max(icon.y + icon.height, plate.y + plate.height) - std::min(icon.y, plate.y)};
      EXPECT_TRUE(WholeOnTheWindow(at)) << win->Name();
      for (const auto& [control, rect] : controls)
        EXPECT_FALSE(at.Overlaps(rect)) << win->Name() << " over " << control;
    }
    EXPECT_EQ(shown, 4);
    // They shrink away before the next shape.
    Pass(4);
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

TEST_F(RoomScreen, AmountsThatLandUnderButtonsOrRiseIntoThemAreReadable) {
  EnterRoom(1);
  Node& screen = Find("FishingCommonUI");
  Node& amounts = screen.Child("amounts");
  // Catches of fish that died under the warheads' button, the laser, the multiple-hit rate and the multiple-hit item,
  // and seven that land at the own seat within a few frames, where the seat shows what it won.
  // The rates stand open beside their button.
  Tap("selectRate");
  Pass(0.5);
  for (const char* button : {"btnChoose", "LaserGun", "selectRate", "btnItem_1_15"}) {
    const Vec2 at = amounts.WorldToLocal(Vec2(Find(button).Position()));
    Screen().CreateTextGold(Room().Playerself(), EnumFishType::Big, Vec3(at, 0), 48'000);
  }
  const Vec2 label = amounts.WorldToLocal(Vec2(Find(OwnArea() + "/txtGold").Position()));
  for (const int64_t amount : {500, 12'000, 80, 3'500, 260, 9'000, 1'200}) {
    Screen().CreateTextGold(Room().Playerself(), EnumFishType::None, Vec3(label + Vec2(10, 65), 0), amount);
    StepFrames(2);
  }
  const auto expect_readable = [&](const char* when) {
    const auto controls = ShownControls(screen);
    size_t shown = 0;
    for (const Ref<Node>& amount : amounts.Children()) {
      if (!amount->ActiveSelf() || !amount->Get<TextCoinEff>()) continue;
      ++shown;
      const std::string text = amount->Require<ui::Label>().Text();
      const Rect at = WorldRect(*amount);
      EXPECT_TRUE(WholeOnTheWindow(at)) << text << " " << when;
      for (const auto& [name, control] : controls) {
        EXPECT_FALSE(at.Overlaps(control)) << text << " under " << name << " " << when;
      }
    }
    EXPECT_EQ(shown, 11u) << when;
  };
  Pass(0.3);
  expect_readable("as they pop");
  Screenshot("FishingCommonUI_amountsUnderButtons");
  Pass(0.5);
  expect_readable("as they rise");
  Screenshot("FishingCommonUI_amountsRising");
}

TEST_F(RoomScreen, BubblesCrowdedAtTheWindowsEdgeStayWholeAndOffTheSeats) {
  EnterRoom(1);
  Node& screen = Find("FishingCommonUI");
  // A shoal talks at once at the right edge, beside the top right seat and over the own seat's name: more bubbles than
  // the open water near them holds.
  Node& sea = FishSpawn::Instance()->GetNode();
  const Vec2 window = screen::Size() / kCanvasUnitsPerWorldUnit;
  const Vec3 name = Find(OwnArea() + "/Name").Position();
  std::vector<Ref<Node>> fish;
  for (int i = 0; i < 24; ++i) {
    const Vec3 at = i % 3 == 0   ? Vec3(window.x / 2 - 0.1f, 0.3f * static_cast<float>(i % 6), 0)
                    : i % 3 == 1 ? Vec3(window.x / 2 - 3, window.y / 2 - 0.1f, 0)
                                 : name;
    fish.push_back(Talk(sea, at));
  }
  Pass(0.3);
  std::vector<std::pair<std::string, Rect>> seats;
  for (const auto& control : ShownControls(screen)) {
    if (control.first.ends_with("PlayerData")) seats.push_back(control);
  }
  ASSERT_FALSE(seats.empty());
  size_t shown = 0;
  for (const Ref<FishTalkItem>& bubble : screen.GetInChildren<FishTalkItem>()) {
    if (!bubble->GetNode().ActiveInHierarchy()) continue;
    const Rect at = WorldRect(bubble->GetNode().Child("Img"));
    const std::string which = "bubble " + std::to_string(shown++);
    EXPECT_TRUE(WholeOnTheWindow(at)) << which;
    for (const auto& [seat, area] : seats) EXPECT_FALSE(at.Overlaps(area)) << which << " over " << seat;
  }
  EXPECT_EQ(shown, fish.size());
  Screenshot("FishingCommonUI_talkCrowded");
  for (const Ref<Node>& talker : fish) talker->Destroy();
}

// At a tablet's 4:3, where the buttons stand closest, fish that talk over the multiple-hit item's caption and count,
// over its neighbours' captions and over the multiple-hit rate's caption leave the buttons and all that names them
// readable: a round button's caption hangs below it, and its count stands over its rim.
TEST_F(RoomScreen, BubblesLeaveTheButtonsCaptionsAndCountsReadableAt4To3) {
  ResizeWindow(1024, 768);
  EnterRoom(1);
  constexpr const char* kNamed[] = {"btnItem_1_15/txtCaption", "btnItem_1_15/txtCount", "btnItem_1_16/txtCaption",
                                    "btnItem_1_3/txtCaption", "selectRate/txtCaption"};
  Node& sea = FishSpawn::Instance()->GetNode();
  std::vector<Ref<Node>> fish;
  for (const char* at : kNamed) {
    fish.push_back(Talk(sea, Find(at).Position()));
    Pass(0.1);
  }
  Pass(0.3);
  Screenshot("FishingCommonUI_talkOverCaptions");
  std::vector<std::pair<std::string, Rect>> controls;
  for (const char* name : kNamed) controls.emplace_back(name, WorldRect(Find(name)));
  for (const char* name : {"btnItem_1_15", "btnItem_1_16", "btnItem_1_3", "selectRate"}) {
    controls.emplace_back(name, WorldRect(Find(name)));
  }
  size_t shown = 0;
  for (const Ref<FishTalkItem>& bubble : Find("FishingCommonUI").GetInChildren<FishTalkItem>()) {
    if (!bubble->GetNode().ActiveInHierarchy()) continue;
    ++shown;
    const Rect at = WorldRect(bubble->GetNode().Child("Img"));
    for (const auto& [name, rect] : controls) EXPECT_FALSE(at.Overlaps(rect)) << "a bubble over " << name;
  }
  EXPECT_EQ(shown, fish.size());
  for (const Ref<Node>& talker : fish) talker->Destroy();
  ResizeWindow(1920, 1080);
}

}  // namespace
}  // namespace coral::test
