// The launch of the real client against the sandbox, up to the login screen, and the back key there.
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/engine.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/vorn_helper.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {
namespace {

using Launching = FlowTest;

TEST_F(Launching, ReachesTheLoginScreenAndTheBackKeyThereAsksToQuit) {
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  EXPECT_NE(Modules().Get<CommonModule>(), nullptr);
  EXPECT_FALSE(Sys().hot_update_url.empty());
  EXPECT_FALSE(UI().FindUIByUIType(enum_ui_type::HotUpdateUI));

  PressBack();
  AwaitScreen(enum_ui_type::MessageBoxUI);
  EXPECT_EQ(Text("MessageBoxUI/txtContent"), SysDefines::kQuitGame);
  Tap("MessageBoxUI/btnRelease");
  EXPECT_FALSE(Engine::Get().QuitRequested());
  EXPECT_TRUE(UI().FindUIByUIType(enum_ui_type::LoginUI));

  Toast("连接服务器失败，请稍后再试！");
  Step();
  EXPECT_EQ(Text("popupTipsUI(Clone)/TipsFont"), "连接服务器失败，请稍后再试！");
  Pass(0.5);  // the toast's way in
  Screenshot("framework_flow_toast_on_login");
}

// The screen size that the bootstrap records is the canvas's, which has the window's shape, and it follows the window
// at once when that changes; the room's screen fractions and its on-screen test follow it.
TEST_F(Launching, RecordsTheCanvasOfTheWindowsShapeAsTheScreenAndFollowsItsChanges) {
  struct Shape {
    int width;
    int height;
    Vec2 canvas;
  };
  const Shape shapes[] = {{1024, 768, {1440, 1080}}, {2520, 1080, {2520, 1080}}, {1280, 720, {1920, 1080}}};
  ResizeWindow(shapes[0].width, shapes[0].height);
  Launch();
  AwaitScreen(enum_ui_type::LoginUI, 60);
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(Format("{0}x{1}", shape.width, shape.height));
    ResizeWindow(shape.width, shape.height);
    EXPECT_EQ(Vec2(Sys().screent_width, Sys().screent_height), shape.canvas);
    EXPECT_EQ(Sys().screen_rect, (Rect{0, 0, shape.canvas.x, shape.canvas.y}));
    EXPECT_EQ(Controller().GetNode().Size(), shape.canvas);
    // The top right corner of the screen, in the room's local units, and points just inside and outside it.
    const Vec3 corner = vorn_helper::ConvertToVector3(1, 1, 0.5f);
    EXPECT_FLOAT_EQ(corner.x, shape.canvas.x / 200);
    EXPECT_FLOAT_EQ(corner.y, shape.canvas.y / 200);
    EXPECT_TRUE(vorn_helper::CheckOutOfScreen({shape.canvas.x - 1, shape.canvas.y - 1}));
    EXPECT_FALSE(vorn_helper::CheckOutOfScreen({shape.canvas.x + 1, 10}));
    Screenshot(Format("framework_flow_login_{0}x{1}", shape.width, shape.height));
  }
}

}  // namespace
}  // namespace coral::test
