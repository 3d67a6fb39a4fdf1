// Opening, stacking and closing screens, and the back key, by real taps and keys.
#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/ui_manager.h"
#include "tests/framework/ui/ui_test.h"

namespace coral::test {
namespace {

namespace T = enum_ui_type;
using Screens = UITest;

ProbeUI& Probe() { return *UI().GetUI<ProbeUI>(T::FirstChargeUI); }

TEST_F(Screens, LiveTheirHooksInOrderAndCloseByTheirButton) {
  Launched();
  UI().OpenUI(T::FirstChargeUI, {"first"});
  EXPECT_EQ(Probe().calls, (std::vector<std::string>{"OnAwake", "SetUI first"})) << "both inside the opening call";
  UI().OpenUI(T::FirstChargeUI, {"second"});
  AwaitScreen(T::FirstChargeUI);
  Step();
  EXPECT_EQ(Probe().calls, (std::vector<std::string>{"OnAwake", "SetUI first", "OnStart", "OnLoadData", "OnUpdate"}))
      << "a second open of an open type changes nothing";

  using Changes = std::vector<std::pair<EnumObjectState, EnumObjectState>>;
  const auto changes = std::make_shared<Changes>();
  Probe().state_changed.Connect(
      Probe(), [changes](Object&, EnumObjectState now, EnumObjectState before) { changes->emplace_back(now, before); });
  Node& screen = UI().GetUIObject(T::FirstChargeUI);
  Tap("FirstChargeUI/btnRelease");
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI)) << "closed at once";
  EXPECT_TRUE(Ref<Node>(screen)) << "while it grows back for its animation";
  AwaitGone(T::FirstChargeUI);
  EXPECT_EQ(*changes, (Changes{{EnumObjectState::Closing, EnumObjectState::Ready},
                               {EnumObjectState::None, EnumObjectState::Closing}}));
}

TEST_F(Screens, EachButtonNamedForReleaseClosesTheScreen) {
  Launched();
  // The corner cross and the screen's own cancel button.
  for (const bool cross : {true, false}) {
    UI().OpenUI(T::FirstChargeUI);
    AwaitScreen(T::FirstChargeUI);
    Node& screen = UI().GetUIObject(T::FirstChargeUI);
    Ref<Node> button = screen.Find("Buttons/btnRelease");
    for (const Ref<Node>& child : screen.Children()) {
      if (cross && child->Name() == "btnRelease") button = child;
    }
    ASSERT_TRUE(button);
    Tap(*button);
    EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI)) << (cross ? "the cross" : "the cancel button");
    AwaitGone(T::FirstChargeUI);
    Pass(1);
  }
}

// Mend: a screen closed before its first frame used to stay on display.
TEST_F(Screens, ClosedBeforeItsFirstFrameItIsGoneWithoutItsStartOrData) {
  UI().OpenUI(T::FirstChargeUI);
  const Ref<Node> screen = UI().GetUIObject(T::FirstChargeUI);
  const Ref<ProbeUI> probe = screen->Get<ProbeUI>();
  UI().CloseUI(T::FirstChargeUI);
  EXPECT_EQ(probe->calls.back(), "OnRelease");
  Step();
  EXPECT_FALSE(screen) << "no closing animation for what was never seen";
}

// Mend: a screen that closed itself in SetUI stayed in the table.
TEST_F(Screens, AScreenThatClosesItselfWhileOpeningIsNotEntered) {
  UI().OpenUI(T::FirstChargeUI, {"close"});
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_EQ(UI().GetCurrentUI(), T::HotUpdateUI);
  UI().OpenUI(T::FirstChargeUI, {"stay"});
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI)) << "the type is free to open again";
}

// Mend: closing a type that is not open threw; a screen's own close could close a newer one of its type.
TEST_F(Screens, ClosingWhatIsNotOpenDoesNothingAndAnOldScreenClosesOnlyItself) {
  Launched();
  UI().CloseUI(T::FirstChargeUI);
  EXPECT_THROW(UI().GetUIObject(T::FirstChargeUI), std::logic_error);

  UI().OpenUI(T::FirstChargeUI, {"old"});
  AwaitScreen(T::FirstChargeUI);
  const Ref<ProbeUI> old = UI().GetUI<ProbeUI>(T::FirstChargeUI);
  old->CloseUI();
  UI().OpenUI(T::FirstChargeUI, {"new"});
  old->CloseUI();
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_EQ(Probe().calls.at(1), "SetUI new");
}

// Mend: CloseUIAll cleared the whole table, forgetting screens that the close hooks opened.
TEST_F(Screens, ClosingAllKeepsWhatTheCloseHooksOpened) {
  Launched();
  UI().OpenMessageBoxUI({.content = "一个按钮", .btn_ok = [] { UI().OpenUI(T::FirstChargeUI); }});
  UI().OpenUI(T::NoticeUI, {"公告", "内容", "2024-05-01"});
  UI().CloseUIAll();
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::FirstChargeUI}));
}

// Mend: the current screen was taken from a reused slot, so that the back key acted on the lobby behind a popup.
TEST_F(Screens, TheBackKeyClosesTheNewestScreenThatItMayClose) {
  Launched();
  UI().OpenUI(T::MainUI);
  UI().OpenUI(T::NoticeUI, {"公告", "第一条", "2024-05-01"});
  UI().CloseUI(T::NoticeUI);
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  EXPECT_EQ(UI().GetCurrentUI(), T::FirstChargeUI);

  PressBack();
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_TRUE(UI().FindUIByUIType(T::MainUI));
  EXPECT_EQ(UI().GetCurrentUI(), T::MainUI);
}

TEST_F(Screens, TheBackKeyOnAScreenItMayNotCloseAsksWhatTheSceneAsks) {
  FinishLaunch();
  // The hot-update screen stays: in the login scene the key asks to quit the game.
  PressBack();
  AwaitScreen(T::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), SysDefines::kQuitGame);
  Tap("btnOK");
  EXPECT_TRUE(Engine::Get().QuitRequested());
}

// Mend: on the hot-update screen, before the launch has loaded the modules, the key needed the message-box module.
TEST_F(Screens, TheMessageBoxWorksBeforeTheModulesAreLoaded) {
  ASSERT_FALSE(Modules().Get<MessageBoxModule>());
  PressBack();
  AwaitScreen(T::MessageBoxUI);
  Picture("MessageBoxUI_quit");
  Tap("btnRelease");
  EXPECT_FALSE(UI().FindUIByUIType(T::MessageBoxUI));
  EXPECT_FALSE(Engine::Get().QuitRequested());
}

TEST_F(Screens, TheBackKeyDoesNothingWhileTheLoadingScreenIsUp) {
  FinishLaunch();
  UI().SwitchScreen(T::FirstChargeUI);
  Step();
  ASSERT_TRUE(UI().FindUIByUIType(T::LoadingUI));
  UI().OpenUI(T::NoticeUI, {"公告", "内容", "2024-05-01"});
  PressBack();
  EXPECT_TRUE(UI().FindUIByUIType(T::NoticeUI));
  EXPECT_FALSE(UI().FindUIByUIType(T::MessageBoxUI));
}

TEST_F(Screens, OrderedScreensDrawAboveTheMainCanvasAndTheNewerOfEqualOnTop) {
  Launched();
  Launched();
  UI().OpenUI(T::NoticeUI, {"公告", "内容", "2024-05-01"});
  Common().SetItemData({ItemInfo::Of({0, 2}, 5000)});
  AwaitScreen(T::AwardUI);
  Pass(0.5);
  // The reward popup (18) covers the announcement, which is drawn with the main canvas (10).
  EXPECT_THROW(Tap("NoticeUI/btnRelease"), Stuck);
  Tap("AwardUI/btnRelease");
  AwaitGone(T::AwardUI);
  Tap("NoticeUI/btnRelease");

  // Of two screens of one order the later is on top: a box over the loading screen can be reached.
  UI().SwitchScreen(T::FirstChargeUI);
  UI().OpenMessageBoxUI({.content = "连接中断"});
  AwaitScreen(T::MessageBoxUI);
  EXPECT_TRUE(CanTap(Find("btnOnlyOK")));
}

TEST_F(Screens, ScriptsBindTheirOwnScreensByName) {
  Node& made = Node::Create("luaShop");
  UI().BindLuaUIObject(made, "shop");
  EXPECT_THROW(UI().BindLuaUIObject(Node::Create("again"), "shop"), std::invalid_argument);
  EXPECT_TRUE(made.IsWithin(Controller().UIParent()));
  UI().CloseLuaUIObject("shop");
  EXPECT_THROW(UI().CloseLuaUIObject("nobody"), std::invalid_argument);
}

TEST_F(Screens, AMissingTemplateLeavesTheTypeClosed) {
  // A screen class whose template no archive holds: its type stays closed, free for the next opening.
  ExpectError("UIPrefab/UnpackedProbeUI");
  AllowError("null Resources Load");
  UI().OpenUI(false, {T::FirstChargeUI}, "UnpackedProbeUI", {});
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  UI().OpenUI(T::FirstChargeUI);
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI));
}

}  // namespace
}  // namespace coral::test

namespace coral::test {
namespace {

// A fault of the tree, for the engine: destroying a node deletes its named parts one by one, and the bindings of the
// parts that are left are evaluated against the dead ones, which QML logs as errors. The screens' templates guard
// such bindings meanwhile.
TEST_F(UITest, DestroyingANodeEvaluatesNoBindingAgainstItsDeadParts) {
  Node& made = Make(R"(Item {
      Label { id: heading; objectName: "txtHeading"; text: "标题" }
      Item { objectName: "below"; y: heading.height }
  })");
  made.Destroy();
  Step();
}

}  // namespace
}  // namespace coral::test
