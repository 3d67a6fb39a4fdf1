// The bonus-pool draw in a normal room: the pages of the levels, the bar of each, and one whole draw whose prize the
// server decides, with one request however many cards are tapped, also when the server refuses it.
#include "account/game_player.h"
#include "framework/core/module_manager.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/loading_ui.h"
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
    if (Find("btnFreeDraw").LocalScale().x < 0.5f) {
      Tap("btnChouHuaFei");
      Pass(1);
    }
    Tap("btnFreeDraw");
    AwaitScreen(enum_ui_type::FishFreeDrawUI);
  }

  static FishingMainModule& Hall() { return *ModuleManager::Instance().Get<FishingMainModule>(); }
  static FishFreeDrawUI& Draw() { return *UI().FindUI<FishFreeDrawUI>(); }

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
  Await("the shuffle", [&] {
    const auto cards = Cards();
    return std::ranges::all_of(cards,
                               [](const Ref<Node>& card) { return card->Require<FishFreeDrawItem>().IsShuffled(); });
  });
  Pass(0.6);
  const auto cards = Cards();
  Tap(*cards[4]);
  Tap(*cards[1]);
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
  OpenDraw(60'000, 5);
  Await("the cards", [&] { return Cards().size() == 6; });
  Pass(0.5);
  Tap("btnStartAndCheck");
  Await("the shuffle", [&] {
    const auto cards = Cards();
    return std::ranges::all_of(cards,
                               [](const Ref<Node>& card) { return card->Require<FishFreeDrawItem>().IsShuffled(); });
  });
  Pass(0.6);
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
