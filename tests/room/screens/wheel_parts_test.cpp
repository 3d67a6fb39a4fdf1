// The parts of the wheels and boss displays on their own: the horn boss's clock, the world boss's blood bar and the
// arrival tips.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/game_player.h"
#include "content/tables/room_tables.h"
#include "framework/core/message_center.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/profile_events.h"
#include "framework/ui/register.h"
#include "room/model/fish_events.h"
#include "room/screens/wheels/fish_come_tips.h"
#include "room/screens/wheels/fish_wheel2_run.h"
#include "room/screens/wheels/horn_boss_time_count.h"
#include "room/screens/wheels/register_wheels.h"
#include "room/screens/wheels/world_boss_blood_ctrl.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/profile/signed_in_profile.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

// The time comes in milliseconds and is cut to whole seconds, so 999 shows 00:00. Whole hours are
// dropped, not turned into minutes: 2 h 3 min 4 s shows 03:04.
TEST(HornBossTimeCount, ShowsMinutesAndSecondsWithoutTheHours) {
  EXPECT_EQ(HornBossTimeCount::FormatLeft(75'000), "01:15");
  EXPECT_EQ(HornBossTimeCount::FormatLeft((2 * 3600 + 3 * 60 + 4) * 1000), "03:04");
  EXPECT_EQ(HornBossTimeCount::FormatLeft(999), "00:00");
  EXPECT_EQ(HornBossTimeCount::FormatLeft(9'000), "00:09");
  EXPECT_EQ(HornBossTimeCount::FormatLeft(10'000), "00:10");
  EXPECT_EQ(HornBossTimeCount::FormatLeft(599'000), "09:59");
  EXPECT_EQ(HornBossTimeCount::FormatLeft(600'000), "10:00");
}

class WheelParts : public test::EngineTest {
 public:
  // The scenes below name their behaviours and widgets as text, so the types are registered before
  // a test makes its first scene.
  WheelParts() {
    RegisterFramework();
    RegisterRewardWheels();
  }

  // The bar has ten plates, layer_0 to layer_9, each standing for a tenth of the blood. The final
  // panel lies beside the blood panel, not inside it, so that one can be hidden while the other
  // shows.
  Node& BloodBar() {
    std::string layers;
    for (int i = 0; i < 10; ++i)
      layers += "Plate { objectName: \"layer_" + std::to_string(i) + "\"; width: 600; height: 40 }\n";
    return Make(R"(Item {
      Item { objectName: "Blood"
        Label { objectName: "BossName" } Label { objectName: "LeftBlood" } Label { objectName: "LeftSlider" }
        Item { objectName: "BloodBg"; width: 600; height: 40
          property real from: 0; property real to: 100; property real value: 100
          property bool interactable: true; readonly property bool draggable: false
          Node.widget: "Slider"
          )" + layers +
                R"(}
      }
      Item { objectName: "Final"; visible: false }
      Behaviour { type: "WorldBossBloodCtrl" }
    })");
  }

  static TFishBoss Boss(int32_t id) {
    TFishBoss boss;
    boss.Id = id;
    boss.Name = "赤焰龙王";
    return boss;
  }
  static std::string TextOf(Node& root, std::string_view name) { return root.Child(name).Require<ui::Label>().Text(); }
  static bool LayerOn(Node& root, int layer) { return root.Child("layer_" + std::to_string(layer)).ActiveSelf(); }
};

TEST_F(WheelParts, TheBloodBarShowsItsLayersAndEasesDownAfterALoss) {
  Node& bar = BloodBar();
  auto& blood = bar.Require<WorldBossBloodCtrl>();
  // Blood is given in percent but shown in thousandths: 45% is 450. With 100 to a layer that is
  // four full layers and a half, so the count reads x5, layer_4 is the top one and the slider
  // stands at 50.
  blood.Init(Boss(1), 45);
  EXPECT_EQ(TextOf(bar, "BossName"), "赤焰龙王");
  EXPECT_EQ(TextOf(bar, "LeftBlood"), "45%");
  EXPECT_EQ(TextOf(bar, "LeftSlider"), "x5");
  EXPECT_FLOAT_EQ(bar.Child("BloodBg").Require<ui::Slider>().GetValue(), 50);
  EXPECT_TRUE(LayerOn(bar, 4));
  EXPECT_FLOAT_EQ(bar.Child("layer_4").Require<ui::Image>().FillAmount(), 0.5f) << "the top layer is the one filled";
  for (int layer = 5; layer < 10; ++layer) EXPECT_FALSE(LayerOn(bar, layer)) << layer;

  // The text takes the new percentage at once, while the bar still stands at 450 until the next
  // frame.
  Bus().SendMessage(msg_type::ROOM_BOSS_BLOOD_CHANGE, {}, {}, {{"OldValue", 45}, {"NewValue", 30}});
  EXPECT_EQ(TextOf(bar, "LeftBlood"), "30%");
  EXPECT_FLOAT_EQ(blood.ShownBlood(), 450) << "the bar moves frame by frame";
  Step();
  EXPECT_LT(blood.ShownBlood(), 450);
  // Below 400 the fifth layer is used up: layer_4 goes off and the count falls to x4.
  Await("the bar to pass below 40%", [&] { return blood.ShownBlood() < 400; });
  Step();
  EXPECT_FALSE(LayerOn(bar, 4));
  EXPECT_EQ(TextOf(bar, "LeftSlider"), "x4");

  // A rise is not animated; the final panel comes at 0, and not at 1.
  Bus().SendMessage(msg_type::ROOM_BOSS_BLOOD_CHANGE, {}, {}, {{"NewValue", 90}});
  // Read after the message, so the five frames are measured against where the rise left the bar.
  const float before = blood.ShownBlood();
  StepFrames(5);
  EXPECT_FLOAT_EQ(blood.ShownBlood(), before);
  Bus().SendMessage(msg_type::ROOM_BOSS_BLOOD_CHANGE, {}, {}, {{"NewValue", 1}});
  Step();
  EXPECT_TRUE(bar.Child("Blood").ActiveSelf());
  EXPECT_FALSE(bar.Child("Final").ActiveSelf());
  // At 0 the panels swap on the next frame, without waiting for the bar. The bar goes on easing
  // although its panel is hidden.
  Bus().SendMessage(msg_type::ROOM_BOSS_BLOOD_CHANGE, {}, {}, {{"NewValue", 0}});
  Step();
  EXPECT_FALSE(bar.Child("Blood").ActiveSelf());
  EXPECT_TRUE(bar.Child("Final").ActiveSelf());
  // The bar eases all the way down to empty.
  Await("the bar to empty", [&] { return blood.ShownBlood() < 0.5f; });
  EXPECT_LT(bar.Child("BloodBg").Require<ui::Slider>().GetValue(), 0.5f);

  // The Ref turns empty when its node is destroyed, which a plain reference cannot tell. After
  // this message the reference to the bar must not be used.
  const Ref<Node> alive = &bar;
  Bus().SendMessage(msg_type::ROOM_BOSS_DESTROY, {}, {}, {{"Reason", 0}});
  Step();
  EXPECT_FALSE(alive);
}

// Values outside 0 to 100 are logged and then clamped: 120 shows as 100%, and -5 and -1 as 0%. The
// error is expected anew before each value, since each one logs its own, even when the bar is at 0
// already.
TEST_F(WheelParts, BloodFromTheServerOutsideItsRangeIsBroughtIntoIt) {
  Node& bar = BloodBar();
  test::ExpectError("超出范围");
  bar.Require<WorldBossBloodCtrl>().Init(Boss(1), 120);
  EXPECT_EQ(TextOf(bar, "LeftBlood"), "100%");
  for (const int32_t below : {-5, -1}) {
    test::ExpectError("超出范围");
    Bus().SendMessage(msg_type::ROOM_BOSS_BLOOD_CHANGE, {}, {}, {{"NewValue", below}});
    EXPECT_EQ(TextOf(bar, "LeftBlood"), "0%") << below;
  }
}

TEST_F(WheelParts, ATipShowsThePartMadeForItsFishForItsTime) {
  // The id is looked at before the type: 55 gets the horn boss's part although it is listed as
  // small, and 30 and 31 get their own parts for three seconds. Other bosses share one part,
  // special fish another, and a small fish without a part of its own gets none.
  const struct {
    int32_t id;
    EnumFishType type;
    int32_t multiple_view;
    std::string part;
    float seconds;
  } cases[] = {{55, EnumFishType::Small, 1, "hornBoss", 2}, {31, EnumFishType::Boss, 1, "boss_31", 3},
               {30, EnumFishType::Boss, 1, "boss_30", 3},   {40, EnumFishType::Special, 1, "specialFish", 2},
               {28, EnumFishType::Boss, 1, "boss", 2},      {29, EnumFishType::Boss, 0, "boss", 2},
               {3, EnumFishType::Small, 1, "", 0}};
  for (const auto& c : cases) {
    Node& tip = Make(R"(Item {
      Item { objectName: "worldBoss_1"; visible: false } Item { objectName: "worldBoss_2"; visible: false }
      Item { objectName: "worldBoss_3"; visible: false } Item { objectName: "hornBoss"; visible: false }
      Item { objectName: "boss_30"; visible: false } Item { objectName: "boss_31"; visible: false }
      Item { objectName: "specialFish"; visible: false; Label { objectName: "txtFishName" } }
      Item { objectName: "boss"; visible: false; Label { objectName: "txtFishName" } Label { objectName: "txtFishMultiple" } }
      Behaviour { type: "FishComeTips" }
    })");
    TFish fish;
    fish.Id = c.id;
    fish.Name = "鱼";
    fish.FishType = c.type;
    fish.Multiple = 200;
    fish.MultipleView = c.multiple_view;
    const Ref<Node> alive = &tip;
    auto& tips = tip.Require<FishComeTips>();
    tips.Init(fish);
    if (c.part.empty()) {
      EXPECT_FALSE(tips.Shown());
      Step();
      // The tip removes itself on the next frame, so its node must not be touched from here on.
      EXPECT_FALSE(alive) << "a tip for nothing goes at once";
      continue;
    }
    ASSERT_TRUE(tips.Shown()) << c.id;
    EXPECT_EQ(tips.Shown()->Name(), c.part) << c.id;
    if (c.part == "boss") {
      // A multiple view of 1 shows the multiple itself; with 0 the part shows question marks
      // instead.
      EXPECT_EQ(TextOf(tip, "boss/txtFishMultiple"), c.multiple_view == 1 ? "200" : "???");
    }
    if (c.part == "boss" || c.part == "specialFish") {
      EXPECT_EQ(TextOf(tip, c.part + "/txtFishName"), "[鱼]");
    }
    // The two waits close in on the end: for a two-second part the tip still stands at 1.9 s and
    // is gone at 2.1 s.
    Pass(c.seconds - 0.1);
    EXPECT_TRUE(tips.Shown()) << c.id;
    Pass(0.2);
    EXPECT_FALSE(alive) << c.id;
  }
}

TEST_F(WheelParts, AWorldBossTipShowsItsBossAndAnUnknownBossNone) {
  auto make = [&]() -> Node& {
    return Make(R"(Item {
      Item { objectName: "worldBoss_1"; visible: false } Item { objectName: "worldBoss_2"; visible: false }
      Item { objectName: "worldBoss_3"; visible: false }
      Behaviour { type: "FishComeTips" }
    })");
  };
  Node& tip = make();
  const Ref<Node> alive = &tip;
  // A world boss's row picks its part by its id, so boss 2 shows worldBoss_2, and it stays for
  // five seconds.
  tip.Require<FishComeTips>().Init(Boss(2));
  EXPECT_TRUE(tip.Child("worldBoss_2").ActiveSelf());
  Pass(4.9);
  EXPECT_TRUE(tip.Child("worldBoss_2").ActiveSelf());
  Pass(0.2);
  EXPECT_FALSE(alive);

  Node& last = make();
  last.Require<FishComeTips>().Init(Boss(3));
  EXPECT_TRUE(last.Child("worldBoss_3").ActiveSelf());

  // The parts run from 1 to 3; these ids lie just below them, just above them and further off.
  for (const int32_t id : {0, 4, 9}) {
    Node& unknown = make();
    const Ref<Node> gone = &unknown;
    test::ExpectError("没有世界boss " + std::to_string(id));
    unknown.Require<FishComeTips>().Init(Boss(id));
    EXPECT_FALSE(unknown.Require<FishComeTips>().Shown()) << id;
    Step();
    EXPECT_FALSE(gone) << "a tip for no boss goes at once: " << id;
  }
}

// A tip taken again before its time is up shows its new part alone, for the new part's whole time.
TEST_F(WheelParts, ATipTakenAgainShowsOnlyItsNewPartForItsTime) {
  Node& tip = Make(R"(Item {
    Item { objectName: "worldBoss_1"; visible: false } Item { objectName: "worldBoss_2"; visible: false }
    Item { objectName: "worldBoss_3"; visible: false }
    Item { objectName: "hornBoss"; visible: false }
    Behaviour { type: "FishComeTips" }
  })");
  const Ref<Node> alive = &tip;
  auto& tips = tip.Require<FishComeTips>();
  TFish horn;
  // Nothing but the id is set: 55 alone is enough to pick the horn boss's part.
  horn.Id = 55;
  tips.Init(horn);
  Pass(1.5);
  tips.Init(Boss(1));
  EXPECT_FALSE(tip.Child("hornBoss").ActiveSelf());
  EXPECT_TRUE(tip.Child("worldBoss_1").ActiveSelf());
  // This is 6.3 s after the first tip was set, well past its two seconds, but 4.8 s into the
  // second one's five.
  Pass(4.8);
  EXPECT_TRUE(alive) << "the horn boss's two seconds do not end the world boss's five";
  Pass(0.4);
  EXPECT_FALSE(alive);
}

// The horn boss's count down shows the time left and goes when it is up, or as soon as its own boss dies; another
// fish's death leaves it, and one set for no fish or no time counts nothing.
TEST_F(WheelParts, AHornBossCountDownEndsOnTimeOrWithItsBoss) {
  // The bare engine has no sounds.
  test::AllowError("AudioPrefab/");
  // The label starts as dashes, so a count down that never wrote to it can be told from one that
  // shows 00:00.
  const auto make = [&]() -> Node& {
    return Make(R"(Item { Label { objectName: "Text"; text: "--" } Behaviour { type: "HornBossTimeCount" } })");
  };
  const auto dead = [](int32_t fish) { Bus().SendMessage(msg_type::ROOM_HORN_BOSS_DEAD, {}, {}, {{"FishId", fish}}); };
  Node& count = make();
  const Ref<Node> alive = &count;
  // The end is a point in server time in milliseconds, not a length of time. One frame later a
  // little under 3.5 s are left, which shows as 00:03.
  count.Require<HornBossTimeCount>().SetParameter(9, time_helper::GetServerTimestamp() + 3'500);
  Step();
  EXPECT_EQ(TextOf(count, "Text"), "00:03");
  dead(8);
  Pass(2.5);
  ASSERT_TRUE(alive) << "another fish's death";
  // Less than a second is left, so the text is already 00:00 while the count down still stands; it
  // goes when the time is really up.
  EXPECT_EQ(TextOf(count, "Text"), "00:00");
  Pass(0.9);
  EXPECT_TRUE(alive);
  Pass(0.2);
  EXPECT_FALSE(alive) << "its time is up";

  Node& killed = make();
  const Ref<Node> hunted = &killed;
  killed.Require<HornBossTimeCount>().SetParameter(9, time_helper::GetServerTimestamp() + 60'000);
  Step();
  // A single frame takes the time just under a minute, and cutting to whole seconds gives 00:59.
  EXPECT_EQ(TextOf(killed, "Text"), "00:59");
  dead(9);
  Step();
  EXPECT_FALSE(hunted) << "its boss died";

  // The first has no fish but an end one second ahead, the second has a fish but no end. Two
  // seconds later both still stand with their dashes, so neither has counted or removed itself.
  for (const auto& [fish, ends] : {std::pair{0, true}, std::pair{9, false}}) {
    Node& idle = make();
    const Ref<Node> kept = &idle;
    idle.Require<HornBossTimeCount>().SetParameter(fish, ends ? time_helper::GetServerTimestamp() + 1'000 : 0);
    Pass(2);
    ASSERT_TRUE(kept) << fish;
    EXPECT_EQ(TextOf(idle, "Text"), "--") << fish;
  }
}

// The earlier turntable starts by itself, stops where the later one does, and ends once.
TEST_F(WheelParts, TheEarlierTurntableStopsOnTheServersMultipleAndDegree) {
  const ValueList multiples{ValueList{50, 1}, ValueList{120, 1}, ValueList{80, 1}};
  const ValueList degrees{ValueList{1, 1}, ValueList{1.5, 1}, ValueList{2, 1}};
  TFishHelper::LoadData({TFish{.Id = 34, .Name = "转盘海龟", .Drop = {ValueList{0, multiples, degrees}}}});
  std::string sectors;
  for (int i = 0; i < 3; ++i)
    sectors += "Label { id: s" + std::to_string(i) + "; objectName: \"s" + std::to_string(i) + "\" }\n";
  // Three sector labels are handed over in the order of the row's multiples. The window is 250
  // high with rows of 50, so five degrees show at a time and the middle one is the third.
  const auto make = [&]() -> Node& {
    return Make(R"(Item {
    Item { objectName: "imgDialBg"
      Item { objectName: "imgTurn"; width: 400; height: 400
        )" + sectors +
                R"(}
      Button { objectName: "btnStart" }
    }
    Item { objectName: "imgTitle"; Label { objectName: "txtMultiple"; Label { objectName: "txtDegree" } } }
    Item { objectName: "window"; width: 200; height: 250; clip: true
      RecyclingList { id: column; objectName: "rectDegrees"; spacing: 0
        Item { width: 200; height: 50; Label { objectName: "txtDegree" } } }
    }
    Behaviour { type: "FishWheel2Run"; property var dynamicScript: column; property var txtNumArray: [s0, s1, s2] }
  })");
  };
  Node& wheel = make();
  const Ref<Node> alive = &wheel;
  // The bare engine has no client controller for the button's click binding to find.
  test::AllowError("has no child \"UIParent\"");
  // The win reaches the profile as a plain change, not one the room has shown.
  auto& player = GameController::Instance().player;
  player = test::SignedInProfile(1, 1'000);
  std::vector<std::optional<int32_t>> reasons;
  // Both subscriptions hang on this one object, so a single call drops them at the end. Their
  // callbacks write to a local list and must not outlive the test.
  Object listener;
  Bus().AddListener<CurrencyChanged>(listener, [&](const CurrencyChanged& event) { reasons.push_back(event.Reason); });
  Bus().AddListener<MagicChanged>(listener, [&](const MagicChanged& event) { reasons.push_back(event.Reason); });
  int finished = 0;
  // The degree comes in ten-thousandths, so 15'000 is 1.5, and 120 * 1.5 gives the 180 shown in
  // the title. The win of 1'800 is passed separately and is what the balance gains.
  wheel.Require<FishWheel2Run>().SetParameters(34, 120, 15'000, 1'800, [&] { ++finished; });
  Step();
  EXPECT_EQ(TextOf(wheel, "s1"), "120");
  // The phases add up to 7.9 s from the setting to the result, and the last 0.1 s carries the test
  // just past it.
  Pass(1.5 + 3 + 0.5 + 1.5 + 0.2 + 0.2 + 1 + 0.1);
  // The remainder takes out whole turns, however many the disc has made: 337.5 and -22.5 degrees
  // both come to 0 here.
  EXPECT_NEAR(std::remainder(wheel.Child("imgTurn").LocalEuler().z + 22.5f, 360.0f), 0, 0.01);
  EXPECT_EQ(TextOf(wheel.Child("imgTitle").Child("txtMultiple"), "txtDegree"), "x1.5=180");
  Node& column = wheel.Child("rectDegrees");
  const auto& rows = column.Require<DynamicInfinityList>().GetDataProvider<float>();
  // The offset divided by the row height is the number of rows scrolled past, and two more lead to
  // the window's middle row. Rounding keeps a tiny error in the offset from choosing the row
  // before.
  EXPECT_FLOAT_EQ(rows.at(static_cast<size_t>(std::round(column.Offset().y / 50)) + 2), 1.5f);
  EXPECT_EQ(finished, 0);
  EXPECT_FLOAT_EQ(wheel.Child("imgTitle").LocalPosition().y, -260) << "the result's box drops under the disc";
  // It started 1.5 s after it was set, and stays 1.5 s on its result before it shrinks away in 0.3 s.
  float last_scale = 1;
  int frames = 0;
  // The scale is read before each step, because the step that ends the run also takes the wheel
  // away. The limit of 600 frames ends the loop if the callback never comes.
  while (finished == 0 && frames < 600) {
    last_scale = wheel.LocalScale().x;
    Step();
    ++frames;
  }
  // At 60 frames a second the stay and the shrinking take 108 frames; the 0.1 s and the single
  // step already spent leave about 101.
  EXPECT_NEAR(frames, 100, 2);
  EXPECT_GT(last_scale, 0);
  // The last scale seen is small but above 0, so the wheel was still shrinking one frame before it
  // finished.
  EXPECT_LT(last_scale, 0.3f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(player->currency, 2'800);
  // A single entry for both kinds of event means the win was booked once, and that no magic value
  // changed.
  EXPECT_EQ(reasons, (std::vector<std::optional<int32_t>>{kReasonPlain}));

  // In an energy room the win is magic value.
  TFishRoomHelper::LoadData({TFishRoom{.Id = 7, .Type = EnumFishingRoomType::Energy}});
  Sys().room_config_id = 7;
  reasons.clear();
  make().Require<FishWheel2Run>().SetParameters(34, 120, 15'000, 600, [] {});
  // Eleven seconds cover the whole run of about 9.7 s, shrinking included.
  Pass(11);
  EXPECT_EQ(player->magic_value, 600);
  // The coins stay at the 2'800 of the first run: the win goes to one balance or the other, not to
  // both.
  EXPECT_EQ(player->currency, 2'800);
  EXPECT_EQ(reasons, (std::vector<std::optional<int32_t>>{kReasonPlain}));
  // The room id, the room table and the player are shared beyond this test, so they are put back
  // for the tests that follow.
  Sys().room_config_id = 0;
  TFishRoomHelper::LoadData({});
  Bus().RemoveListeners(listener);
  player.reset();
}

}  // namespace
}  // namespace coral
