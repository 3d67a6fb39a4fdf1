// The back key in the hall, by real taps: a pop-up over a screen is a layer of its own, and one press takes away one
// layer, the pop-up first and then the screen under it.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/welfare_pig_ui.h"
#include "framework/ui/ui_manager.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral::test {
namespace {

class BackKey : public FlowTest {};

TEST_F(BackKey, ClosesARulesPopUpAloneAndThenTheScreenUnderIt) {
  struct Case {
    const char* lobby_button;
    UIType screen;
    const char* rules_button;
    const char* rules;
    bool pays_on_opening;
  };
  const Case cases[] = {
      {"CoinShowButton", enum_ui_type::RechargeUI, "RechargeUI/IntegralShowButton", "RechargeUI/ExplainUI", false},
      {"btnWelfarePig", enum_ui_type::WelfarePigUI, "WelfarePigUI/ExplainButton", "WelfarePigUI/ExplainUI", true},
  };
  AllowError("PrizeRecordUI");
  EnterLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    Tap(c.lobby_button);
    AwaitScreen(c.screen);
    if (c.pays_on_opening) TakeReward();
    Pass(0.5);
    Tap(c.rules_button);
    Pass(0.5);
    ASSERT_TRUE(Shown(c.rules));
    Screenshot(std::string(NameOf(c.screen)) + "_rules");

    PressBack();
    Pass(0.5);
    EXPECT_FALSE(Shown(c.rules));
    EXPECT_TRUE(IsOpen(c.screen));
    EXPECT_FALSE(IsOpen(enum_ui_type::MessageBoxUI));

    PressBack();
    Await("the screen to close", [&] { return !IsOpen(c.screen); });
    EXPECT_TRUE(IsOpen(enum_ui_type::MainUI));
    Pass(1);
  }
}

}  // namespace
}  // namespace coral::test
