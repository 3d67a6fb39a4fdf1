// The shared popups by real taps: the two boxes, toasts, the reward popup, the wait screen, the marquee, the
// announcement, the loading screen and the coin transition.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "content/assets/content_root.h"
#include "content/assets/object_pool_manager.h"
#include "engine/clip_player.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "framework/core/message_center.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/time_helper.h"
#include "framework/core/ui_types/award_ui.h"
#include "framework/core/ui_types/first_charge_ui.h"
#include "framework/core/ui_types/input_box_ui.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/message_box_ui.h"
#include "framework/core/ui_types/move_coin_ui.h"
#include "framework/core/ui_types/notice_ui.h"
#include "framework/core/ui_types/system_notice_ui.h"
#include "framework/core/ui_types/wait_response_ui.h"
#include "framework/ui/common_module.h"
#include "framework/ui/dialogs/input_box_ui.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/game_controller.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/ui_manager.h"
#include "net/protocol/platform/notices.h"
#include "tests/framework/ui/ui_test.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {
namespace {

namespace T = enum_ui_type;

class Popups : public UITest {
 protected:
  Popups() { Launched(); }

  // The texts of the shown cells under `parent`.
  std::vector<std::string> CellTexts(std::string_view parent, std::string_view label) const {
    std::vector<std::string> texts;
    for (const Ref<Node>& cell : Find(parent).Children()) {
      if (cell->ActiveSelf()) texts.push_back(cell->FindDeep(label)->Require<ui::Label>().Text());
    }
    return texts;
  }

  static void Broadcast(int type, std::string content) {
    auto notice = std::make_shared<kxproto::CLPFMessageBroadcastNtf>();
    notice->type = type;
    notice->content = std::move(content);
    Bus().SendMessage(msg_type::NET_MESSAGEBROADCAST_NTF, {},
                      std::shared_ptr<const kxproto::CLPFMessageBroadcastNtf>(notice));
  }
};

TEST_F(Popups, AOneButtonBoxCountsDownAndRunsItsActionHoweverItCloses) {
  int oks = 0;
  UI().OpenMessageBoxUI({.content = "领取成功", .count_time = 3, .btn_ok = [&] { ++oks; }});
  AwaitScreen(T::MessageBoxUI);
  EXPECT_EQ(Text("txtTitle"), "温馨提示");
  EXPECT_EQ(Text("txtCountdown"), "(3秒过后自动关闭)");
  EXPECT_FALSE(Shown("MessageBoxUI/btnOK"));
  Picture("MessageBoxUI");
  EXPECT_EQ(Text("txtCountdown"), "(2秒过后自动关闭)");
  Pass(2.1);
  EXPECT_FALSE(UI().FindUIByUIType(T::MessageBoxUI));
  EXPECT_EQ(oks, 1);
}

// The last second is shown its whole length before the box closes.
TEST_F(Popups, ABoxCountsDownToItsLastSecondAndClosesAfterIt) {
  UI().OpenMessageBoxUI({.content = "领取成功", .count_time = 3});
  AwaitScreen(T::MessageBoxUI);
  Await(
      "the last second", [&] { return Text("txtCountdown") == "(1秒过后自动关闭)"; }, 5);
  Pass(0.8);
  EXPECT_TRUE(UI().FindUIByUIType(T::MessageBoxUI)) << "the last second is not cut short";
  Pass(0.4);
  EXPECT_FALSE(UI().FindUIByUIType(T::MessageBoxUI));
}

// A box of one second shows that second, and closes after it.
TEST_F(Popups, ABoxOfOneSecondShowsItsCountdown) {
  UI().OpenMessageBoxUI({.content = "领取成功", .count_time = 1});
  AwaitScreen(T::MessageBoxUI);
  EXPECT_TRUE(Shown("MessageBoxUI/txtCountdown"));
  EXPECT_EQ(Text("txtCountdown"), "(1秒过后自动关闭)");
  Pass(1.2);
  EXPECT_FALSE(UI().FindUIByUIType(T::MessageBoxUI));
}

TEST_F(Popups, ATwoButtonBoxConfirmsOnlyByItsOKButton) {
  std::vector<std::string> answers;
  const auto ask = [&] {
    UI().OpenMessageBoxUI({.content = "确定删除？",
                           .message_type = EnumMessageBoxType::OkCancel,
                           .btn_ok = [&] { answers.push_back("ok"); },
                           .btn_release = [&] { answers.push_back("cancel"); }});
    AwaitScreen(T::MessageBoxUI);
  };
  ask();
  Tap("btnOK");
  ask();
  PressBack();
  ask();
  Tap("btnRelease");
  EXPECT_EQ(answers, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

// Mend: a second request kept the first box's text while taking the new actions.
TEST_F(Popups, ASecondRequestRedrawsTheOpenBox) {
  std::vector<std::string> answers;
  UI().OpenMessageBoxUI({.content = "第一个", .count_time = 10, .btn_ok = [&] { answers.push_back("first"); }});
  AwaitScreen(T::MessageBoxUI);
  UI().OpenMessageBoxUI(
      {.title = "第二个", .content = "确定购买？", .message_type = EnumMessageBoxType::OkCancel, .btn_ok = [&] {
         answers.push_back("second");
       }});
  Step();
  EXPECT_EQ(Text("txtContent"), "确定购买？");
  EXPECT_EQ(Text("txtTitle"), "第二个");
  EXPECT_FALSE(Shown("txtCountdown"));
  EXPECT_FALSE(Shown("btnOnlyOK"));
  Tap("btnOK");
  EXPECT_EQ(answers, (std::vector<std::string>{"second"}));
}

// Mend: the actions were cleared after running, so an action that asked for the next box lost that box's actions.
TEST_F(Popups, AnActionMayAskForTheNextBox) {
  int second_oks = 0;
  UI().OpenMessageBoxUI({.content = "第一步", .btn_ok = [&] {
                           UI().OpenMessageBoxUI({.content = "第二步", .btn_ok = [&] { ++second_oks; }});
                         }});
  AwaitScreen(T::MessageBoxUI);
  Tap("btnOnlyOK");
  AwaitScreen(T::MessageBoxUI);
  EXPECT_EQ(Text("txtContent"), "第二步");
  Tap("btnOnlyOK");
  EXPECT_EQ(second_oks, 1);
}

TEST_F(Popups, TheInputBoxStepsWithinBoundsAndReportsTheCount) {
  std::vector<ItemInfo> chosen;
  InputBoxInfo info{
      .data = ItemInfo::Of({3, 1}, 23), .content = "捐献{0}的数量", .tips = "每次至少5个", .limit_min_number = 5};
  info.sure_action = [&](const ItemInfo& item) { chosen.push_back(item); };
  InputBoxUI::Open(info);
  AwaitScreen(T::InputBoxUI);
  EXPECT_EQ(Text("txtContent"), "捐献锁定卡的数量");
  Tap("btnSure");
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"请输入物品数量"}));
  for (int i = 0; i < 5; ++i) Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "20") << "25 is beyond the 23 carried";
  Picture("InputBoxUI");
  Type("inputNumber", "3");
  EXPECT_EQ(Text("inputNumber"), "5");
  Type("inputNumber", "100");
  EXPECT_EQ(Text("inputNumber"), "23");
  Tap("btnLess");
  EXPECT_EQ(Text("inputNumber"), "18");
  Pass(0.6);
  Tap("btnSure");
  EXPECT_EQ(chosen, (std::vector<ItemInfo>{ItemInfo::Of({3, 1}, 18)}));
  EXPECT_FALSE(UI().FindUIByUIType(T::InputBoxUI));
}

TEST_F(Popups, TheInputBoxKeepsItsCountFromTheStepToTheWholeStepsCarriedAndCancelsWithoutAChoice) {
  std::vector<ItemInfo> chosen;
  int cancelled = 0;
  const auto open = [&](int64_t carried, int step) {
    InputBoxUI::Open({.data = ItemInfo::Of({3, 1}, carried),
                      .title = "捐献",
                      .tips = "每次至少5个",
                      .sure = "捐出",
                      .cancle = "算了",
                      .limit_min_number = step,
                      .sure_action = [&](const ItemInfo& item) { chosen.push_back(item); },
                      .cancle_action = [&] { ++cancelled; }});
    AwaitScreen(T::InputBoxUI);
  };
  open(12, 5);
  EXPECT_EQ(Text("inputNumber"), "0");
  EXPECT_EQ((std::vector<std::string>{Text("txtTitle"), Text("txtTips"), Text("txtSure"), Text("txtCancle")}),
            (std::vector<std::string>{"捐献", "每次至少5个", "捐出", "算了"}));
  // Each step of the buttons, then each text typed, and the count that it leaves.
  Tap("btnLess");
  EXPECT_EQ(Text("inputNumber"), "5") << "below the step is the step";
  Tap("btnLess");
  EXPECT_EQ(Text("inputNumber"), "5");
  Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "10");
  Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "10") << "15 is beyond the 12 carried, whose whole steps are 10";
  const std::vector<std::pair<std::string, std::string>> typed = {{"12", "12"}, {"abc", "12"}, {"5", "5"}, {"4", "5"},
                                                                  {"13", "12"}, {"", "12"},    {"7", "7"}};
  for (const auto& [text, shown] : typed) {
    Type("inputNumber", text);
    EXPECT_EQ(Text("inputNumber"), shown) << "typed " << text;
  }
  Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "12") << "a step that lands on all that is carried keeps it";
  Tap("btnSure");
  EXPECT_EQ(chosen, (std::vector<ItemInfo>{ItemInfo::Of({3, 1}, 12)}));
  EXPECT_FALSE(UI().FindUIByUIType(T::InputBoxUI));

  // A step of 0 is a step of 1; cancelling runs its action alone.
  open(12, 0);
  Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "1");
  Tap("btnCancle");
  EXPECT_FALSE(UI().FindUIByUIType(T::InputBoxUI));
  EXPECT_EQ(cancelled, 1);

  // Fewer carried than the step: the buttons leave nothing, and a count typed up to the step is more than carried.
  open(3, 5);
  Tap("btnAdd");
  EXPECT_EQ(Text("inputNumber"), "0");
  Type("inputNumber", "2");
  EXPECT_EQ(Text("inputNumber"), "5");
  Tap("btnSure");
  Step();
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"携带的物品数量不足"}));
  EXPECT_TRUE(UI().FindUIByUIType(T::InputBoxUI));
  EXPECT_EQ(chosen.size(), 1);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(Popups, AnInputBoxWithoutItsInfoClosesItself) {
  UI().OpenUI(T::InputBoxUI, {"no info"});
  EXPECT_FALSE(UI().FindUIByUIType(T::InputBoxUI));
}

TEST_F(Popups, ToastsWaitTheirTurnAndATextWaitingIsNotQueuedTwice) {
  Toast("第一条");
  Toast("第二条");
  Toast("第二条");
  Toast("第三条");
  Step();
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"第一条"}));
  Picture("popupTipsUI");
  Pass(1.5);
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"第二条"}));
  Pass(2.45);
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"第三条"}));
  Pass(2.45);
  EXPECT_TRUE(ToastsShown().empty());
}

TEST_F(Popups, AToastFiveSecondsAfterTheLastOneShowsAtOnce) {
  Toast("背包已满");
  Pass(1);
  Toast("金币不足");
  Step();
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"背包已满"}));
  // The server's clock moves on by a sign-in: the toast on display has been up five seconds by it.
  time_helper::SetServerTimestamp(time_helper::GetServerTimestamp() + 4000);
  Toast("钻石不足");
  Step();
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"背包已满", "金币不足"})) << "the next one no longer waits";
  Pass(1.5);
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"金币不足", "钻石不足"}))
      << "the end of the first shows the next that waits";
}

// Mend: a toast destroyed with the pools never reported its end, and every later toast waited for ever.
TEST_F(Popups, AToastDestroyedWithThePoolsCountsAsFinished) {
  Toast("第一条");
  Toast("第二条");
  Step();
  Pools().ClearAll();
  StepFrames(3);
  EXPECT_EQ(ToastsShown(), (std::vector<std::string>{"第二条"}));
}

TEST_F(Popups, TheRewardPopupShowsTheItemsAndRunsItsActionOnce) {
  int closed = 0;
  Common().SetItemData({ItemInfo::Of({0, 2}, 5000), ItemInfo::Of({0, 1}, 20), ItemInfo::Of({4, 1}, 0)},
                       [&] { ++closed; });
  AwaitScreen(T::AwardUI);
  EXPECT_EQ(CellTexts("rectGoods", "txtNumber"), (std::vector<std::string>{"5000", "20"}));
  EXPECT_EQ(CellTexts("rectGoods", "txtItemName"), (std::vector<std::string>{"金币", "钻石"}));
  Picture("AwardUI");
  Tap("AwardUI/btnRelease");
  AwaitGone(T::AwardUI);
  EXPECT_EQ(closed, 1);
  Common().SetItemData2();
  AwaitScreen(T::AwardUI);
  PressBack();
  EXPECT_EQ(closed, 1) << "the action went with the first showing";
}

// While an inner game runs, the hall's archives that hold the reward popup are closed and the game keeps the screen:
// what is granted meanwhile waits, and once the game is over and the lobby is up it is shown, each grant in the order
// it came and one after the other, with its own action.
TEST_F(Popups, GrantsDuringAnInnerGameWaitForTheLobbyAndComeInTheirOrder) {
  struct InnerGame final : IContentRoot {
    bool running = true;
    void Init() override {}
    bool IsInnerGameRunning() const override { return running; }
    int32_t CurGameId() const override { return running ? 1002 : 0; }
    void HallToGame(int32_t) override {}
    void GoToGame(std::shared_ptr<const THotUpdate>, bool) override {}
    void GameToHall() override {}
    bool IsLeavingGame() const override { return false; }
  };
  const auto game = std::make_shared<InnerGame>();
  Service<IContentRoot>::Connect(game);
  std::vector<int> closed;
  Common().SetItemData({ItemInfo::Of({0, 2}, 5000)}, [&] { closed.push_back(1); });
  Common().SetItemData({ItemInfo::Of({0, 1}, 20)}, [&] { closed.push_back(2); });
  Pass(1);
  EXPECT_FALSE(UI().FindUIByUIType(T::AwardUI)) << "over the game";
  game->running = false;
  Pass(1);
  EXPECT_FALSE(UI().FindUIByUIType(T::AwardUI)) << "before the lobby is back";

  UI().OpenUI(T::MainUI);
  for (const char* shown : {"5000", "20"}) {
    AwaitScreen(T::AwardUI);
    const auto popups = std::ranges::count_if(
        Controller().UIParent().Children(), [](const Ref<Node>& screen) { return screen->Name() == "AwardUI(Clone)"; });
    EXPECT_EQ(popups, 1) << "the next opens once the last has gone";
    EXPECT_EQ(CellTexts("rectGoods", "txtNumber"), std::vector<std::string>{shown});
    // Its close button holds clicks back for a moment.
    Pass(1);
    Tap("AwardUI/btnRelease");
    Await("the popup to close", [] { return !UI().FindUIByUIType(T::AwardUI); });
  }
  AwaitGone(T::AwardUI);
  Pass(1);
  EXPECT_FALSE(UI().FindUIByUIType(T::AwardUI)) << "each grant is shown once";
  EXPECT_EQ(closed, (std::vector<int>{1, 2}));
}

TEST_F(Popups, TheWaitScreenIsUpWhileRequestsWait) {
  Common().AddWaits(1);
  Common().AddWaits(1);
  AwaitScreen(T::WaitResponseUI);
  Picture("WaitResponseUI");
  PressBack();
  Common().AddWaits(-1);
  EXPECT_TRUE(UI().FindUIByUIType(T::WaitResponseUI));
  Common().AddWaits(-1);
  EXPECT_FALSE(UI().FindUIByUIType(T::WaitResponseUI));
}

// Mend: a reply within the same frame left the wait screen on display.
TEST_F(Popups, AReplyInTheSameFrameLeavesNoWaitScreen) {
  Common().AddWaits(1);
  Common().AddWaits(-1);
  Step();
  EXPECT_FALSE(Controller().UIParent().FindDeep("WaitResponseUI(Clone)"));
}

TEST_F(Popups, TheMarqueeScrollsEachNoticeAndClosesWhenNoneIsLeft) {
  Broadcast(3, R"(["小美", "金鲨", "1234567"])");
  AwaitScreen(T::SystemNoticeUI);
  Pass(0.5);
  EXPECT_EQ(Text("txtNotice"), "恭喜<color=#ffe98a>小美</color>捕获金鲨，获得123万金币！");
  Picture("SystemNoticeUI");
  Broadcast(12, R"([7, "0", "0", "0", "维护公告：今晚零点停服"])");
  Await(
      "the second notice", [this] { return Text("txtNotice") == "维护公告：今晚零点停服"; }, 30);
  Await(
      "the marquee to close", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); }, 30);
}

// The marquee stands at the game's place as each notice starts; each notice's strip starts at the window's right edge
// and runs left at 200 a second, level.
TEST_F(Popups, EachNoticeStartsAtTheWindowsEdgeAndRunsLeftAtItsPace) {
  Sys().marquee_pos = 150;
  Broadcast(12, R"([7, "0", "0", "0", "第一条通知"])");
  Broadcast(12, R"([7, "0", "0", "0", "第二条通知"])");
  AwaitScreen(T::SystemNoticeUI);
  Node& strip = Find("rectMask").ChildAt(0);
  Await("the first notice", [this] { return Text("txtNotice") == "第一条通知"; });
  EXPECT_EQ(strip.Offset(), Vec2(0, 0));
  EXPECT_EQ(UI().GetUIObject(T::SystemNoticeUI).Offset(), Vec2(0, 150));
  StepFrames(2);
  const float start = strip.Offset().x;
  Pass(1);
  EXPECT_NEAR(strip.Offset().x - start, -200, 0.5f);
  EXPECT_NEAR(strip.Offset().y, 0, 1e-3f);
  // Each notice finds the game's place as it stands then.
  Sys().marquee_pos = 90;
  Await(
      "the second notice", [this] { return Text("txtNotice") == "第二条通知"; }, 30);
  EXPECT_EQ(strip.Offset(), Vec2(0, 0));
  EXPECT_EQ(UI().GetUIObject(T::SystemNoticeUI).Offset(), Vec2(0, 90));
  Sys().marquee_pos = 0;
}

// A marquee closed before its notices are done opens again for the next notice, and shows it.
TEST_F(Popups, AMarqueeClosedFromOutsideOpensAgainForTheNextNotice) {
  Broadcast(12, R"([7, "0", "0", "0", "第一条通知"])");
  AwaitScreen(T::SystemNoticeUI);
  Pass(0.5);
  UI().CloseUI(T::SystemNoticeUI);
  Await("the marquee to close", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); });
  Pass(1);
  Broadcast(12, R"([7, "0", "0", "0", "下一条通知"])");
  Await("the next notice",
        [this] { return UI().FindUIByUIType(T::SystemNoticeUI) && Text("txtNotice") == "下一条通知"; });
}

// Mend: a notice of bad JSON, or of a type without a text, stopped the marquee.
TEST_F(Popups, TheMarqueeSkipsANoticeItCannotRead) {
  ExpectError("skipped a broadcast");
  Broadcast(3, "[not json");
  Broadcast(9, R"(["x"])");
  Broadcast(12, R"([8, 0, 0, 0, "活动开始"])");
  Await("the readable notice",
        [this] { return UI().FindUIByUIType(T::SystemNoticeUI) && Text("txtNotice") == "活动开始"; });
  Await(
      "the marquee to close", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); }, 30);
}

// Mend: an interval of 0 scheduled showings without end.
TEST_F(Popups, ARepeatingNoticeWithoutIntervalShowsOnce) {
  const int64_t now = time_helper::GetServerSeconds();
  Broadcast(12, Format(R"([9, {0}, 86400000000, 0, "只一次"])", now));
  AwaitScreen(T::SystemNoticeUI);
  Await(
      "the marquee to close", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); }, 30);
  Pass(5);
  EXPECT_FALSE(UI().FindUIByUIType(T::SystemNoticeUI));
}

// A repeating notice comes back at its interval once the marquee has closed, and opens it again.
TEST_F(Popups, ARepeatingNoticeOpensTheMarqueeAgainAtItsInterval) {
  const int64_t now = time_helper::GetServerSeconds();
  Broadcast(12, Format(R"([9, {0}, 600, 20, "再来一次"])", now));
  AwaitScreen(T::SystemNoticeUI);
  Await(
      "the marquee to close", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); }, 30);
  Await(
      "the notice again", [this] { return UI().FindUIByUIType(T::SystemNoticeUI) && Text("txtNotice") == "再来一次"; },
      30);
  Await(
      "the marquee to close again", [] { return !UI().FindUIByUIType(T::SystemNoticeUI); }, 30);
}

TEST_F(Popups, TheMarqueeMovesWithTheGamesPosition) {
  Broadcast(12, R"([3, 0, 600, 300, "位置"])");
  AwaitScreen(T::SystemNoticeUI);
  auto change = std::make_shared<kxproto::CLPFBroadcastPositionChangeNtf>();
  change->groupId = 1;
  Bus().SendMessage(msg_type::NET_MESSAGEBROADCAST_POSCHANGE_NTF, {},
                    std::shared_ptr<const kxproto::CLPFBroadcastPositionChangeNtf>(change));
  EXPECT_EQ(Sys().marquee_pos, 280);
  EXPECT_EQ(UI().GetUIObject(T::SystemNoticeUI).Offset().y, 280);
}

// Mend: a date that did not parse was shown empty.
TEST_F(Popups, TheAnnouncementShowsItsDateOrWhatCame) {
  UI().OpenUI(T::NoticeUI, {"系统公告", "亲爱的玩家：\n新的渔场已经开放，快来挑战黄金鲨！", "2024-05-01 10:00:00"});
  AwaitScreen(T::NoticeUI);
  EXPECT_EQ(Text("txtTime"), "2024年05月01日");
  Picture("NoticeUI");
  Tap("NoticeUI/btnRelease");
  AwaitGone(T::NoticeUI);
  UI().OpenUI(T::NoticeUI, {"系统公告", "内容", "五一"});
  EXPECT_EQ(Text("txtTime"), "五一");
}

TEST_F(Popups, AClickThatLocksAllHoldsBackEveryClickForItsTime) {
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  int probes = 0;
  UI().GetUI<ProbeUI>(T::FirstChargeUI)->OnClick("btnProbe", [&] { ++probes; }, {.lock_all = 2});
  Tap("btnProbe");
  Tap("btnProbe");
  Pass(1);
  Tap("btnProbe");
  EXPECT_EQ(probes, 1);
  Pass(1);
  Tap("btnProbe");
  EXPECT_EQ(probes, 2);
}

TEST_F(Popups, AClickThatLocksItselfHoldsBackOnlyItself) {
  UI().OpenUI(T::FirstChargeUI);
  UI().OpenMessageBoxUI({.content = "锁"});
  AwaitScreen(T::FirstChargeUI);
  AwaitScreen(T::MessageBoxUI);
  // The box (30) covers the probe: test the box's own button and a second widget of the probe's.
  int probes = 0;
  UI().GetUI<ProbeUI>(T::FirstChargeUI)
      ->OnClick(
          "btnProbe", [&] { ++probes; }, kLockSelfClick);
  UI().CloseUI(T::MessageBoxUI);
  Tap("btnProbe");
  Tap("btnProbe");
  EXPECT_EQ(probes, 1);
  Pass(0.5);
  Tap("btnProbe");
  EXPECT_EQ(probes, 2);
}

// A second tap soon after the first is a click and a double click; a widget set to ignore clicks still hears the
// double click and its presses, and a handler taken away hears nothing while its other kinds stay bound.
TEST_F(Popups, AWidgetHearsTheKindsBoundToIt) {
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  EventTriggerListener& listener = EventTriggerListener::Get(Find("btnProbe"));
  std::vector<std::string> heard;
  const auto hear = [&](const std::string& kind) {
    return [&heard, kind](Node& /*widget*/, const PointerEvent& /*event*/) { heard.push_back(kind); };
  };
  listener.SetEventHandle(EnumTouchEventType::OnClick, hear("click"));
  listener.SetEventHandle(EnumTouchEventType::OnDoubleClick, hear("double"));
  listener.SetEventHandle(EnumTouchEventType::OnDown, hear("down"));
  listener.SetEventHandle(EnumTouchEventType::OnUp, hear("up"));
  listener.SetEventHandle(static_cast<EnumTouchEventType>(18), hear("unknown"));
  Tap("btnProbe");
  Tap("btnProbe");
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click", "down", "up", "click", "double"}));

  heard.clear();
  Pass(1);
  listener.ingnore_click = true;
  Tap("btnProbe");
  Tap("btnProbe");
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up", "double"}));

  heard.clear();
  Pass(1);
  listener.ingnore_click = false;
  listener.RemoveHandle(EnumTouchEventType::OnClick);
  listener.RemoveHandle(EnumTouchEventType::OnScroll);
  Tap("btnProbe");
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
  listener.SetEventHandle(EnumTouchEventType::OnClick, hear("again"));
  Pass(1);
  Tap("btnProbe");
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up", "again"})) << "one click, not two";

  heard.clear();
  listener.RemoveAllHandle();
  Pass(1);
  Tap("btnProbe");
  Tap("btnProbe");
  EXPECT_TRUE(heard.empty());
}

// Nothing reaches a widget while the loading screen is up, however long it stays.
TEST_F(Popups, NoClickReachesAWidgetWhileLoading) {
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  int clicks = 0;
  EventTriggerListener& listener = EventTriggerListener::Get(Find("btnProbe"));
  listener.SetEventHandle(EnumTouchEventType::OnClick, [&](Node&, const PointerEvent&) { ++clicks; });
  EventTriggerListener::SetLoading(true);
  Pass(5);
  EXPECT_FALSE(listener.CanCallClick());
  Tap("btnProbe");
  EXPECT_EQ(clicks, 0);
  EventTriggerListener::SetLoading(false);
  EXPECT_TRUE(listener.CanCallClick());
  Tap("btnProbe");
  EXPECT_EQ(clicks, 1);
  listener.SetEnabled(false);
  EXPECT_FALSE(listener.CanCallClick());
}

TEST_F(Popups, TheCoinTransitionSweepsAndClosesItself) {
  UI().OpenUI(T::MoveCoinUI);
  AwaitScreen(T::MoveCoinUI);
  EXPECT_TRUE(Shown("MoveL"));
  EXPECT_FALSE(Shown("MoveR"));
  Pass(0.7);
  Screenshot("framework_MoveCoinUI");
  Pass(1);
  EXPECT_FALSE(UI().FindUIByUIType(T::MoveCoinUI));

  // Into an inner game the coins go the other way.
  struct InGame final : InnerGameState {
    bool IsInnerGameRunning() const override { return true; }
    int CurrentGameId() const override { return 2001; }
    void DropForLogin() override {}
  };
  Service<InnerGameState>::Connect(std::make_shared<InGame>());
  AwaitGone(T::MoveCoinUI);
  UI().OpenUI(T::MoveCoinUI);
  AwaitScreen(T::MoveCoinUI);
  EXPECT_TRUE(Shown("MoveR"));
  EXPECT_FALSE(Shown("MoveL"));
  const float start = Find("MoveR").LocalPosition().x;
  Pass(1.45);
  EXPECT_NEAR(Find("MoveR").LocalPosition().x, -1500, 30) << "from " << start;
}

// On a canvas of any width the coins of the sweep, and the tide's wave, start wholly beyond one edge, cross the screen,
// and end wholly beyond the other.
TEST_F(Popups, TheCoinSweepAndTheTideWaveStartAndEndBeyondTheEdgesOfEveryShape) {
  const std::vector<WindowShape> shapes = {{1024, 768}, {1920, 1080}, {2520, 1080}};
  // What the last frames of a sweep still have to go.
  constexpr float kSlack = 0.05f;
  // Which side of the screen the node lies wholly beyond: -1 the left, 1 the right, 0 none.
  const auto beyond = [](const Node& node) {
    const Rect rect = WorldRect(node);
    const float half = screen::Size().x / (2 * kCanvasUnitsPerWorldUnit);
    if (rect.x + rect.width <= -half + kSlack) return -1;
    if (rect.x >= half - kSlack) return 1;
    return 0;
  };
  const auto sweep = [&](std::string_view strip, int from) {
    for (const WindowShape shape : shapes) {
      SCOPED_TRACE(Format("{0} at {1}x{2}", strip, shape.width, shape.height));
      ResizeWindow(shape.width, shape.height);
      AwaitGone(T::MoveCoinUI);
      UI().OpenUI(T::MoveCoinUI);
      AwaitScreen(T::MoveCoinUI);
      const Node& coins = Find(strip);
      EXPECT_EQ(beyond(coins), from);
      EXPECT_EQ(coins.LocalPosition().y, 0);
      Pass(0.75);
      EXPECT_EQ(beyond(coins), 0) << "the coins cross the screen";
      EXPECT_EQ(coins.LocalPosition().y, 0) << "through the middle";
      Screenshot(Format("{0}_{1}x{2}", strip, shape.width, shape.height));
      Pass(0.7);
      EXPECT_EQ(beyond(coins), -from) << "as the sweep ends";
    }
  };
  sweep("MoveL", -1);
  struct InGame final : InnerGameState {
    bool IsInnerGameRunning() const override { return true; }
    int CurrentGameId() const override { return 2001; }
    void DropForLogin() override {}
  };
  Service<InnerGameState>::Connect(std::make_shared<InGame>());
  sweep("MoveR", 1);

  for (const WindowShape shape : shapes) {
    SCOPED_TRACE(Format("the tide at {0}x{1}", shape.width, shape.height));
    ResizeWindow(shape.width, shape.height);
    Node& layer = Make(R"(Item { anchors.fill: parent })");
    const Ref<Node> tide = Pools().Spawn("UIPrefab/TideCome", layer);
    ASSERT_TRUE(tide);
    const Node& wave = tide->Child("wave");
    EXPECT_EQ(beyond(wave), 1);
    Pass(1.2);
    EXPECT_EQ(beyond(wave), 0) << "the wave covers the screen";
    Screenshot(Format("TideCome_{0}x{1}", shape.width, shape.height));
    Pass(1.4);
    EXPECT_EQ(beyond(wave), -1);
  }
  ResizeWindow(1920, 1080);
}

TEST_F(Popups, TheLoadingScreenChangesTheSceneAndBlocksClicksMeanwhile) {
  UI().OpenUI(T::FirstChargeUI);
  UI().LoadScene(T::MainUI, EnumSceneType::MainScene);
  Step();
  EXPECT_TRUE(EventTriggerListener::AreClicksLocked());
  Pass(0.5);
  Picture("LoadingUI");
  EXPECT_TRUE(UI().FindUIByUIType(T::MainUI));
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  Await("the loading screen to close", [] { return !UI().FindUIByUIType(T::LoadingUI); });
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
  EXPECT_EQ(Sys().scene_type, EnumSceneType::MainScene);
  EXPECT_FALSE(EventTriggerListener::AreClicksLocked());
  Tap("MainUI_0/btnProbe");
}

// The loading screen's bar, its words and its tip keep their distance from the bottom over the window's bottom inset,
// on every shape.
TEST_F(Popups, TheLoadingScreenKeepsItsBarAndWordsAboveTheBottomInset) {
  UI().LoadScene(T::MainUI, EnumSceneType::FishScene);
  Await("the loading screen", [this] { return Shown("LoadingUI/slider"); });
  struct Case {
    int width, height;
    screen::Insets insets;
  };
  for (const Case c : {Case{1024, 768, {}}, Case{2400, 1080, {.left = kNotch, .top = kCorner, .bottom = kCorner}},
                       Case{1280, 720, {.left = kNotch, .top = kCorner, .bottom = kCorner}}}) {
    const std::string name = Format("LoadingUI_{0}x{1}{2}", c.width, c.height, c.insets.bottom ? "_insets" : "");
    SCOPED_TRACE(name);
    screen::SetSafeArea(c.insets);
    ResizeWindow(c.width, c.height);
    Step();
    Screenshot(name);
    const float bottom = -screen::Size().y / (2 * kCanvasUnitsPerWorldUnit);
    const float inset = screen::SafeArea().y / kCanvasUnitsPerWorldUnit;
    for (const auto& [part, margin] : {std::pair{"slider", 170}, {"txtLoading", 244}, {"tip", 60}}) {
      EXPECT_NEAR(WorldRect(Find(Format("LoadingUI/{0}", part))).y - bottom, inset + margin / kCanvasUnitsPerWorldUnit,
                  0.01f)
          << part;
    }
  }
  screen::SetSafeArea({});
  ResizeWindow(1920, 1080);
}

TEST_F(Popups, TheRoomKeepsTheFullBarUpTwoSeconds) {
  UI().LoadScene(T::MainUI, EnumSceneType::FishScene);
  Await("the full bar", [this] { return Find("LoadingUI/slider").Require<ui::Slider>().GetValue() == 100; });
  EXPECT_EQ(scenes::ActiveName(), "FishScene");
  Pass(1.8);
  EXPECT_TRUE(UI().FindUIByUIType(T::LoadingUI));
  Pass(0.3);
  EXPECT_FALSE(UI().FindUIByUIType(T::LoadingUI));
}

// The bar's pace is the loading screen's own: a step of 3 or 4 at most every 0.04 s, from the nearly full 94 to 97
// straight to 100. The target opens once, at the step after the bar has passed 10, and a hall's scene closes the screen
// as soon as the bar is full. Each draw shows one of the eleven tips. Over a run of draws, so that the bar's steps land
// on each of its edges and every tip is drawn.
TEST_F(Popups, TheLoadingBarClimbsAtItsPaceAndOpensTheTargetOnce) {
  std::set<float> rises;
  std::set<std::string> tips;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(Format("draw {0}", seed));
    UI().CloseUI(T::FirstChargeUI);
    AwaitGone(T::FirstChargeUI);
    Random::Get().Seed(seed);
    UI().LoadScene(T::FirstChargeUI, EnumSceneType::MainScene);
    Step();
    tips.insert(Text("LoadingUI/tip"));
    const ui::Slider& bar = Find("LoadingUI/slider").Require<ui::Slider>();
    struct Mark {
      double at;
      float value;
      bool target_open;  // When the bar reached it.
    };
    std::vector<Mark> marks = {{0, bar.GetValue(), false}};
    double now = 0;
    double full_at = -1;
    Ref<ProbeUI> first_target;
    while (true) {
      ASSERT_LT(now, 10) << "the bar never filled";
      Step();
      now += kFrame;
      if (!UI().FindUIByUIType(T::LoadingUI)) break;
      if (bar.GetValue() != marks.back().value) {
        marks.push_back({now, bar.GetValue(), UI().FindUIByUIType(T::FirstChargeUI)});
        if (!first_target && marks.back().target_open) first_target = UI().GetUI<ProbeUI>(T::FirstChargeUI);
      }
      if (bar.GetValue() == 100 && full_at < 0) full_at = now;
    }
    EXPECT_EQ(marks.front().value, 0);
    ASSERT_GE(marks.size(), 26U);
    for (size_t i = 1; i < marks.size(); ++i) {
      SCOPED_TRACE(Format("step {0}: {1} to {2}", i, marks[i - 1].value, marks[i].value));
      const float rise = marks[i].value - marks[i - 1].value;
      if (i + 1 < marks.size()) {
        EXPECT_TRUE(rise == 3 || rise == 4);
        rises.insert(rise);
      } else {
        EXPECT_EQ(marks[i].value, 100);
        EXPECT_GT(marks[i - 1].value, 93);
        EXPECT_LE(marks[i - 1].value, 97);
      }
      EXPECT_EQ(marks[i].target_open, marks[i - 1].value > 10);
      if (i > 1) {
        EXPECT_GE(marks[i].at - marks[i - 1].at, 0.04 + kFrame / 2);
        EXPECT_LE(marks[i].at - marks[i - 1].at, 0.04 + 3 * kFrame);
      }
    }
    EXPECT_LE(now - full_at, 0.1) << "a hall's scene keeps no full bar";
    const Ref<ProbeUI> target = UI().GetUI<ProbeUI>(T::FirstChargeUI);
    ASSERT_TRUE(target);
    EXPECT_EQ(target, first_target) << "opened again";
    EXPECT_EQ(std::ranges::count(target->calls, "OnStart"), 1);
    EXPECT_EQ(std::ranges::count(target->calls, "OnAwake"), 1);
    EXPECT_EQ(std::ranges::count_if(target->calls, [](const std::string& call) { return call.starts_with("SetUI"); }),
              1);
    EXPECT_EQ(scenes::ActiveName(), "MainScene");
  }
  EXPECT_EQ(rises, (std::set<float>{3, 4}));
  std::set<std::string> every_tip;
  for (int tip = 1; tip <= 11; ++tip) every_tip.insert(Format("小提示{0}：金鲨出现时记得换上大炮倍", tip));
  EXPECT_EQ(tips, every_tip);
}

// What the pools held for the screens left behind goes as the new scene's screen opens.
TEST_F(Popups, TheLoadingScreenEmptiesThePools) {
  Node& layer = Make(R"(Item { anchors.fill: parent })");
  Pools().Unspawn(Pools().Spawn("UIPrefab/TideCome", layer));
  ASSERT_FALSE(Pools().GetOPMTransform().Children().empty());
  UI().LoadScene(T::MainUI, EnumSceneType::MainScene);
  Await("the hall's screen", [] { return UI().FindUIByUIType(T::MainUI); });
  EXPECT_TRUE(Pools().GetOPMTransform().Children().empty());
}

TEST_F(Popups, TheLoadingWordsCountTheirDotsEveryHalfSecond) {
  UI().LoadScene(T::MainUI, EnumSceneType::FishScene);
  Step();
  EXPECT_FALSE(Text("LoadingUI/tip").empty());
  Pass(0.05);
  for (const std::string_view words : {"Loading.", "Loading..", "Loading...", "Loading", "Loading."}) {
    EXPECT_EQ(Text("LoadingUI/txtLoading"), words);
    Pass(0.4);
    EXPECT_EQ(Text("LoadingUI/txtLoading"), words) << "too soon";
    Pass(0.1);
  }
}

// A screen opened meanwhile stays, and the hall's screen is not opened over the game; the clicks are let go after.
TEST_F(Popups, AnInnerGameEnteredWhileLoadingKeepsItsScreen) {
  struct InGame final : InnerGameState {
    bool IsInnerGameRunning() const override { return true; }
    int CurrentGameId() const override { return 2001; }
    void DropForLogin() override {}
  };
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  UI().LoadScene(T::MainUI, EnumSceneType::MainScene);
  Step();
  Service<InnerGameState>::Connect(std::make_shared<InGame>());
  Await("the loading screen to close", [] { return !UI().FindUIByUIType(T::LoadingUI); });
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_FALSE(UI().FindUIByUIType(T::MainUI));
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
  EXPECT_FALSE(EventTriggerListener::AreClicksLocked());
}

TEST_F(Popups, ALoadingScreenWithoutParametersClosesAndHoldsNoClicks) {
  UI().OpenUI(T::LoadingUI);
  StepFrames(2);
  EXPECT_FALSE(UI().FindUIByUIType(T::LoadingUI));
  EXPECT_FALSE(EventTriggerListener::AreClicksLocked());
}

// The old screen stays until the curtain has closed over it; the new one is there when the curtain opens.
TEST_F(Popups, TheCurtainOpensTheTargetWhenItHasClosed) {
  UI().OpenUI(T::FirstChargeUI);
  AwaitScreen(T::FirstChargeUI);
  UI().SwitchScreen(T::MainUI);
  Step();
  const ClipPlayer& curtain = Find("LoadingUI/rectLoadUI").Require<ClipPlayer>();
  const float closing = curtain.LengthAt(0);
  const float opening = curtain.LengthAt(1);
  ASSERT_GT(closing, 0.1f);
  ASSERT_GT(opening, 0.1f);
  EXPECT_TRUE(EventTriggerListener::AreClicksLocked());
  Pass(closing - 0.05);
  EXPECT_TRUE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_FALSE(UI().FindUIByUIType(T::MainUI));
  Pass(0.1);
  EXPECT_FALSE(UI().FindUIByUIType(T::FirstChargeUI));
  EXPECT_TRUE(UI().FindUIByUIType(T::MainUI));
  EXPECT_EQ(curtain.CurrentClip(), "openCloud");
  Pass(opening - 0.1);
  EXPECT_TRUE(UI().FindUIByUIType(T::LoadingUI));
  Pass(0.1);
  EXPECT_FALSE(UI().FindUIByUIType(T::LoadingUI));
  EXPECT_FALSE(EventTriggerListener::AreClicksLocked());
}

TEST_F(Popups, SwitchingScreensDrawsTheCurtain) {
  UI().OpenUI(T::FirstChargeUI);
  UI().SwitchScreen(T::MainUI);
  Pass(0.2);
  Screenshot("framework_LoadingUI_curtain");
  Await("the loading screen to close", [] { return !UI().FindUIByUIType(T::LoadingUI); });
  EXPECT_EQ(OpenTypes(), (std::vector<UIType>{T::MainUI}));
}

TEST_F(Popups, ReturningToLoginLoadsTheLoginScene) {
  const Ref<Node> canvas = Controller().GetNode();
  UI().LoadScene(T::MainUI, EnumSceneType::MainScene);
  Await("the hall", [] { return !UI().FindUIByUIType(T::LoadingUI); });
  Controller().ReturnToLogin();
  Await("the login screen", [] { return !UI().FindUIByUIType(T::LoadingUI) && UI().FindUIByUIType(T::LoginUI); });
  EXPECT_EQ(scenes::ActiveName(), "LoginScene");
  StepFrames(2);
  EXPECT_EQ(Ref<Node>(Controller().GetNode()), canvas) << "the login scene's bootstrap makes no second canvas";
}

}  // namespace
}  // namespace coral::test
