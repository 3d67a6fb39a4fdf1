// Warhead composition, reached from the backpack by real taps: composing floors the count to the rate, splitting
// gives the rate for each, and each ends with the client's warheads equal to the server's.
#include <string>

#include "activities/warhead_compose_ui.h"
#include "content/tables/item_table.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "framework/core/ui_types/knapsack_ui.h"
#include "framework/core/ui_types/warhead_compose_ui.h"
#include "net/protocol/platform/trades.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Compose : public test::ActivityFlow {
 protected:
  static constexpr ItemKey kBronze{1, 6};
  static constexpr ItemKey kSilver{1, 7};

  Node& At(std::string_view path) { return In("WarheadComposeUI", path); }
  std::string TextAt(std::string_view path) { return Text(At(path).Path()); }
  std::string PictureAt(std::string_view path) { return At(path).Require<ui::Image>().Picture(); }
  static std::string IconOf(ItemKey item) { return ItemIconPath(ItemRow(item)->Icon); }

  void ToCompose() {
    ToScreen("btnGoods", enum_ui_type::KnapsackUI);
    for (const Ref<Node>& cell : Find("KnapsackUI/scrollView/Content").Children()) {
      if (cell->Child("imgItem").Require<ui::Image>().Picture() != IconOf(kBronze)) continue;
      Tap(*cell);
      Pass(0.5);
      Tap("KnapsackUI/btnFit");
      AwaitScreen(enum_ui_type::WarheadComposeUI);
      return;
    }
    FAIL() << "no bronze warhead in the backpack";
  }
};

TEST_F(Compose, ComposingSendsAWholeNumberOfTheRate) {
  ToCompose();
  EXPECT_EQ(TextAt("TextFactor"), "5 : 1");
  EXPECT_EQ(TextAt("TextCurWarheadContain"), "20");
  EXPECT_EQ(PictureAt("ImgCompose"), IconOf(kBronze));
  EXPECT_EQ(PictureAt("ImgDecompose"), IconOf(kSilver));
  Type(At("InputCompose").Path(), "99");
  EXPECT_EQ(TextAt("InputCompose"), "20");
  Type(At("InputCompose").Path(), "13");
  EXPECT_EQ(TextAt("TextDecompose"), "2");
  Screenshot("WarheadComposeUI_compose");
  Tap(At("btnEnsure"));
  EXPECT_EQ(TakeReward(), "2");
  const auto sent = Server().Received<kxproto::CLPFWarheadExchangeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_sub_id, 6);
  EXPECT_EQ(sent[0].item_count, 10);
  EXPECT_EQ(sent[0].action, 1);
  EXPECT_EQ(Held(kBronze), 10);
  EXPECT_EQ(Held(kSilver), 22);
  EXPECT_EQ(TextAt("InputCompose"), "");
  EXPECT_EQ(TextAt("TextCurWarheadContain"), "10");
  ExpectBalancesMatch();

  // The backpack beneath shows the bronze warheads left, as its grid does.
  Tap(At("btnRelease"));
  Await("the composition to close", [&] { return !IsOpen(enum_ui_type::WarheadComposeUI); });
  Pass(kClickLockSeconds);
  EXPECT_EQ(Text(In("KnapsackUI", "Amount").Path()), "拥有:10个");
  Node* bronze = nullptr;
  for (const Ref<Node>& cell : Find("KnapsackUI/scrollView/Content").Children()) {
    if (cell->Child("imgItem").Require<ui::Image>().Picture() == IconOf(kBronze)) bronze = cell.Get();
  }
  ASSERT_NE(bronze, nullptr);
  EXPECT_EQ(bronze->Child("txtCount").Require<ui::Label>().Text(), "<color=#FFEF82>10</color>");
  EXPECT_TRUE(bronze->Require<ui::Toggle>().IsOn());
  Screenshot("KnapsackUI_composed");
}

TEST_F(Compose, SplittingGivesTheRateForEachAndThePairsWrap) {
  ToCompose();
  // Down from the first pair is the last; the other column's arrows do nothing on this page.
  Tap(At("BtnComposeDown"));
  EXPECT_EQ(PictureAt("ImgCompose"), IconOf({1, 8}));
  Tap(At("BtnDecomposeUp"));
  EXPECT_EQ(PictureAt("ImgCompose"), IconOf({1, 8}));
  Tap(At("BtnComposeUp"));
  EXPECT_EQ(PictureAt("ImgCompose"), IconOf(kBronze));

  Tap(At("ToggleGroup/togDecompose"));
  Pass(0.5);
  EXPECT_EQ(PictureAt("ImgCurWarheadContain"), IconOf(kSilver));
  Type(At("InputDecompose").Path(), "2");
  EXPECT_EQ(TextAt("TextCompose"), "10");
  Screenshot("WarheadComposeUI_split");
  Tap(At("btnEnsure"));
  EXPECT_EQ(TakeReward(), "10");
  const auto sent = Server().Received<kxproto::CLPFWarheadExchangeReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].item_sub_id, 7);
  EXPECT_EQ(sent[0].item_count, 2);
  EXPECT_EQ(sent[0].action, 2);
  EXPECT_EQ(Held(kSilver), 18);
  EXPECT_EQ(Held(kBronze), 30);
  EXPECT_EQ(TextAt("InputDecompose"), "");
  ExpectBalancesMatch();
}

// Each page steps through its own three pairs, shows the warheads of the pair it stands on and how many are held,
// types in its own field and shows the other's figure at 0; a page opened anew starts on its first pair.
TEST_F(Compose, EachPageStepsThroughItsOwnPairs) {
  // Each warhead held a count of its own, so that a count shown for the wrong one shows.
  for (const int sub_id : {7, 8, 9}) Server().GetRoster().Newcomer().items[{1, sub_id}] = sub_id;
  ToCompose();
  const auto expect_pair = [&](bool composing, int pair) {
    SCOPED_TRACE(testing::Message() << (composing ? "compose " : "split ") << pair);
    const ItemKey lower{1, 6 + pair};
    const ItemKey upper{1, 7 + pair};
    EXPECT_EQ(PictureAt("ImgCompose"), IconOf(lower));
    EXPECT_EQ(PictureAt("ImgDecompose"), IconOf(upper));
    EXPECT_EQ(PictureAt("ImgCurWarheadContain"), IconOf(composing ? lower : upper));
    EXPECT_EQ(TextAt("TextCurWarheadContain"), std::to_string(Held(composing ? lower : upper)));
    EXPECT_EQ(At("InputCompose").ActiveSelf(), composing);
    EXPECT_EQ(At("TextCompose").ActiveSelf(), !composing);
    EXPECT_EQ(At("InputDecompose").ActiveSelf(), !composing);
    EXPECT_EQ(At("TextDecompose").ActiveSelf(), composing);
    EXPECT_EQ(TextAt(composing ? "TextDecompose" : "TextCompose"), "0");
  };
  for (const int pair : {0, 1, 2}) {
    expect_pair(true, pair);
    Type(At("InputCompose").Path(), "10");
    Tap(At("BtnComposeUp"));
  }
  expect_pair(true, 0);
  Tap(At("BtnComposeDown"));
  expect_pair(true, 2);

  Tap(At("ToggleGroup/togDecompose"));
  Pass(0.5);
  expect_pair(false, 0);
  for (const int pair : {2, 1, 0}) {
    Tap(At("BtnDecomposeDown"));
    expect_pair(false, pair);
  }
  Tap(At("BtnDecomposeUp"));
  expect_pair(false, 1);
  // More than held is cut to what is held.
  Type(At("InputDecompose").Path(), "99");
  EXPECT_EQ(TextAt("InputDecompose"), std::to_string(Held({1, 8})));
}

// A count of none still goes to the server, which says why it refuses it; an empty field sends nothing.
TEST_F(Compose, ACountOfNoneGoesOutAndAnEmptyFieldDoesNot) {
  ToCompose();
  for (const bool composing : {true, false}) {
    SCOPED_TRACE(composing);
    if (!composing) {
      Tap(At("ToggleGroup/togDecompose"));
      Pass(0.5);
    }
    const char* field = composing ? "InputCompose" : "InputDecompose";
    const size_t before = Server().Received<kxproto::CLPFWarheadExchangeReq>().size();
    At(field).Require<ui::InputField>().SetText("");
    Tap(At("btnEnsure"));
    Pass(1);
    EXPECT_EQ(Server().Received<kxproto::CLPFWarheadExchangeReq>().size(), before);
    Type(At(field).Path(), "0");
    Tap(At("btnEnsure"));
    Await("the count of none",
          [&] { return Server().Received<kxproto::CLPFWarheadExchangeReq>().size() == before + 1; });
    EXPECT_EQ(Server().Received<kxproto::CLPFWarheadExchangeReq>().back().item_count, 0);
    Pass(1);
  }
  ExpectBalancesMatch();
}

}  // namespace
}  // namespace coral
