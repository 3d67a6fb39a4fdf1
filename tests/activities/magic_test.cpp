// The magic trade: warheads in at a chosen factor, and the magic held back out at the holding's factor, each ending
// with the client's balances equal to the server's. Counts that are no counts send nothing.
#include "activities/magic_ui.h"
#include "engine/widgets/input_field.h"
#include "framework/core/ui_types/magic_ui.h"
#include "net/protocol/platform/trades.h"
#include "tests/activities/activity_flow.h"

namespace coral {
namespace {

class Magic : public test::ActivityFlow {
 protected:
  static constexpr ItemKey kBronze{1, 6};
  static constexpr const char* kCount = "WarheadSelection/InputField";

  Node& At(std::string_view path) { return In("MagicUI", path); }
  std::string TextAt(std::string_view path) { return Text(At(path).Path()); }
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
  EXPECT_FALSE(At("ButtonRateSwitch").ActiveInHierarchy());
  EXPECT_TRUE(At("CurRateTips").ActiveInHierarchy());
  ExpectBalancesMatch();

  Tap(At("ToggleGroup/togOut"));
  Pass(0.5);
  EXPECT_EQ(TextAt(kCount), "3");
  Screenshot("MagicUI_out");
  Type(At(kCount).Path(), "9");
  EXPECT_EQ(TextAt(kCount), "3");
  Tap(At("BtnTransform"));
  Await("the magic to go", [&] { return Player().magic_value == 0; });
  Pass(0.5);
  EXPECT_EQ(Server().Player().magic, 0);
  EXPECT_EQ(Held(kBronze), 20);
  EXPECT_EQ(TextAt(kCount), "0");
  EXPECT_TRUE(At("Arrow_Left").ActiveInHierarchy());
  ExpectBalancesMatch();
}

TEST_F(Magic, TheArrowsWrapAndACountThatIsNoneSendsNothing) {
  ToMagic();
  Tap(At("Arrow_Left"));
  Pass(0.6);
  EXPECT_EQ(TextAt("WarheadSelection/Name"), "紫金弹头");
  EXPECT_EQ(TextAt("TextCurRate"), "1250000");
  Tap(At("Arrow_Right"));
  Pass(0.6);
  EXPECT_EQ(TextAt("WarheadSelection/Name"), "青铜弹头");
  for (const char* count : {"", "0"}) {
    // As a player would leave it after clearing it.
    At(kCount).Require<ui::InputField>().SetText(count);
    EXPECT_EQ(TextAt(kCount), count);
    Tap(At("BtnTransform"));
    Pass(0.6);
  }
  EXPECT_TRUE(Server().Received<kxproto::CLPFMagicTradeInReq>().empty());
}

}  // namespace
}  // namespace coral
