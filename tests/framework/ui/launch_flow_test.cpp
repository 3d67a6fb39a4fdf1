// The launch of the real client against the sandbox, up to the login screen, and the back key there.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {
namespace {

using Launching = FlowTest;

TEST_F(Launching, ReachesTheLoginScreenAndTheBackKeyThereAsksToQuit) {
  Launch();
  AwaitScreen(EnumUIType::LoginUI, 60);
  EXPECT_NE(Modules().Get<CommonModule>(), nullptr);
  EXPECT_FALSE(Sys().HotUpdateUrl.empty());
  EXPECT_FALSE(UI().FindUIByUIType(EnumUIType::HotUpdateUI));

  PressBack();
  AwaitScreen(EnumUIType::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), SysDefines::QuitGame);
  Tap("MessageBoxUI/btnRelease");
  EXPECT_FALSE(Engine::Get().QuitRequested());
  EXPECT_TRUE(UI().FindUIByUIType(EnumUIType::LoginUI));

  Toast("连接服务器失败，请稍后再试！");
  Step();
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "连接服务器失败，请稍后再试！");
  Pass(0.5);  // the toast's way in
  Screenshot("framework_flow_toast_on_login");
}

}  // namespace
}  // namespace coral::test
