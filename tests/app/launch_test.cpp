// The launch, as the player sees it from a first start.
#include <algorithm>

#include "base/format.h"
#include "content/assets/res_manager.h"
#include "engine/widgets/slider.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/ui/ui_path_defines.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

class Launching : public test::FlowTest {};

TEST_F(Launching, TheFirstStartUpdatesTheHallAndOpensTheLoginScreen) {
  Launch();
  AwaitScreen(enum_ui_type::HotUpdateUI);
  AwaitScreen(enum_ui_type::LoginUI);
}

// While the archives come, the bar stands in the spinner's place and fills to the full; once the update is done the
// spinner turns for a second, and the screen gives way to the login with the first screens and the heads loaded.
TEST_F(Launching, TheUpdateShowsItsBarThenItsSpinnerForASecondAndLoadsWhatTheLoginNeeds) {
  Launch();
  AwaitScreen(enum_ui_type::HotUpdateUI);
  double elapsed = 0;
  double spun = -1;
  bool filling = false;
  float most = 0;
  while (!IsOpen(enum_ui_type::LoginUI)) {
    ASSERT_LT(elapsed, 60);
    Step();
    elapsed += kFrame;
    if (!IsOpen(enum_ui_type::HotUpdateUI) || !Shown("HotUpdateUI/slider")) continue;
    const float value = Find("HotUpdateUI/slider").Require<ui::Slider>().GetValue();
    EXPECT_LE(value, 100);
    most = std::max(most, value);
    const bool spinning = Shown("HotUpdateUI/LoadingIcon");
    if (spun < 0 && spinning) spun = elapsed;
    if (spun < 0) filling = true;
  }
  EXPECT_TRUE(filling) << "the bar was never shown without the spinner";
  EXPECT_FLOAT_EQ(most, 100);
  ASSERT_GE(spun, 0);
  EXPECT_NEAR(elapsed - spun, 1.0, 0.1);
  EXPECT_FALSE(IsOpen(enum_ui_type::HotUpdateUI));
  for (const UIType type : SysDefines::kPreloadUIArray) {
    EXPECT_TRUE(Resources().HasCache<Template>(ui_path_defines::GetPrefabPathByType(type))) << NameOf(type);
  }
  for (int head = 0; head < 12; ++head) {
    EXPECT_TRUE(Resources().HasCache<Picture>(Format("{0}head_{1:D2}", SysDefines::kUihead, head))) << head;
  }
}

}  // namespace
}  // namespace coral
