// The bonus-pool draw in a normal room: the pages of the levels, the bar of each, and one whole draw whose prize the
// server decides, with one request however many cards are tapped, also when the server refuses it.
#include <cmath>
#include <limits>

#include "account/game_player.h"
#include "content/tables/item_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/ui/items/item_views.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/room/seat.h"
#include "room/features/bonus_draw_rules.h"
#include "room/features/fish_free_draw_item.h"
#include "room/features/fish_free_draw_ui.h"
#include "room/model/fishing_main_module.h"
#include "room/model/fishing_room_module.h"
#include "room/scene/room_links.h"
#include "sandbox/features/bonus_pool.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/room/features/seat_checks.h"

namespace coral {
namespace {

class BonusDrawFlow : public test::FlowTest {
 public:
  void OpenDraw(int64_t pool, int32_t fish) {
    EnterLobby();
    Tap("btnQuickPlay");
    AwaitScreen(enum_ui_type::FishingCommonUI, 60);
    Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
    Await("the own player", [&] { return RoomModuleOrNull() && RoomModuleOrNull()->Playerself() != nullptr; });
    Server().Get<sandbox::BonusPoolFeature>().Set(Server().Player(), pool, fish);
    Await("the pool", [&] { return Hall().BonusPoolGold() == pool && Hall().BonusCountFish() == fish; });
    // The pool's panel opens by itself once a draw can be had; else its button opens it.
    Pass(1);
    TapFreeDraw();
  }
  void TapFreeDraw() {
    if (Find("btnFreeDraw").LocalScale().x < 0.5f) {
      Tap("btnChouHuaFei");
      Pass(1);
    }
    Tap("btnFreeDraw");
    AwaitScreen(enum_ui_type::FishFreeDrawUI);
  }

  static FishingMainModule& Hall() { return *ModuleManager::Instance().Get<FishingMainModule>(); }
  static FishFreeDrawUI& Draw() { return *UI().FindUI<FishFreeDrawUI>(); }

  bool TabOn(int32_t page) const { return Find(Format("togCut{0}", page)).Require<ui::Toggle>().IsOn(); }
  // The prizes of a page, in the order of the table's sub-ids, as its cards should show them.
  static std::vector<std::pair<std::string, std::string>> PrizesOf(int32_t page) {
    std::vector<std::shared_ptr<TFishBonusReward>> rows;
    for (const auto& row : TFishBonusRewardHelper::Rows()) {
      if (row->Id == page + 1) rows.push_back(row);
    }
    std::ranges::sort(rows, {}, &TFishBonusReward::SubId);
    std::vector<std::pair<std::string, std::string>> prizes;
    for (const auto& row : rows)
      prizes.emplace_back(ItemName({row->Item.ItemID, row->Item.ItemSubID}), Format("x{0}", row->Item.ItemCount));
    return prizes;
  }
  // The pictures of a page's prizes, in the same order.
  static std::vector<std::string> IconsOf(int32_t page) {
    std::vector<std::pair<int32_t, std::string>> icons;
    for (const auto& row : TFishBonusRewardHelper::Rows()) {
      if (row->Id != page + 1) continue;
      const auto item = ItemRow({row->Item.ItemID, row->Item.ItemSubID});
      icons.emplace_back(row->SubId, item ? ItemIconPath(item->Icon) : "");
    }
    std::ranges::sort(icons);
    std::vector<std::string> paths;
    for (const auto& icon : icons) paths.push_back(icon.second);
    return paths;
  }
  // A side of a card turned as given, whole turns aside.
  static void ExpectTurned(const Node& side, Vec3 euler, std::string_view when) {
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(std::remainder(side.LocalEuler()[axis] - euler[axis], 360.0f), 0, 0.01f)
          << side.Name() << " " << when << ", axis " << axis;
  }
  std::vector<std::pair<std::string, std::string>> CardTexts() const {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Ref<Node>& card : Cards())
      shown.emplace_back(card->Child("txtName").Require<ui::Label>().Text(),
                         card->Child("txtCount").Require<ui::Label>().Text());
    return shown;
  }
  // The draw opened on a pool of 60,000 and five fish, started, its cards shuffled and ready to be picked.
  void StartShuffledDraw() {
    OpenDraw(60'000, 5);
    Await("the cards", [&] { return Cards().size() == 6; });
    Pass(0.5);
    Tap("btnStartAndCheck");
    AwaitShuffle();
  }
  // Every card shuffled, and the shuffle's end passed, so that a card may be picked.
  void AwaitShuffle() {
    Await("the shuffle", [&] {
      const auto cards = Cards();
      return std::ranges::all_of(cards,
                                 [](const Ref<Node>& card) { return card->Require<FishFreeDrawItem>().IsShuffled(); });
    });
    Pass(0.6);
  }
  void AwaitCardsGrown() {
    Await("the cards to have grown", [&] {
      const auto cards = Cards();
      return cards.size() == 6 && std::ranges::all_of(cards, [](const Ref<Node>& card) {
               return std::abs(card->LocalScale().x - 1) < 1e-4f;
             });
    });
  }

  std::vector<Ref<Node>> Cards() const {
    std::vector<Ref<Node>> cards;
    for (const Ref<Node>& card : Find("rectItemParent").Children()) {
      if (card->ActiveSelf()) cards.push_back(card);
    }
    return cards;
  }
};

TEST_F(BonusDrawFlow, ADrawOfTheLevelReachedTurnsUpTheServersPrizeWithOneRequest) {
  OpenDraw(60'000, 5);
  // The pool is at the third level: its page comes first, with the bar towards the fourth.
  EXPECT_EQ(Draw().PoolLevel(), 3);
  EXPECT_EQ(Draw().CurPage(), 2);
  EXPECT_EQ(Text("txtStartAndCheck"), "抽奖");
  EXPECT_EQ(Text("txtPoolType"), "黄金抽奖");
  EXPECT_EQ(Text("txtSliderCount"), "60000/200000");
  EXPECT_EQ(Text("txtPoolGoldCount"), "60000");
  EXPECT_FLOAT_EQ(Find("imgSliderFill").Require<ui::Image>().FillAmount(), 0.3f);
  EXPECT_TRUE(TabOn(2));
  EXPECT_TRUE(Find("selectFishHint").Require<ui::Button>().Interactable());
  Await("the cards", [&] { return Cards().size() == 6; });

  // A lower page says a higher level is reached; a higher one leads to the handbook, towards its own level.
  Tap("togCut0");
  Step();
  EXPECT_TRUE(Shown("imgHighLevel"));
  EXPECT_FALSE(Shown("rectCanDraw"));
  Tap("togCut4");
  Step();
  EXPECT_FALSE(Shown("imgHighLevel"));
  EXPECT_EQ(Text("txtStartAndCheck"), "查看奖金鱼");
  EXPECT_EQ(Text("txtSliderCount"), "60000/600000");
  Tap("togCut2");
  Await("the page's cards", [&] { return Cards().size() == 6; });
  Pass(0.5);
  Screenshot("FishFreeDrawUI_page");

  Tap("btnStartAndCheck");
  EXPECT_TRUE(Draw().IsDrawing());
  Tap("togCut1");
  EXPECT_EQ(Draw().CurPage(), 2) << "no page changes during a draw";
  EXPECT_TRUE(TabOn(2));
  EXPECT_FALSE(TabOn(1));
  Step();
  EXPECT_EQ(test::ToastsShown(), std::vector<std::string>{"正在抽奖，请稍后"});
  Pass(5.1);
  Tap("btnStartAndCheck");
  Step();
  EXPECT_EQ(test::ToastsShown(), std::vector<std::string>{"正在抽奖，请稍后"}) << "a draw is not started twice";
  AwaitShuffle();
  const auto cards = Cards();
  Tap(*cards[4]);
  Tap(*cards[1]);
  // The prize is written on the picked card as it turns up, which does not grow again.
  Await("the prize on the card", [&] {
    return cards[4]->Child("txtCount").Require<ui::Label>().Text() == Format("x{0}", Hall().GetBonusItem().ItemCount);
  });
  EXPECT_FLOAT_EQ(cards[4]->LocalScale().x, 1);
  AwaitScreen(enum_ui_type::AwardUI);
  Screenshot("FishFreeDrawUI_prize");
  EXPECT_EQ(Server().Received<kxproto::CLFRBonusWheelReq>().size(), 1u);
  const ItemInfo prize = Hall().GetBonusItem();
  EXPECT_EQ(cards[4]->Child("txtCount").Require<ui::Label>().Text(), Format("x{0}", prize.ItemCount));
  EXPECT_EQ(Hall().BonusPoolGold(), 0);

  Pass(1);
  Tap("AwardUI/btnRelease");
  Await("the draw to close", [&] { return !IsOpen(enum_ui_type::FishFreeDrawUI); });
  EXPECT_EQ(Server().Received<kxproto::CLFRBonusWheelReq>().size(), 1u);
  EXPECT_EQ(Player().currency, Server().Player().gold);
  EXPECT_EQ(Player().diamond, Server().Player().diamonds);
  test::ExpectSeatFiresAndSettles(*this);
  // Gold and diamonds are the profile's balances, compared above; any other prize is an item.
  const ItemKey key{prize.ItemID, prize.ItemSubID};
  if (key == kGoldItem || key == kDiamondItem) return;
  Await("the prize in hand", [&] {
    return Player().ItemCount({prize.ItemID, prize.ItemSubID}) ==
           Server().Player().Count({prize.ItemID, prize.ItemSubID});
  });
}

// A refused draw keeps the screen drawing: every further card asks nothing, and the player leaves by closing it.
TEST_F(BonusDrawFlow, ARefusedDrawSendsNoSecondRequestAndClosesWithoutAPrize) {
  StartShuffledDraw();
  Server().Refuse<kxproto::CLFRBonusWheelReq>(1);
  const auto cards = Cards();
  Tap(*cards[0]);
  Await("the refusal", [&] { return Server().Received<kxproto::CLFRBonusWheelReq>().size() == 1; });
  Pass(6);
  Tap(*cards[2]);
  Step();
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "已抽奖");
  Pass(1);
  EXPECT_EQ(Server().Received<kxproto::CLFRBonusWheelReq>().size(), 1u);
  EXPECT_TRUE(Draw().IsDrawing());
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  EXPECT_EQ(Hall().BonusPoolGold(), 60'000) << "the pool is kept";

  Tap("FishFreeDrawUI/btnRelease");
  Await("the draw to close", [&] { return !IsOpen(enum_ui_type::FishFreeDrawUI); });
  EXPECT_EQ(Server().Received<kxproto::CLFRBonusWheelReq>().size(), 1u);
}

// Each page shows its level's six prizes in the order of the table, growing in on a grid of three columns and two
// rows; a page left before its cards are all filled leaves none of its prizes behind.
TEST_F(BonusDrawFlow, EachPageShowsItsOwnPrizesOnItsGrid) {
  OpenDraw(60'000, 5);
  AwaitCardsGrown();
  EXPECT_EQ(CardTexts(), PrizesOf(2));
  EXPECT_EQ(Find("rectItemParent").ChildCount(), 6) << "no card beyond the prizes";
  const std::vector<Vec2> grid = {{-230, 145}, {0, 145}, {230, 145}, {-230, -145}, {0, -145}, {230, -145}};
  const auto cards = Cards();
  for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(Vec2(cards[i]->LocalPosition()), grid[i]) << "card " << i;

  for (const int32_t page : {0, 5, 3}) {
    Tap(Format("togCut{0}", page));
    Step();
    EXPECT_LT(Cards().front()->LocalScale().x, 1) << "the first card grows in on page " << page;
    EXPECT_GE(Cards().front()->LocalScale().x, 0) << "from nothing, on page " << page;
    AwaitCardsGrown();
    EXPECT_EQ(CardTexts(), PrizesOf(page)) << "page " << page;
  }
  Tap("togCut0");
  Step();
  Tap("togCut4");
  AwaitCardsGrown();
  Pass(0.5);
  EXPECT_EQ(CardTexts(), PrizesOf(4)) << "the page left half filled";
}

// The pool growing while the screen is open redraws its header on the page shown, and the page of the level reached
// starts the draw; a page above it leads to the fish handbook instead, and asks nothing.
TEST_F(BonusDrawFlow, ThePoolGrowingWhileOpenRedrawsTheHeaderAndAHigherPageLeadsToTheHandbook) {
  OpenDraw(60'000, 5);
  Server().Get<sandbox::BonusPoolFeature>().Set(Server().Player(), 250'000, 5);
  Await("the pool", [&] { return Text("txtPoolGoldCount") == "250000"; });
  EXPECT_EQ(Draw().PoolLevel(), 4);
  EXPECT_EQ(Draw().CurPage(), 2);
  EXPECT_TRUE(Shown("imgHighLevel"));
  Tap("togCut3");
  Step();
  EXPECT_EQ(Text("txtStartAndCheck"), "抽奖");
  EXPECT_EQ(Text("txtSliderCount"), "250000/600000");
  Tap("togCut4");
  Step();
  EXPECT_EQ(Text("txtStartAndCheck"), "查看奖金鱼");
  Pass(0.5);
  Tap("btnStartAndCheck");
  AwaitScreen(enum_ui_type::FishHandBookUI);
  Await("the draw to close", [&] { return !IsOpen(enum_ui_type::FishFreeDrawUI); });
  EXPECT_TRUE(Server().Received<kxproto::CLFRBonusWheelReq>().empty());
}

// The card picked turns up what the server gives, whatever the page showed on it.
TEST_F(BonusDrawFlow, ThePickedCardTurnsUpWhatTheServerGives) {
  StartShuffledDraw();
  Server().Answer<kxproto::CLFRBonusWheelReq>({.item = {.item_id = 0, .item_sub_id = 1, .item_count = 4'321}});
  const Ref<Node> card = Cards()[3];
  Tap(*card);
  AwaitScreen(enum_ui_type::AwardUI);
  EXPECT_EQ(card->Child("txtCount").Require<ui::Label>().Text(), "x4321");
  EXPECT_EQ(card->Child("txtName").Require<ui::Label>().Text(), ItemName(kDiamondItem));
}

// A card through a draw: face up with its prize's picture, face down for the shuffle, which takes it to the middle
// of the grid and back three times in 1.8 s, and face up again when picked, its glow pulsing on and on.
TEST_F(BonusDrawFlow, ACardTurnsDownShufflesThroughTheMiddleAndTurnsUpGlowing) {
  OpenDraw(60'000, 5);
  AwaitCardsGrown();
  std::vector<std::string> icons;
  for (const Ref<Node>& shown : Cards()) icons.push_back(shown->Child("imgIcon").Require<ui::Image>().Picture());
  EXPECT_EQ(icons, IconsOf(2));
  const Ref<Node> card = Cards()[0];
  const Node& face = card->Child("rectCardFace");
  const Node& back = card->Child("rectCardBack");
  const Vec3 edge_on(0, 90, 0);
  ExpectTurned(face, Vec3(0), "before the draw");
  ExpectTurned(back, edge_on, "before the draw");

  const Vec2 rest(card->LocalPosition());
  Tap("btnStartAndCheck");
  // Two turns of 0.3 s, then six legs of 0.3 s.
  float nearest = std::numeric_limits<float>::max();
  float shuffled_at = -1;
  for (int frame = 1; frame <= 180; ++frame) {
    Step();
    nearest = std::min(nearest, glm::length(Vec2(card->LocalPosition())));
    if (shuffled_at < 0 && card->Require<FishFreeDrawItem>().IsShuffled())
      shuffled_at = static_cast<float>(frame) * kFrame;
  }
  EXPECT_NEAR(shuffled_at, 2.4f, 0.05f);
  EXPECT_LT(nearest, 0.5f) << "the shuffle reaches the middle";
  EXPECT_EQ(Vec2(card->LocalPosition()), rest);
  ExpectTurned(face, edge_on, "face down");
  ExpectTurned(back, Vec3(0), "face down");

  Tap(*card);
  const Node& glow = card->Child("rectCardFace").Child("imgAwardAni");
  Await("the glow", [&] { return glow.ActiveSelf(); });
  ExpectTurned(face, Vec3(0), "picked");
  ExpectTurned(back, edge_on, "picked");
  // It fades to 0.4 and shrinks from 1.05 in 0.5 s, and back again, over and over.
  float faintest = 1;
  float brightest_again = 0;
  float largest_again = 0;
  for (int frame = 1; frame <= 72; ++frame) {
    Step();
    if (frame <= 33) faintest = std::min(faintest, glow.Alpha());
    if (frame >= 48) {
      brightest_again = std::max(brightest_again, glow.Alpha());
      largest_again = std::max(largest_again, glow.LocalScale().x);
    }
  }
  EXPECT_LT(faintest, 0.45f);
  EXPECT_GT(brightest_again, 0.9f);
  EXPECT_GT(largest_again, 1.04f);
}

// The prize of a draw whose screen was closed before the reply reaches the next screen, which was not asked: it
// turns up no card and stays open.
TEST_F(BonusDrawFlow, AReplyToAClosedScreensDrawLeavesTheNextOneAlone) {
  StartShuffledDraw();
  Server().Hold<kxproto::CLFRBonusWheelReq>();
  Tap(*Cards()[0]);
  Await("the request", [&] { return Server().Received<kxproto::CLFRBonusWheelReq>().size() == 1; });
  Tap("FishFreeDrawUI/btnRelease");
  Await("the draw to close", [&] { return !IsOpen(enum_ui_type::FishFreeDrawUI); });
  Pass(1);
  TapFreeDraw();
  Server().Release<kxproto::CLFRBonusWheelReq>();
  Await("the prize", [&] { return Hall().BonusPoolGold() == 0; });
  Pass(1);
  EXPECT_TRUE(IsOpen(enum_ui_type::FishFreeDrawUI));
  EXPECT_FALSE(IsOpen(enum_ui_type::AwardUI));
  EXPECT_FALSE(Draw().IsDrawing());
}

TEST_F(BonusDrawFlow, TooFewBonusFishShowTheCatchesStillWanted) {
  OpenDraw(0, 3);
  EXPECT_EQ(Draw().PoolLevel(), 0);
  EXPECT_EQ(Draw().CurPage(), 0);
  EXPECT_EQ(Text("txtPoolType"), "赏金鱼");
  EXPECT_EQ(Text("txtSliderCount"), "3/5");
  EXPECT_EQ(Text("txtStartAndCheck"), "查看奖金鱼");
  EXPECT_FALSE(Find("selectFishHint").Require<ui::Button>().Interactable());
}

TEST(BonusDrawBar, FollowsTheLevelReachedAndTheLastLevelIsFull) {
  bonus_draw::Levels levels;
  for (const auto& [id, need] : std::vector<std::pair<int32_t, int64_t>>{{1, 100}, {2, 1'000}, {3, 5'000}})
    levels.push_back(std::make_shared<TFishBonusLevel>(TFishBonusLevel{id, need, Format("L{0}", id)}));
  EXPECT_EQ(bonus_draw::LevelReached(levels, 99), 0);
  EXPECT_EQ(bonus_draw::LevelReached(levels, 1'000), 2);
  const bonus_draw::Pool top{.gold = 9'000, .fish = 5, .fish_needed = 5};
  const bonus_draw::Bar full = bonus_draw::BarOf(levels, top, 3);
  EXPECT_EQ(full.progress, full.total);
  EXPECT_FLOAT_EQ(full.Fill(), 1);
  EXPECT_EQ(bonus_draw::BarOf(levels, {.gold = 2'000, .fish = 5, .fish_needed = 5}, 2).title, "L3");
  EXPECT_FLOAT_EQ(bonus_draw::BarOf({}, {.fish = 0, .fish_needed = 0}, 1).Fill(), 0);
}

}  // namespace
}  // namespace coral
