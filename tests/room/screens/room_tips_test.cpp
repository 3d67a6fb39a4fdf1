// What the room announces on its sea: a tide's banner, the queue of arrival tips, and a horn boss's count-down and
// its getting away.
#include "sandbox/features/world_boss.h"
#include "tests/room/screens/room_screen_flow.h"

namespace coral::test {
namespace {

constexpr int32_t kTipsOctopus = 32;
constexpr int32_t kTipsHornBoss = 55;

// A tide rolls its banner across the sea, and a second one replays the same banner.
TEST_F(RoomScreen, ATideRollsItsBannerIn) {
  EnterRoom(1);
  Net().SendFishTideForTestReq();
  Await("the tide banner", [&] { return Shown("TideCome"); });
  Pass(0.6);
  Screenshot("FishingCommonUI_tide");
  EXPECT_EQ(Find("FishingCommonUI/effect").Children().size(), 1u);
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
