// The magic trade: warheads in at a chosen factor, and the magic held back out at the holding's factor, each ending
// with the client's balances equal to the server's. Counts that are no counts send nothing.
#include <algorithm>
#include <string>

#include "activities/magic_ui.h"
#include "content/tables/item_table.h"
#include "content/tables/shop_tables.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/ui/items/item_views.h"
#include "net/protocol/platform/trades.h"
#include "sandbox/features/items.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Magic : public test::ActivityFlow {
 protected:
  static constexpr ItemKey kBronze{1, 6};
  // The second warhead of the trade's table, with factors of 50,000 to 200,000, and the last.
  static constexpr ItemKey kSilver{1, 7};
  static constexpr ItemKey kPurple{1, 9};
  static constexpr const char* kCount = "WarheadSelection/InputField";

  Node& At(std::string_view path) { return In("MagicUI", path); }
  std::string TextAt(std::string_view path) { return Text(At(path).Path()); }
  std::string Picture(std::string_view path) { return At(path).Require<ui::Image>().Picture(); }
  static std::string IconOf(ItemKey item) { return ItemIconPath(ItemRow(item)->Icon); }
  static const TMagicTradeItems& TradeRow(size_t index) { return *TMagicTradeItemsHelper::Rows().at(index); }
  // Which of the tube's two effects show: the trade in's and the trade out's.
  std::string Tube() {
    return std::string(At("Tube").ChildAt(0).ActiveSelf() ? "1" : "0") +
           (At("Tube").ChildAt(1).ActiveSelf() ? "1" : "0");
  }
  void PickFactor(int index) {
    Tap(At("ButtonRateSwitch"));
    Tap(At("Grid").ChildAt(index));
    Pass(0.6);
  }
  void ToMagic() {
    EnterLobby();
    UI().OpenUI(enum_ui_type::MagicUI);
    AwaitScreen(enum_ui_type::MagicUI);
  }
};

TEST_F(Magic, WarheadsGoInAtAFactorAndComeBackOut) {
  ToMagic();
  EXPECT_EQ(TextAt("WarheadSelection/Name"), "青铜弹头");
  EXPECT_EQ(TextAt(kCount), "1");
  EXPECT_EQ(TextAt("TextCurRate"), "10000");
  EXPECT_EQ(TextAt("MagicSelection/Text"), "10000");
  EXPECT_TRUE(At("Arrow_Left").ActiveInHierarchy());
  EXPECT_FALSE(At("CurRateTips").ActiveInHierarchy());
  EXPECT_EQ(TextAt("TextWarheadContain"), "20");
  EXPECT_EQ(Picture("Ico_Warhead"), IconOf(kBronze));
  EXPECT_EQ(Picture("WarheadSelection/ImageWarhead"), IconOf(kBronze));
  EXPECT_EQ(Tube(), "10");

  // The factors: three entries, the current one marked; a pick hides the list.
  Tap(At("ButtonRateSwitch"));
  Node& list = At("RateContent");
  EXPECT_TRUE(list.ActiveInHierarchy());
  EXPECT_FLOAT_EQ(list.Size().y, 260);
  ASSERT_EQ(At("Grid").ChildCount(), 3);
  EXPECT_TRUE(At("Grid").ChildAt(0).Child("ObjIsOn").ActiveSelf());
  Screenshot("MagicUI_factors");
  Tap(At("Grid").ChildAt(1));
  EXPECT_FALSE(list.ActiveInHierarchy());
  EXPECT_EQ(TextAt("TextCurRate"), "20000");
  EXPECT_EQ(TextAt("MagicSelection/Text"), "20000");
  // The first factor may be picked again.
  Pass(0.6);
  PickFactor(0);
  EXPECT_EQ(TextAt("TextCurRate"), "10000");
  EXPECT_EQ(TextAt("MagicSelection/Text"), "10000");
  PickFactor(1);

  // More than held is cut to what is held.
  Type(At(kCount).Path(), "25");
  EXPECT_EQ(TextAt(kCount), "20");
  Type(At(kCount).Path(), "3");
  EXPECT_EQ(TextAt("MagicSelection/Text"), "60000");
  Tap(At("BtnTransform"));
  AwaitToast("兑换成功");
  Pass(0.5);
  EXPECT_EQ(Server().Player().magic, 60'000);
  EXPECT_EQ(Held(kBronze), 17);
  EXPECT_EQ(TextAt("TextMagicContain"), "60000");
  // The holding fixes the item and the factor.
  EXPECT_FALSE(At("Arrow_Left").ActiveInHierarchy());
  EXPECT_FALSE(At("Arrow_Right").ActiveInHierarchy());
  EXPECT_FALSE(At("ButtonRateSwitch").ActiveInHierarchy());
  EXPECT_TRUE(At("CurRateTips").ActiveInHierarchy());
  ExpectBalancesMatch();

  Tap(At("ToggleGroup/togOut"));
  Pass(3);
  EXPECT_EQ(Tube(), "01");
  EXPECT_EQ(TextAt(kCount), "3");
  Screenshot("MagicUI_out");
  Type(At(kCount).Path(), "9");
  EXPECT_EQ(TextAt(kCount), "3");
  ASSERT_EQ(std::ranges::count(test::ToastsShown(), "兑换成功"), 0);
  Tap(At("BtnTransform"));
  AwaitToast("兑换成功");
  Await("the magic to go", [&] { return Player().magic_value == 0; });
  Pass(0.5);
  EXPECT_EQ(Server().Player().magic, 0);
  EXPECT_EQ(Held(kBronze), 20);
  EXPECT_EQ(TextAt(kCount), "0");
  EXPECT_TRUE(At("Arrow_Left").ActiveInHierarchy());
  // With no magic held nothing can go out.
  Type(At(kCount).Path(), "5");
  EXPECT_EQ(TextAt(kCount), "0");
  ExpectBalancesMatch();
}

TEST_F(Magic, TheArrowsWrapAndACountThatIsNoneSendsNothing) {
  // The last warhead is not held at all.
  Server().GetRoster().Newcomer().items.erase(kPurple);
  ToMagic();
  const TMagicTradeItems& last = TradeRow(TMagicTradeItemsHelper::Rows().size() - 1);
  ASSERT_EQ((ItemKey{last.ItemId, last.ItemSubId}), kPurple);
  Tap(At("Arrow_Left"));
  Pass(0.6);
  EXPECT_EQ(TextAt("WarheadSelection/Name"), "紫金弹头");
  EXPECT_EQ(TextAt("TextCurRate"), "1250000");
  EXPECT_EQ(TextAt(kCount), "0");
  EXPECT_EQ(Picture("Ico_Warhead"), IconOf(kPurple));
  // Its own factors are offered.
  PickFactor(1);
  EXPECT_EQ(TextAt("TextCurRate"), std::to_string(last.SupportFactors.at(1)));
  Tap(At("Arrow_Right"));
  Pass(0.6);
  EXPECT_EQ(TextAt("WarheadSelection/Name"), "青铜弹头");
  for (const char* count : {"", "0"}) {
    // As a player would leave it after clearing it.
    At(kCount).Require<ui::InputField>().SetText(count);
    EXPECT_EQ(TextAt(kCount), count);
    EXPECT_EQ(TextAt("MagicSelection/Text"), "0");
    Tap(At("BtnTransform"));
    Pass(0.6);
  }
  EXPECT_TRUE(Server().Received<kxproto::CLPFMagicTradeInReq>().empty());
  // One warhead is a count.
  Type(At(kCount).Path(), "1");
  Tap(At("BtnTransform"));
  Await("the trade", [&] { return Server().Received<kxproto::CLPFMagicTradeInReq>().size() == 1; });
}

// A holding fixes the warhead and the factor that it went in with, even of a single point of magic.
TEST_F(Magic, AHoldingFixesItsWarheadAndFactor) {
  sandbox::Account& newcomer = Server().GetRoster().Newcomer();
  newcomer.magic = 1;
  newcomer.State<sandbox::ItemsFeature::MagicHolding>() = {.item = kSilver, .factor = 200'000};
  ToMagic();
  EXPECT_EQ(TextAt("WarheadSelection/Name"), ItemName(kSilver));
  EXPECT_EQ(TextAt("TextCurRate"), "200000");
  EXPECT_EQ(TextAt("TextMagicContain"), "1");
  EXPECT_FALSE(At("Arrow_Left").ActiveInHierarchy());
  EXPECT_FALSE(At("Arrow_Right").ActiveInHierarchy());
  EXPECT_TRUE(At("CurRateTips").ActiveInHierarchy());
}

// Warheads and magic that change from elsewhere while the screen is open are shown at once.
TEST_F(Magic, ChangesFromElsewhereAreShown) {
  ToMagic();
  Server().GetLedger().Give(Server().Player(), {ItemInfo::Of(kBronze, 5)});
  Await("the warheads", [&] { return TextAt("TextWarheadContain") == "25"; });
  Server().GetLedger().Add(Server().Player(), sandbox::Resource::Magic, 30'000);
  Await("the magic", [&] { return TextAt("TextMagicContain") == "30000"; });
}

}  // namespace
}  // namespace coral
