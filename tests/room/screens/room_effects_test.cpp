// The rules of the room screen's effects and buttons, and the small effect components on the bare engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "content/tables/item_table.h"
#include "engine/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "room/screens/anim_player.h"
#include "room/screens/base_fishing_ui.h"
#include "room/screens/bomb_eff.h"
#include "room/screens/coin_eff.h"
#include "room/screens/fish_talk_item.h"
#include "room/screens/fishing_common_ui.h"
#include "room/screens/image_coin_eff.h"
#include "room/screens/keep_clear.h"
#include "room/screens/register.h"
#include "room/screens/room_layers.h"
#include "room/screens/text_coin_eff.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

// Checks the room screen's effect rules on the bare engine, with no room or server behind them.
// One plain test pins the shower sizes; the others share a fixture that registers the room screens
// and spawns controls from the hall's templates through the pools, or they build small nodes from
// inline markup. Each test starts an effect, lets test time run with Pass or Step, and then reads
// the node's scale, position, alpha, picture or active state. The waits are cumulative, so
// changing one moves the later checks in that test along the effect's timeline.
TEST(RoomEffectRules, ShowersGrowWithTheMultiple) {
  struct Case {
    int32_t multiple;
    int32_t coins;
    int32_t scores;
  };
  // The cases sit on both sides of each step. Coin steps include their upper bound (30 gives 4, 31
  // gives 16), while score steps begin at theirs (79 gives 2, 80 gives 4). So at 300 the coins are
  // still 15 but the scores are already 15, up from 8. The coins are not monotonic: they drop from
  // 16 to 15 at 81.
  for (const Case& c :
       {Case{10, 2, 2}, Case{11, 4, 2}, Case{30, 4, 2}, Case{31, 16, 2}, Case{79, 16, 2}, Case{80, 16, 4},
        Case{81, 15, 4}, Case{119, 15, 4}, Case{120, 15, 8}, Case{299, 15, 8}, Case{300, 15, 15}, Case{301, 20, 15},
        Case{499, 20, 15}, Case{500, 20, 30}, Case{501, 25, 30}}) {
    EXPECT_EQ(BaseFishingUI::GoldCoinCount(c.multiple), c.coins) << c.multiple;
    EXPECT_EQ(BaseFishingUI::ScoreImageCount(c.multiple), c.scores) << c.multiple;
  }
}

// Spawned controls come from the pools and hang under one shared layer, so those spawned in the
// same test are siblings. Nodes built with Make belong to no pool, which changes how some effects
// end.
class RoomEffects : public test::EngineTest {
 public:
  // The bare engine has no sounds.
  RoomEffects() {
    RegisterRoomScreens();
    test::AllowError("AudioPrefab/");
  }

  // The layer is made on first use, so tests that spawn nothing do without it.
  Node& Layer() {
    if (!layer_) layer_ = &Make("Item { width: 1920; height: 1080 }");
    return *layer_;
  }
  // Takes a path under assets/hall without its extension. A template that does not load throws
  // with that path, so the test stops there and not later on a missing component.
  Ref<Node> Spawn(std::string_view path) {
    const TemplatePtr source =
        Template::Load((test::SourceFolder() / "assets/hall" / (std::string(path) + ".qml")).string());
    if (!source) throw test::Stuck(std::string(path));
    return Pools().Spawn(source, Layer());
  }

 private:
  Ref<Node> layer_;
};

TEST_F(RoomEffects, ACoinWaitsFliesAndReportsItsArrivalOnce) {
  const Ref<Node> coin = Spawn("UIControl/imgGold_Gold");
  ASSERT_TRUE(coin);
  coin->SetPosition(Vec3(0, 0, 0));
  int arrivals = 0;
  // The whole course is 0.2 s of delay, 1 s of pause and 0.15 s of flight, so the coin lands at
  // 1.35 s. The checks fall at 0.3, 1.2 and 1.45 s, one on each side of every change.
  coin->Require<ImageCoinEff>().SetCoin(Vec3(3, 4, 0), 0.2f, [&] { ++arrivals; });
  EXPECT_FALSE(coin->ChildAt(0).ActiveSelf()) << "hidden for its delay";
  Pass(0.3);
  EXPECT_TRUE(coin->ChildAt(0).ActiveSelf());
  Pass(0.9);
  EXPECT_EQ(arrivals, 0) << "it waits a second before it flies";
  // Five world units take 0.15 s.
  Pass(0.25);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(coin->ActiveSelf()) << "back in its pool";
  // The coin is already inactive here. The extra wait would show an arrival reported a second
  // time.
  Pass(2);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(RoomEffects, ACoinReplayedFromItsPoolStartsAfresh) {
  const Ref<Node> coin = Spawn("UIControl/imgGold_Silver");
  int first = 0;
  coin->Require<ImageCoinEff>().SetCoin(Vec3(1, 0, 0), 0, [&] { ++first; });
  Pass(0.5);
  int second = 0;
  // The second play comes at 0.5 s, while the first is still in its pause. Its target is the
  // coin's own place, a flight of no length, so only the pause counts. By the check at 1.6 s the
  // first play would also have landed, at about 1.03 s, had it not been dropped.
  coin->Require<ImageCoinEff>().SetCoin(coin->Position(), 0, [&] { ++second; });
  Pass(1.1);
  EXPECT_EQ(first, 0) << "the first play's action is dropped";
  EXPECT_EQ(second, 1) << "a coin already at its target arrives after its pause";
}

TEST_F(RoomEffects, AnAmountPopsRisesFadesAndRestartsWhenPlayedAgain) {
  const Ref<Node> text = Spawn("UIControl/txtGoldMy");
  ASSERT_TRUE(text);
  TextCoinEff& effect = text->Require<TextCoinEff>();
  effect.Play(1, "300");
  EXPECT_EQ(text->Require<ui::Label>().Text(), "+300");
  // At 0.3 s the amount is still growing, to about 1.24. At 0.6 s its stay of 0.4 s is over and it
  // has been rising and fading for 0.2 s.
  Pass(0.3);
  EXPECT_GT(text->LocalScale().x, 1.1f);
  Pass(0.3);
  EXPECT_TRUE(effect.IsRising());
  EXPECT_LT(text->Alpha(), 1);
  const float risen = text->Position().y;
  // Playing again resets scale, alpha and stay but not the position: the text stays at the height
  // it had reached, and that height must hold for the new stay.
  effect.Play(0.6f, "5");
  EXPECT_FLOAT_EQ(text->LocalScale().x, 0.6f);
  EXPECT_FLOAT_EQ(text->Alpha(), 1);
  EXPECT_FALSE(effect.IsRising()) << "a fresh stay";
  Pass(0.35);
  EXPECT_NEAR(text->Position().y, risen, 1e-4);
  // This check is 0.75 s into the second play but 1.35 s after the first began, past the 1.2 s at
  // which the first would have hidden the node.
  Pass(0.4);
  EXPECT_TRUE(text->ActiveSelf()) << "the first play's end is dropped with it";
  Pass(1);
  EXPECT_FALSE(text->ActiveSelf());
}

// An amount grows to 1.4 of its size at 0.8 a second and shrinks back to it; after its stay of 0.4 s it rises a unit
// a second and fades by as much, and goes after 0.8 s more. A newer amount over it pushes it up above itself.
TEST_F(RoomEffects, AnAmountsPopRiseAndFadeKeepTheirPaceAndANewerOneStacksBelowIt) {
  const Ref<Node> text = Spawn("UIControl/txtGoldMy");
  ASSERT_TRUE(text);
  text->SetPosition(Vec2(0));
  text->Require<TextCoinEff>().Play(1, "7");
  float peak = 0;
  // 54 frames are 0.9 s. The peak comes at 0.5 s (1 + 0.8 * 0.5 = 1.4), so it has to be caught
  // frame by frame. By the end the text has risen and faded for the 0.5 s left after its stay.
  for (int frame = 0; frame < 54; ++frame) {
    Step();
    peak = std::max(peak, text->LocalScale().x);
  }
  EXPECT_NEAR(peak, 1.4f, 0.02f);
  EXPECT_NEAR(text->Position().y, 0.5f, 0.05f) << "risen half a second at a unit a second";
  EXPECT_NEAR(text->Alpha(), 0.5f, 0.05f);
  Pass(0.15);
  EXPECT_FLOAT_EQ(text->LocalScale().x, 1) << "back to its size after a second";

  const Ref<Node> older = Spawn("UIControl/txtGoldMy");
  const Ref<Node> newer = Spawn("UIControl/txtGoldMy");
  ASSERT_TRUE(older && newer);
  // Both amounts start at the same point, so any gap between them after one step comes from the
  // newer one pushing the older. World y grows upwards, so the older one's lower edge must meet
  // the newer one's top.
  older->SetPosition(Vec2(3, 0));
  newer->SetPosition(Vec2(3, 0));
  older->Require<TextCoinEff>().Play(1, "1");
  newer->Require<TextCoinEff>().Play(1, "2");
  Step();
  const Rect low = WorldRectOf(*newer);
  const Rect high = WorldRectOf(*older);
  EXPECT_NEAR(high.y, low.y + low.height, 0.05f) << "the older one stands on the newer";
  EXPECT_NEAR(Vec2(newer->Position()).x, 3, 1e-4f);
}

TEST_F(RoomEffects, ABigWinPopsStaysAndShrinksAwayWithOrWithoutItsNumber) {
  const Ref<Node> bomb = Spawn("UIControl/fishBigBomb");
  ASSERT_TRUE(bomb);
  bomb->Require<BombEff>().Play("12000");
  EXPECT_EQ(bomb->Child("count").Require<ui::Label>().Text(), "12000");
  // The scale starts from 0 and grows at 4 a second, so it is about 1.12 here, just short of its
  // peak at 0.3 s.
  Pass(0.28);
  EXPECT_NEAR(bomb->LocalScale().x, 1.2f, 0.1f);
  Pass(1);
  EXPECT_FLOAT_EQ(bomb->LocalScale().x, 1);
  Pass(2);
  EXPECT_TRUE(bomb->ActiveSelf());
  Pass(0.5);
  EXPECT_FALSE(bomb->ActiveSelf());

  // It pops to 1.2 exactly, at 4 a second, and settles back to 1 1.3 times as fast: in 0.2 / 5.2 s.
  const Ref<Node> pop = Spawn("UIControl/fishBigBomb");
  ASSERT_TRUE(pop);
  pop->Require<BombEff>().Play("1");
  float peak = 0;
  int peak_frame = 0;
  int settled_frame = 0;
  // The loop ends at the first settled frame, with 40 frames as a limit if it never settles.
  for (int frame = 1; frame <= 40 && settled_frame == 0; ++frame) {
    Step();
    const float scale = pop->LocalScale().x;
    if (scale > peak) {
      peak = scale;
      peak_frame = frame;
    }
    // The growth also passes through 1, after about 15 frames of 4 / 60 each. While it grows, each
    // frame is itself the newest peak, so asking for a frame after the peak leaves that crossing
    // out.
    if (peak_frame > 0 && frame > peak_frame && scale == 1) settled_frame = frame;
  }
  EXPECT_FLOAT_EQ(peak, 1.2f);
  EXPECT_EQ(settled_frame - peak_frame, 3) << "0.0385 s at 60 frames a second";
  // At 25 frames a second its growth passes 1.2 between two frames, and stops there.
  const Ref<Node> slow = Spawn("UIControl/fishBigBomb");
  ASSERT_TRUE(slow);
  slow->Require<BombEff>().Play("1");
  float slow_peak = 0;
  for (int frame = 0; frame < 12; ++frame) {
    // Each step adds 0.16: seven give 1.12 and the eighth would give 1.28, so the growth has to be
    // cut off at 1.2.
    Step(0.04f);
    slow_peak = std::max(slow_peak, slow->LocalScale().x);
  }
  EXPECT_FLOAT_EQ(slow_peak, 1.2f);

  // Played again while it stays or shrinks, it pops and stays afresh.
  for (const double played_after : {2.0, 3.2}) {
    const Ref<Node> again = Spawn("UIControl/fishBigBomb");
    ASSERT_TRUE(again);
    again->Require<BombEff>().Play("5");
    Pass(played_after);
    again->Require<BombEff>().Play("6");
    EXPECT_FLOAT_EQ(again->LocalScale().x, 0) << played_after;
    Pass(1);
    EXPECT_FLOAT_EQ(again->LocalScale().x, 1) << played_after;
    Pass(1.5);
    EXPECT_TRUE(again->ActiveSelf()) << "its stay starts again, " << played_after;
    EXPECT_FLOAT_EQ(again->LocalScale().x, 1) << played_after;
    Pass(1);
    EXPECT_FALSE(again->ActiveSelf()) << played_after;
  }

  // A drop shows its item's icon.
  TItemHelper::LoadData({TItem{.Id = 3, .SubId = 2, .Icon = "Ico_Bomb_L_02"}});
  const Ref<Node> drop = Spawn("UIControl/dropBomb");
  ASSERT_TRUE(drop);
  drop->Require<BombEff>().Play("x2", ItemRow({3, 2}));
  EXPECT_EQ(drop->Child("imgIcon").Require<ui::Image>().Picture(), ItemIconPath("Ico_Bomb_L_02"));
  EXPECT_EQ(drop->Child("count").Require<ui::Label>().Text(), "x2");
  // The item table is reached through static calls, so the row is taken out again for the tests
  // that follow.
  TItemHelper::LoadData({});

  // Held by a Ref because the node will be destroyed: the Ref then turns false, where a plain
  // reference would dangle.
  const Ref<Node> bare = &Make("Item { Behaviour { type: \"BombEff\" } }");
  bare->Require<BombEff>().Play("7");
  Pass(4);
  EXPECT_FALSE(bare) << "no number, and still it ends: a node that no pool made is destroyed";
}

TEST_F(RoomEffects, AFramePlayerPlaysItsPicturesAndEndsAsItsSettingsSay) {
  Node& once = Make(R"(Picture {
      source: "Art/coin"
      Behaviour {
        type: "AnimPlayer"
        property var sprites: ["Art/Effect/star", "", "Art/Effect/ring"]
        property int frame: 10
      }
    })");
  AnimPlayer& player = once.Require<AnimPlayer>();
  bool ended = false;
  player.Play([&] { ended = true; });
  EXPECT_TRUE(player.IsPlay());
  EXPECT_EQ(once.Require<ui::Image>().Picture(), "Art/Effect/star");
  // At 10 frames a second each picture has 0.1 s. The empty one still takes its turn from 0.1 to
  // 0.2 s, and the third shows from 0.2 s. The end comes one more picture's time after the last,
  // at 0.4 s.
  Pass(0.12);
  EXPECT_EQ(once.Require<ui::Image>().Picture(), "Art/Effect/star") << "an empty frame keeps the picture";
  Pass(0.1);
  EXPECT_EQ(once.Require<ui::Image>().Picture(), "Art/Effect/ring");
  Pass(0.25);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(player.IsPlay());
  EXPECT_FALSE(once.ActiveSelf());
  // With the default settings the end hides the node and puts back the picture it had before
  // playing.
  EXPECT_EQ(once.Require<ui::Image>().Picture(), "Art/coin");

  Node& looped = Make(R"(Picture {
      source: "Art/coin"
      Behaviour { type: "AnimPlayer"; property var sprites: ["Art/Effect/star"]; property bool loop: true }
    })");
  bool looped_ended = false;
  looped.Require<AnimPlayer>().Play([&] { looped_ended = true; });
  Pass(3);
  EXPECT_FALSE(looped_ended);
  EXPECT_TRUE(looped.ActiveSelf());

  // Without sprites there is nothing to play, so being shown does not start the player and the
  // node keeps its own picture.
  Node& empty = Make(R"(Picture { source: "Art/coin"; Behaviour { type: "AnimPlayer" } })");
  Pass(0.5);
  EXPECT_FALSE(empty.Require<AnimPlayer>().IsPlay());
  EXPECT_EQ(empty.Require<ui::Image>().Picture(), "Art/coin");
}

// Shown, a player plays at once, afresh each time, at the pace of its frames a second (one at least); told otherwise
// it waits to be played, keeps its last picture and stays shown at the end, and shown again it shows its first.
TEST_F(RoomEffects, AFramePlayerReadsItsSettingsAndStartsAfreshWhenShownAgain) {
  Node& awake = Make(R"(Picture {
      source: "Art/coin"
      Behaviour { type: "AnimPlayer"; property var sprites: ["Art/Effect/star", "Art/Effect/ring"]; property int frame: 0 }
    })");
  const auto picture = [](const Node& node) { return node.Require<ui::Image>().Picture(); };
  Step();
  EXPECT_TRUE(awake.Require<AnimPlayer>().IsPlay());
  EXPECT_EQ(picture(awake), "Art/Effect/star");
  Pass(0.9);
  EXPECT_EQ(picture(awake), "Art/Effect/star") << "a second a picture at 0 frames a second";
  Pass(0.2);
  EXPECT_EQ(picture(awake), "Art/Effect/ring");
  // Paused on its second picture before it is hidden, so that showing it again has both the
  // picture and the pause to clear.
  awake.Require<AnimPlayer>().Pause();
  awake.SetActive(false);
  awake.SetActive(true);
  Step();
  EXPECT_EQ(picture(awake), "Art/Effect/star") << "shown again, it starts afresh";
  EXPECT_FALSE(awake.Require<AnimPlayer>().IsPause());
  Pass(1.1);
  EXPECT_EQ(picture(awake), "Art/Effect/ring");

  Node& told = Make(R"(Picture {
      source: "Art/coin"
      Behaviour {
        type: "AnimPlayer"
        property var sprites: ["Art/Effect/star"]
        property int frame: 5
        property bool playAwake: false
        property bool showFirst: false
        property bool hideWhenDone: false
      }
    })");
  AnimPlayer& player = told.Require<AnimPlayer>();
  Pass(0.5);
  EXPECT_FALSE(player.IsPlay());
  EXPECT_EQ(picture(told), "Art/coin");
  bool ended = false;
  player.Play([&] { ended = true; });
  EXPECT_EQ(picture(told), "Art/Effect/star");
  // The picture's 0.2 s, then as long again before the end.
  Pass(0.35);
  EXPECT_FALSE(ended);
  Pass(0.1);
  EXPECT_TRUE(ended);
  EXPECT_EQ(picture(told), "Art/Effect/star");
  EXPECT_TRUE(told.ActiveSelf());

  // Hidden halfway through its only picture. With playAwake off, showing the node again must
  // neither resume the play nor leave that picture up.
  player.Play();
  Pass(0.1);
  told.SetActive(false);
  told.SetActive(true);
  Step();
  EXPECT_FALSE(player.IsPlay()) << "shown again, it waits to be played";
  EXPECT_EQ(picture(told), "Art/coin");
}

// Played again, a player starts over; paused, it holds the picture shown until it is let go.
TEST_F(RoomEffects, AFramePlayerPlayedAgainStartsOverAndAPauseHoldsItsPicture) {
  Node& node = Make(R"(Picture {
      source: "Art/coin"
      Behaviour {
        type: "AnimPlayer"
        property var sprites: ["Art/Effect/star", "Art/Effect/ring", "Art/Effect/flame"]
        property bool playAwake: false
      }
    })");
  AnimPlayer& player = node.Require<AnimPlayer>();
  const auto picture = [&] { return node.Require<ui::Image>().Picture(); };
  bool ended = false;
  player.Play();
  Pass(0.15);
  EXPECT_EQ(picture(), "Art/Effect/ring");
  player.Play([&] { ended = true; });
  EXPECT_EQ(picture(), "Art/Effect/star");
  // The first play's third picture was due 0.2 s after its start, which is 0.05 s into the second
  // play. At 0.06 s it would already show if the first play were still running.
  Pass(0.06);
  EXPECT_EQ(picture(), "Art/Effect/star") << "the first play's third picture does not come";

  player.Pause();
  EXPECT_TRUE(player.IsPause());
  Pass(2);
  EXPECT_EQ(picture(), "Art/Effect/star");
  EXPECT_FALSE(ended);
  player.UnPause();
  EXPECT_FALSE(player.IsPause());
  // Two frames a second from here: half a second a picture.
  player.SetFrame(2);
  // The picture in progress keeps the length it began with: 0.06 of its 0.1 s had gone before the
  // pause, so it changes after 0.04 s more. The new pace holds from the next picture on, which
  // shows until about 0.54 s after the pause.
  Pass(0.05);
  EXPECT_EQ(picture(), "Art/Effect/ring");
  Pass(0.4);
  EXPECT_EQ(picture(), "Art/Effect/ring");
  Pass(0.1);
  EXPECT_EQ(picture(), "Art/Effect/flame");
  EXPECT_FALSE(ended);
  // The last picture has its half second and the end comes half a second after that, about 1.54 s
  // after the pause was lifted. This check is at 1.65 s.
  Pass(1.1);
  EXPECT_TRUE(ended);
}

// The room screen's layers on bare nodes: stacked, each layer node stands at its layer's depth; a node put in a layer
// later stands at that depth just below the layer's first node, and one lifted there from deep in a control keeps its
// place on the screen.
TEST_F(RoomEffects, ANodePutInALayerStandsBelowItsFirstNodeAndOneLiftedKeepsItsPlace) {
  // The markup needs a child for every name in kRoomLayerNodes, since the loop below looks each
  // one up.
  Node& screen = Make(R"(Item {
      Item { objectName: "down" } Item { objectName: "up" } Item { objectName: "amounts" }
      Item { objectName: "fishTalk" }
      Item { objectName: "controls"; x: 300; y: 200; Item { objectName: "deep"; x: 40; y: 30 } }
      Item { objectName: "effect" } Item { objectName: "btnUnlock" } Item { objectName: "btnFreeDraw" }
      Item { objectName: "rateParts" } Item { objectName: "btnBomb" } Item { objectName: "top" }
    })");
  StackRoomLayers(screen);
  for (const RoomLayerNode& entry : kRoomLayerNodes) {
    EXPECT_EQ(screen.Child(entry.name).LocalPosition().z, DepthOf(entry.layer)) << entry.name;
    EXPECT_EQ(LayerOf(screen, screen.Child(entry.name)), entry.layer) << entry.name;
  }

  Node& late = Node::Create("late", &screen);
  PutInLayer(screen, late, RoomLayer::Notices);
  EXPECT_EQ(late.LocalPosition().z, DepthOf(RoomLayer::Notices));
  // Sibling order matters as well as depth: the new node comes directly before the first node of
  // its layer, here "effect".
  EXPECT_EQ(late.SiblingIndex() + 1, screen.Child("effect").SiblingIndex());

  Node& deep = screen.Child("controls").Child("deep");
  // Taken before the lift, which changes the parent. Had the node kept its local 40, 30 under the
  // screen, it would have moved by the controls' own 300, 200.
  const Vec2 shown(deep.Position());
  LiftIntoLayer(screen.Child("controls"), deep, RoomLayer::Panels);
  EXPECT_EQ(deep.Parent().Get(), &screen);
  EXPECT_LT(glm::distance(Vec2(deep.Position()), shown), 1e-3f);
  EXPECT_EQ(LayerOf(screen, deep), RoomLayer::Panels);
  EXPECT_EQ(deep.SiblingIndex() + 1, screen.Child("btnUnlock").SiblingIndex());
}

TEST_F(RoomEffects, AHoppingCoinFliesOnceItsHopsAndItsPauseAreOver) {
  // Two pauses, one over and one still running at the second look. The hops end at about 0.6 s, so
  // with 0.1 s the coin flies from about 0.7 s, and with 2 s only from about 2.6 s.
  for (const float stay : {0.1f, 2.0f}) {
    Node& node = Make("Item {}");
    CoinEff& coin = node.Add<CoinEff>();
    // Keeps the node shown after the flight, so that its end state and place can be read.
    coin.hide_when_done = false;
    bool last = false;
    coin.Play(
        5, 0, 0, [&](bool is_last) { last = is_last; }, true, stay);
    // Two hops, up to 0.6 and then 0.3, at 3 units a second: about 0.6 s.
    Pass(0.7);
    // Hopping leaves x alone, so a change in x from here on means that the flight has begun.
    const float after_hops = node.Position().x;
    Pass(0.2);
    if (stay < 0.7f) {
      EXPECT_GT(node.Position().x, after_hops) << "flying straight after the hops";
    } else {
      EXPECT_FLOAT_EQ(node.Position().x, after_hops) << "still pausing";
    }
    Pass(5);
    EXPECT_TRUE(coin.IsDone());
    EXPECT_TRUE(last);
    EXPECT_NEAR(node.Position().x, 5, 0.001);
  }
}

TEST_F(RoomEffects, ATalkBubbleOutsideTheFishingSceneGoesBackToItsPool) {
  Node& fish = Make("Item {}");
  const Ref<Node> bubble = Spawn("UIControl/fishTalk");
  ASSERT_TRUE(bubble);
  // The fixture opens no fishing scene, so the bubble has nowhere to follow its fish and must end
  // itself within 0.1 s.
  bubble->GetOrAdd<FishTalkItem>().SetFishTalk("打不着", fish, 10);
  Pass(0.1);
  EXPECT_FALSE(bubble->ActiveSelf()) << "no fishing scene is shown";
}

}  // namespace
}  // namespace coral
