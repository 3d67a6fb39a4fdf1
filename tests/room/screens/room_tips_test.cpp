// What the room announces on its sea: a tide's banner, the queue of arrival tips, and a horn boss's count-down and
// its getting away.
#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/graphic.h"
#include "net/protocol/room/fish.h"
#include "room/model/fish_events.h"
#include "room/model/room_events.h"
#include "sandbox/features/world_boss.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kTipsOctopus = 32;
constexpr int32_t kTipsHornBoss = 55;

// A tide rolls its banner across the sea and drops the arrival tips that wait; a second one replays the same
// banner from its start.
TEST_F(RoomScreen, ATideRollsItsBannerIn) {
  EnterRoom(1);
  Node& effects = Find("FishingCommonUI/effect");
  const auto banner = [&] {
    const Ref<Node> found = effects.FindDeep("TideCome(Clone)");
    return found && found->ActiveInHierarchy() ? found : Ref<Node>();
  };
  Screen().PlayFishCome(TFishHelper::GetRow(kKillerWhale));
  Screen().PlayFishCome(TFishHelper::GetRow(kTipsOctopus));
  Step();
  ASSERT_EQ(Screen().WaitingFishCome(), 1u);
  Net().SendFishTideForTestReq();
  Await("the tide banner", [&] { return bool(banner()); });
  EXPECT_EQ(Screen().WaitingFishCome(), 0u);
  Pass(0.6);
  Screenshot("FishingCommonUI_tide");
  const Ref<Node> first = banner();
  ASSERT_TRUE(first);
  const float rolled = WorldRect(first->Child("wave")).x;

  // The server holds a second tide back while one runs; the room is told of it as of any other.
  Pass(1);
  Room().FishTideStart({.background_id = Room().FishBackgroudId()});
  Await("the second tide", [&] { return WorldRect(first->Child("wave")).x > rolled; });
  EXPECT_EQ(banner(), first);
  EXPECT_EQ(std::ranges::count_if(effects.Children(),
                                  [](const Ref<Node>& child) { return child->Name() == "TideCome(Clone)"; }),
            1);
}

// The sea is the one that the server's background names, from 1; an id without a sea keeps the sea shown. The laser's
// aim darkens the sea, and its end lightens it again.
TEST_F(RoomScreen, TheSeaIsTheOneTheServerNames) {
  EnterRoom(1);
  Node& sea = Find("FishBackgroud");
  const std::pair<int32_t, std::string_view> seas[] = {
      {2, "Art/Sea/abyss"}, {3, "Art/Sea/ruins"}, {4, "Art/Sea/wreck"}, {5, "Art/Sea/wreck"},
      {0, "Art/Sea/wreck"}, {1, "Art/sea"},       {-1, "Art/sea"},
  };
  for (const auto& [id, picture] : seas) {
    Room().SetFishBackgroudId(id);
    Step();
    EXPECT_EQ(sea.Require<ui::Image>().Picture(), picture) << id;
  }
  Bus().Send(BackgroundDarkened{.Dark = true});
  const Color dark = sea.Require<ui::Graphic>().GetColor();
  EXPECT_NEAR(dark.r, 0.314f, 0.001f);
  EXPECT_NEAR(dark.b, 0.314f, 0.001f);
  EXPECT_EQ(dark.a, 1);
  Bus().Send(BackgroundDarkened{.Dark = false});
  EXPECT_EQ(sea.Require<ui::Graphic>().GetColor().r, 1);
}

// Arrival tips follow one another every 5.5 s; the unique boss fish drops the queue, and a world boss replaces the tip
// on screen at once.
TEST_F(RoomScreen, ArrivalTipsQueueAndAWorldBossTakesOver) {
  EnterRoom(1);
  BaseFishingUI& screen = Screen();
  const auto tip_part = [&](std::string_view part) {
    const Ref<Node> tip = Find("FishingCommonUI/effect").FindDeep("fishComeTips(Clone)");
    return tip && tip->ActiveSelf() && tip->Child(part).ActiveSelf();
  };
  // A world boss may be the first tip of all, with none on screen to take away.
  screen.PlayFishCome(TFishBossHelper::GetRow(1));
  Step();
  EXPECT_TRUE(tip_part("worldBoss_1"));
  Pass(5.6);
  screen.PlayFishCome(TFishHelper::GetRow(kKillerWhale));
  screen.PlayFishCome(TFishHelper::GetRow(kTipsOctopus));
  Step();
  EXPECT_TRUE(tip_part("boss"));
  EXPECT_EQ(screen.WaitingFishCome(), 1u);
  Screenshot("FishingCommonUI_fishcome");
  Pass(5.6);
  EXPECT_TRUE(tip_part("specialFish")) << "the next tip after 5.5 s";
  EXPECT_EQ(screen.WaitingFishCome(), 0u);

  // The unique horn boss clears what waits, takes the tip on screen away, and shows after its birth delay.
  screen.PlayFishCome(TFishHelper::GetRow(kKillerWhale));
  StepFrames(2);
  EXPECT_EQ(screen.WaitingFishCome(), 1u);
  screen.PlayFishCome(TFishHelper::GetRow(kTipsHornBoss));
  EXPECT_EQ(screen.WaitingFishCome(), 0u);
  EXPECT_FALSE(tip_part("specialFish"));
  Step();
  EXPECT_TRUE(tip_part("hornBoss"));

  // A world boss replaces it at once and drops the fish behind it.
  screen.PlayFishCome(TFishHelper::GetRow(kTipsOctopus));
  Pass(0.2);
  screen.PlayFishCome(TFishBossHelper::GetRow(1));
  Step();
  EXPECT_TRUE(tip_part("worldBoss_1"));
  EXPECT_EQ(screen.WaitingFishCome(), 0u);

  // A fish that comes meanwhile waits for the boss's turn to end.
  screen.PlayFishCome(TFishHelper::GetRow(kKillerWhale));
  Step();
  EXPECT_TRUE(tip_part("worldBoss_1"));
  EXPECT_EQ(screen.WaitingFishCome(), 1u);
  Pass(5.6);
  EXPECT_TRUE(tip_part("boss"));
  EXPECT_EQ(screen.WaitingFishCome(), 0u);

  // Once the queue has run dry, the next fish is told after the delay of its notice, in milliseconds.
  Pass(5.6);
  auto late = std::make_shared<TFish>(*TFishHelper::GetRow(kTipsOctopus));
  late->BirthDelay = {1500, 0};
  screen.PlayFishCome(std::shared_ptr<const TFish>(late));
  Pass(1.3);
  EXPECT_FALSE(tip_part("specialFish")) << "told before its delay";
  EXPECT_EQ(screen.WaitingFishCome(), 0u);
  Pass(0.4);
  EXPECT_TRUE(tip_part("specialFish")) << "told once its delay is over";
}

// A world boss whose time is over says that it has left, for three seconds; one that goes for another reason (its
// kill) says nothing.
TEST_F(RoomScreen, AWorldBossWhoseTimeIsOverSaysItHasLeft) {
  EnterRoom(1);
  const auto banners = [&] {
    return std::ranges::count_if(Find("FishingCommonUI/effect").Children(), [](const Ref<Node>& child) {
      return child->ActiveSelf() && child->Name() == "worldBossExit(Clone)";
    });
  };
  Bus().Send(BossDestroyed{.Reason = 0, .Id = 1});
  Step();
  EXPECT_EQ(banners(), 0);
  Bus().Send(BossDestroyed{.Reason = 1, .Id = 1});
  Step();
  ASSERT_EQ(banners(), 1);
  EXPECT_EQ(Text("worldBossExit(Clone)/txtFishName"), "[" + TFishBossHelper::GetRow(1)->Name + "]已经离场");
  Pass(2.8);
  EXPECT_EQ(banners(), 1);
  Pass(0.4);
  EXPECT_EQ(banners(), 0);
}

// The horn boss counts down to its leaving at the top of the sea; once its path is over, a banner says it has gone,
// clear of the blood bar of a world boss that stays.
TEST_F(RoomScreen, AHornBossCountsDownAndItsGettingAwayIsAnnouncedBelowABossBar) {
  EnterRoom(1);
  Server().Get<sandbox::FishingRoomFeature>().Summon(Server().Player(), kTipsHornBoss);
  const auto shown_deep = [&](std::string_view name) {
    const Ref<Node> found = Find("FishingCommonUI").FindDeep(name);
    return found && found->ActiveInHierarchy() ? found : Ref<Node>();
  };
  // Its coming into the sea is told as it is born there.
  Await(
      "the horn boss's arrival tip",
      [&] {
        const Ref<Node> tip = shown_deep("fishComeTips(Clone)");
        return tip && tip->Child("hornBoss").ActiveSelf();
      },
      60);
  Await(
      "the horn boss's count-down", [&] { return bool(shown_deep("hornBossTimeCount(Clone)")); }, 60);
  Server().Get<sandbox::WorldBossFeature>().Summon(Server().Player(), 1);
  Await(
      "the world boss's blood bar", [&] { return bool(shown_deep("worldBossBlood(Clone)")); }, 60);
  Screenshot("FishingCommonUI_hornBossCountDown");

  const std::string name = TFishHelper::GetRow(kTipsHornBoss)->Name;
  Ref<Node> banner;
  Await(
      "the horn boss to get away", [&] { return bool(banner = shown_deep("worldBossExit(Clone)")); }, 600);
  EXPECT_EQ(banner->Child("txtFishName").Require<ui::Label>().Text(), "[" + name + "]已经离场");
  Pass(0.5);
  Screenshot("FishingCommonUI_hornBossGone");
  // In world units, y up: the banner's plate lies wholly below the bar.
  const Rect bar = WorldRect(shown_deep("worldBossBlood(Clone)")->Child("Blood"));
  const Rect plate = WorldRect(banner->Child("plate"));
  EXPECT_LT(plate.y + plate.height, bar.y);
}

}  // namespace
}  // namespace coral::test
