// Opening, stacking and closing screens, and the back key, by real taps and keys.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "base/log.h"
#include "content/assets/res_manager.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "framework/core/module_manager.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/agate_main_ui.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/change_gun_ui.h"
#include "framework/core/ui_types/exchange_fill_order_ui.h"
#include "framework/core/ui_types/exchange_prop_details_ui.h"
#include "framework/core/ui_types/exchange_record_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/fish_free_draw_ui.h"
#include "framework/core/ui_types/fish_hand_book_ui.h"
#include "framework/core/ui_types/fishing_common_ui.h"
#include "framework/core/ui_types/fishing_match_room_ui.h"
#include "framework/core/ui_types/fishing_select_ui.h"
#include "framework/core/ui_types/forge_ui.h"
#include "framework/core/ui_types/guild_home_ui.h"
#include "framework/core/ui_types/hot_update_ui.h"
#include "framework/core/ui_types/input_box_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/magic_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/message_leave_fish_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/pay_agent_ui.h"
#include "framework/core/ui_types/pay_qr_code_ui.h"
#include "framework/core/ui_types/pay_ui.h"
#include "framework/core/ui_types/personal_info_ui.h"
#include "framework/core/ui_types/recharge_ui.h"
#include "framework/core/ui_types/setting_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/vip_privilege_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/core/ui_types/world_boss_order_ui.h"
#include "framework/core/ui_types/world_boss_rank_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/message_box_module.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/screen_settings.h"
#include "framework/ui/ui_manager.h"
#include "tests/framework/ui/ui_test.h"

namespace coral::test {
namespace {

namespace T = enum_ui_type;
using Screens = UITest;

ProbeUI& Probe() { return *UI().GetUI<ProbeUI>(T::FirstChargeUI); }

TEST_F(Screens, LiveTheirHooksInOrderAndCloseByTheirButton) {
  Launched();
  ProbeUI::closing_sounds_ = 0;
  UI().OpenUI(T::FirstChargeUI, {"first"});
  EXPECT_EQ(Probe().calls, (std::vector<std::string>{"OnAwake", "OpenAudio", "SetUI first"}))
      << "all inside the opening call";
  EXPECT_EQ(Probe().State(), EnumObjectState::Loading);
  UI().OpenUI(T::FirstChargeUI, {"second"});
  AwaitScreen(T::FirstChargeUI);
  Step();
  EXPECT_EQ(Probe().calls,
            (std::vector<std::string>{"OnAwake", "OpenAudio", "SetUI first", "OnStart", "OnLoadData", "OnUpdate"}))
      << "a second open of an open type changes nothing";

  using Changes = std::vector<std::pair<EnumObjectState, EnumObjectState>>;
  const auto changes = std::make_shared<Changes>();
  Probe().state_changed.Connect(
      Probe(), [changes](Object&, EnumObjectState now, EnumObjectState before) { changes->emplace_back(now, before); });
  Node& screen = UI().GetUIObject(T::FirstChargeUI);
  Tap("FirstChargeUI/btnRelease");
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI)) << "closed at once";
  EXPECT_TRUE(Ref<Node>(screen)) << "while it grows back for its animation";
  EXPECT_EQ(ProbeUI::closing_sounds_, 0) << "its sound is for when it is gone";
  AwaitGone(T::FirstChargeUI);
  EXPECT_EQ(ProbeUI::closing_sounds_, 1);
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
  EXPECT_EQ(Probe().calls.at(2), "SetUI new");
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

TEST_F(Screens, SeveralOpenLastFirstAndClosingAllSparesTheOneNamed) {
  Launched();
  UI().OpenUI(T::LoginUI);
  UI().OpenUI(false, {T::MainUI, T::MessageLeaveFishUI});
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::LoginUI, T::MessageLeaveFishUI, T::MainUI}));
  EXPECT_EQ(UI().GetCurrentUI(), T::MainUI) << "the first named is the newest";
  UI().OpenUI(true, {T::FirstChargeUI, T::MainUI}, {}, {"together"});
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::MainUI, T::FirstChargeUI}))
      << "the others closed first, then a fresh lobby";
  EXPECT_EQ(Probe().calls.at(2), "SetUI together");

  UI().OpenUI(T::LoginUI);
  UI().CloseUIAll(T::FirstChargeUI);
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::FirstChargeUI}));
  UI().OpenUICloseOthers(T::MainUI);
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::MainUI}));
  UI().OpenUI(T::LoginUI);
  UI().CloseUI({T::MainUI, T::LoginUI});
  EXPECT_EQ(OpenTypes(), std::vector<UIType>{});
  EXPECT_EQ(UI().GetCurrentUI(), T::None);
}

TEST_F(Screens, PreloadingLoadsTheTemplatesNamedAndNothingWhenTheListsDiffer) {
  Launched();
  ExpectError("uiTypes Length != componentType Length");
  UI().PreloadUI({T::FirstChargeUI, T::NoticeUI}, {""});
  EXPECT_FALSE(Resources().HasCache<Template>("UIPrefab/FirstChargeUI"));
  UI().PreloadUI({T::FirstChargeUI, T::NoticeUI}, {"", "AwardUI"});
  EXPECT_TRUE(Resources().HasCache<Template>("UIPrefab/FirstChargeUI"));
  EXPECT_TRUE(Resources().HasCache<Template>("UIPrefab/AwardUI")) << "the component's name stands in for the type's";
  EXPECT_FALSE(Resources().HasCache<Template>("UIPrefab/NoticeUI"));
  UI().PreloadUI(UIManager::Types{T::NoticeUI});
  EXPECT_TRUE(Resources().HasCache<Template>("UIPrefab/NoticeUI"));
}

// A screen whose opening throws is neither entered nor left on display.
TEST_F(Screens, AScreenWhoseOpeningThrowsIsForgottenAndDestroyed) {
  Launched();
  EXPECT_THROW(UI().OpenUI(T::FirstChargeUI, {"throw"}), std::runtime_error);
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  Step();
  EXPECT_FALSE(Controller().UIParent().FindDeep("FirstChargeUI(Clone)"));
  UI().OpenUI(T::FirstChargeUI, {"again"});
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI));
}

TEST_F(Screens, AnOrderedScreenStaysAboveOneOpenedAfterIt) {
  Launched();
  Common().SetItemData({ItemInfo::Of({0, 2}, 5000)});
  AwaitScreen(T::AwardUI);
  UI().OpenUI(T::NoticeUI, {"公告", "内容", "2024-05-01"});
  AwaitScreen(T::NoticeUI);
  Pass(0.5);
  EXPECT_THROW(Tap("NoticeUI/btnRelease"), Stuck) << "the reward popup's order is above the main canvas";
}

TEST_F(Screens, AScreenClosedWhileOpeningGrowsBackFromWhereItHadCome) {
  Launched();
  UI().OpenUI(T::FirstChargeUI);
  const Ref<Node> screen = UI().GetUIObject(T::FirstChargeUI);
  Step();
  Pass(0.1);
  const float at_close = screen->LocalScale().x;
  ASSERT_GT(at_close, 1.0f);
  ASSERT_LT(at_close, 1.2f);
  UI().CloseUI(T::FirstChargeUI);
  Pass(0.05);
  ASSERT_TRUE(screen);
  EXPECT_GT(screen->LocalScale().x, at_close) << "it grows back rather than on to its full size";
  Pass(0.1);
  EXPECT_FALSE(screen) << "gone in the time that its opening had taken";
}

TEST_F(Screens, ScriptsBindTheirOwnScreensByName) {
  Launched();
  Node& elsewhere = Make("Item {}");
  Node& made = Node::Create("luaShop", &elsewhere);
  UI().BindLuaUIObject(made, "shop");
  EXPECT_THROW(UI().BindLuaUIObject(Node::Create("again"), "shop"), std::invalid_argument);
  EXPECT_TRUE(made.IsWithin(Controller().UIParent()));
  ASSERT_TRUE(made.Get<LuaBaseUI>());
  EXPECT_EQ(made.Get<LuaBaseUI>()->ui_name, "shop");
  EXPECT_TRUE(made.Get<LuaBaseUI>()->IsOpen());
  Step();
  EXPECT_EQ(made.Get<LuaBaseUI>()->State(), EnumObjectState::Ready) << "opened as any screen";
  const Ref<Node> bag = Node::Create("luaBag");
  UI().BindLuaUIObject(*bag, "bag");

  // Closing one by name closes that one alone.
  const Ref<Node> shop = made;
  UI().CloseLuaUIObject("shop");
  EXPECT_FALSE(shop->Get<LuaBaseUI>()->IsOpen());
  EXPECT_TRUE(bag->Get<LuaBaseUI>()->IsOpen());
  Pass(1);
  EXPECT_FALSE(shop);
  EXPECT_TRUE(bag);
  EXPECT_THROW(UI().CloseLuaUIObject("nobody"), std::invalid_argument);

  // Cleared, they are destroyed at once and their names are free again.
  UI().ClearLuaUIObject();
  Step();
  EXPECT_FALSE(bag);
  UI().BindLuaUIObject(Node::Create("luaBag"), "bag");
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

// The layers a player sees, from the bottom up: the screens of a layer share its order, which the templates and the
// hall's own screens (the phone's binding at 21 and 22, over the profile's 20) stack against. The main canvas's
// screens give no order of their own, so that their templates decide.
TEST(ScreenSettingsTest, StackEachScreenInItsLayerAndKeepTheBackKeyFromTheOnesAPlayerMustNotLeave) {
  const std::vector<std::pair<int, std::vector<UIType>>> layers = {
      {0, {T::FishingCommonUI, T::FishingFreeMatchUI, T::FishingRewardMatchUI, T::FishingSelectUI, T::GuildHomeUI}},
      {1, {T::LoginUI, T::MainUI}},
      {ScreenSettings::kNoOrder, {T::InputBoxUI, T::FirstChargeUI, T::NoticeUI}},
      {11,
       {T::AgateMainUI, T::ChangeGunUI, T::FishFreeDrawUI, T::FishHandBookUI, T::ForgeUI, T::MagicUI, T::RechargeUI,
        T::SettingUI, T::WorldBossOrderUI, T::WorldBossRankUI}},
      {12, {T::ExchangeFillOrderUI, T::ExchangePropDetailsUI, T::ExchangeRecordUI, T::MoveCoinUI, T::VIPPrivilegeUI}},
      {18, {T::AwardUI, T::PayAgentUI, T::PayQRCodeUI, T::PayUI}},
      {19, {T::MessageLeaveFishUI, T::SystemNoticeUI}},
      {20, {T::PersonalInfoUI, T::WaitResponseUI}},
      {29, {T::HotUpdateUI}},
      {30, {T::LoadingUI, T::MessageBoxUI}},
  };
  for (const auto& [order, types] : layers) {
    for (const UIType type : types) EXPECT_EQ(SettingsOf(type).ui_order, order) << NameOf(type);
  }

  // What stands still rather than growing in: the room, the login, the lobby, the notices, the update, the loading
  // screen and the boxes a player types or reads in.
  const std::set<UIType> still = {T::FishingCommonUI, T::FishingFreeMatchUI, T::FishingRewardMatchUI, T::LoginUI,
                                  T::MainUI,          T::InputBoxUI,         T::SystemNoticeUI,       T::HotUpdateUI,
                                  T::LoadingUI,       T::MessageBoxUI};
  // What the back key leaves open: the places a player is in, and the screens that wait or must be read.
  const std::set<UIType> kept = {T::FishingCommonUI, T::FishingFreeMatchUI, T::FishingRewardMatchUI,
                                 T::FishingSelectUI, T::GuildHomeUI,        T::LoginUI,
                                 T::MainUI,          T::SystemNoticeUI,     T::WaitResponseUI,
                                 T::HotUpdateUI,     T::LoadingUI};
  for (const auto& [order, types] : layers) {
    for (const UIType type : types) {
      const ScreenSettings settings = SettingsOf(type);
      EXPECT_EQ(settings.anim_type, still.contains(type) ? EnumAnimationType::None : EnumAnimationType::Scale)
          << NameOf(type);
      EXPECT_EQ(settings.escape_close, !kept.contains(type)) << NameOf(type);
    }
  }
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
