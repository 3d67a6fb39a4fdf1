// Taps, drags, keys and what catches them.
#include <gmock/gmock.h>

#include <QPointF>
#include <QQuickItem>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

using testing::ElementsAre;

class PointerTest : public test::EngineTest {
 protected:
  // Writes each pointer event of the node down.
  void Record(Node& node, std::initializer_list<PointerKind> kinds) {
    for (const PointerKind kind : kinds) {
      node.OnPointer(kind, node, [this, &node](const PointerEvent& event) {
        heard_.push_back(node.Name() + " " + std::to_string(static_cast<int>(event.kind)));
      });
    }
  }
  static std::string Heard(const std::string& name, PointerKind kind) {
    return name + " " + std::to_string(static_cast<int>(kind));
  }

  std::vector<std::string> heard_;
};

TEST_F(PointerTest, ATapGoesToTheTopmostListenerAndUpToItsParents) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "panel"; x: 100; y: 100; width: 600; height: 400
        Item { objectName: "icon"; x: 50; y: 50; width: 100; height: 100 }
      }
      Item { objectName: "cover"; x: 400; y: 100; width: 600; height: 400; Node.blocksPointer: true }
    })");
  Node& panel = made.Child("panel");
  Record(panel, {PointerKind::Down, PointerKind::Up, PointerKind::Click});
  Record(made.Child("icon"), {PointerKind::Enter});
  Tap("icon");
  EXPECT_THAT(heard_, ElementsAre(Heard("icon", PointerKind::Enter), Heard("panel", PointerKind::Down),
                                  Heard("panel", PointerKind::Up), Heard("panel", PointerKind::Click)));
  // The right half of the panel is under the cover, which takes the pointer and hands it to nobody.
  heard_.clear();
  TapAt(screen::FromWorld(panel.LocalToWorld({250, 0})));
  EXPECT_TRUE(heard_.empty());
  EXPECT_FALSE(CanTap(made.Child("cover")) && CanTap(panel));
}

// A tap that goes down and up within one frame, on a button whose click hides it, is still a press on the
// interface for code that asks after the frame's events; a press on nothing says so.
TEST_F(PointerTest, APressSaysWhatItLandedOnAfterItsOwnReleaseClosedIt) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Button { objectName: "close"; x: 100; y: 100; width: 100; height: 100 }
    })");
  Node& close = made.Child("close");
  close.OnPointer(PointerKind::Click, close, [&close](const PointerEvent&) { close.SetActive(false); });
  const Vec2 at = PointOf(close);
  Press(at);
  Release();
  Step();
  ASSERT_FALSE(close.ActiveInHierarchy());
  EXPECT_TRUE(input::PointerWentDown());
  EXPECT_FALSE(input::NodeAt(at));
  EXPECT_EQ(input::PressedLayer(), Layer::UI);
  Step();
  EXPECT_EQ(input::PressedLayer(), std::nullopt) << "nothing went down this frame";
  Press(at);
  Release();
  Step();
  EXPECT_TRUE(input::PointerWentDown());
  EXPECT_EQ(input::PressedLayer(), std::nullopt) << "the press landed on nothing";
}

TEST_F(PointerTest, AnOrderGivenInTheTemplateLiftsTheNodeAboveItsSiblings) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Node.order: 10
      Item { objectName: "screens"; anchors.fill: parent; Node.blocksPointer: true }
      Item { objectName: "toasts"; anchors.fill: parent; Node.order: 40
        Item { objectName: "toast"; x: 800; y: 500; width: 300; height: 80; Node.blocksPointer: true }
      }
    })");
  // The toast lies over the screens' middle.
  EXPECT_TRUE(CanTap(made.Child("toasts/toast")));
  EXPECT_FALSE(CanTap(made.Child("screens")));
}

TEST_F(PointerTest, HiddenAndOffScreenWidgetsCannotBeTapped) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Button { objectName: "hidden"; visible: false }
      Button { objectName: "away"; x: 2400 }
    })");
  EXPECT_THROW(Tap("hidden"), test::Stuck);
  EXPECT_THROW(Tap("away"), test::Stuck);
  made.Child("away").SetPointerEnabled(false);
  made.Child("away").SetLocalPosition(Vec2(0, 0));
  EXPECT_THROW(Tap("away"), test::Stuck) << "a node that takes no pointer lets it through";
}

TEST_F(PointerTest, AGreyedButtonStillClicksAndAToggleFlipsFirst) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      SeaBackdrop {}
      Row {
        anchors.centerIn: parent; spacing: 40
        Button { objectName: "buy"; text: "购买" }
        Toggle { objectName: "sound"; text: "音效" }
      }
    })");
  Step();
  auto& buy = made.Child("buy").Require<ui::Button>();
  buy.SetInteractable(false);
  int clicks = 0;
  buy.clicked.Connect(buy, [&] { ++clicks; });
  auto& sound = made.Child("sound").Require<ui::Toggle>();
  bool on_at_click = false;
  made.Child("sound").OnPointer(PointerKind::Click, sound, [&](const PointerEvent&) { on_at_click = sound.IsOn(); });
  Tap("buy");
  Tap("sound");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(on_at_click);
  Screenshot("engine_widgets");
}

TEST_F(PointerTest, ADragThatAnotherNodeTakesIsNoClick) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "list"; width: 800; height: 800
        Item { objectName: "cell"; width: 400; height: 200 }
      }
    })");
  Node& list = made.Child("list");
  Node& cell = made.Child("cell");
  Record(list, {PointerKind::BeginDrag, PointerKind::EndDrag});
  Record(cell, {PointerKind::Down, PointerKind::Up, PointerKind::Click});
  list.OnPointer(PointerKind::Drag, list, [](const PointerEvent&) {});
  Drag("cell", {0, 150});
  EXPECT_THAT(heard_, ElementsAre(Heard("cell", PointerKind::Down), Heard("cell", PointerKind::Up),
                                  Heard("list", PointerKind::BeginDrag), Heard("list", PointerKind::EndDrag)));
  heard_.clear();
  Tap("cell");
  EXPECT_THAT(heard_, ElementsAre(Heard("cell", PointerKind::Down), Heard("cell", PointerKind::Up),
                                  Heard("cell", PointerKind::Click)));
}

TEST_F(PointerTest, ASecondQuickTapCountsTwo) {
  Node& made = Make(R"(Item { width: 300; height: 300; Item { objectName: "fish"; width: 300; height: 300 } })");
  std::vector<int> counts;
  made.Child("fish").OnPointer(PointerKind::Click, made,
                               [&](const PointerEvent& event) { counts.push_back(event.click_count); });
  Tap("fish");
  Tap("fish");
  Pass(1);
  Tap("fish");
  EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(PointerTest, EscapeIsTheBackKeyUnlessAFieldIsBeingEdited) {
  Node& made = Make(R"(Item { width: 1920; height: 1080; InputField { objectName: "name" } })");
  Step();
  bool back = false;
  const auto press_back = [&] {
    PressBack();
    back = input::BackPressed();
  };
  press_back();
  EXPECT_TRUE(back);
  Type("name", "珊瑚");
  EXPECT_EQ(made.Child("name").Require<ui::InputField>().Text(), "珊瑚");
  Tap("name");
  press_back();
  EXPECT_FALSE(back) << "the field took the key";
}

// A field takes the keyboard when it is pressed and gives it up on Enter, on a press elsewhere and when it goes: each
// edit ends once, heard with its text, and a field that is not being edited ends none. Its text set by code keeps to
// its limit, and a press places the caret where it falls in the text.
TEST_F(PointerTest, AFieldEndsEachEditOnceHoweverItGivesUpTheKeyboard) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      InputField { objectName: "name"; x: 200; y: 200; characterLimit: 4 }
      Item { objectName: "elsewhere"; x: 1000; y: 600; width: 200; height: 200 }
  })");
  Step();
  auto& field = made.Child("name").Require<ui::InputField>();
  QQuickItem* editor = made.Child("name").Item().property("editor").value<QQuickItem*>();
  ASSERT_NE(editor, nullptr);
  made.Child("elsewhere").OnPointer(PointerKind::Click, made, [](const PointerEvent&) {});
  std::vector<std::string> ended;
  field.edit_ended.Connect(made, [&](const std::string& text) { ended.push_back(text); });

  field.SetText("珊瑚礁石海");
  EXPECT_EQ(field.Text(), "珊瑚礁石");
  Type("name", "鱼");
  EXPECT_EQ(ended, std::vector<std::string>{"鱼"}) << "Enter";
  EXPECT_FALSE(editor->hasActiveFocus());

  Tap("name");
  EXPECT_TRUE(editor->hasActiveFocus());
  Tap("elsewhere");
  EXPECT_FALSE(editor->hasActiveFocus());
  Tap("elsewhere");
  EXPECT_EQ(ended, (std::vector<std::string>{"鱼", "鱼"})) << "a press elsewhere";

  Tap("name");
  made.Child("name").SetActive(false);
  Step();
  EXPECT_EQ(ended, (std::vector<std::string>{"鱼", "鱼", "鱼"})) << "the field gone";
  EXPECT_EQ(input::Selected().Get(), nullptr);
  made.Child("name").SetActive(true);
  Step();

  field.SetText("abcd");
  const Vec2 middle = PointOf(made.Child("name"));
  for (const auto& [by, caret] : std::vector<std::pair<float, int>>{{-230, 0}, {230, 4}}) {
    Press(middle + Vec2(by, 0));
    Step();
    Release();
    Step();
    EXPECT_EQ(editor->property("cursorPosition").toInt(), caret) << by;
  }
  Tap("elsewhere");
}

// A slider's value stays within its range, is heard only when it changes, and fills the picture given it by its part of
// the range; a press or a drag puts it at the finger's place along the track between the handle's two insets, and a
// slider that takes no input stays.
TEST_F(PointerTest, ASliderFollowsTheFingerAlongItsTrackWithinItsRange) {
  Node& made = Make(R"(Item {
      width: 1920; height: 1080
      Slider { objectName: "volume"; x: 760; y: 500; width: 456; from: 10; to: 20; value: 15 }
      Picture { objectName: "fill"; width: 100; height: 20 }
  })");
  Step();
  auto& slider = made.Child("volume").Require<ui::Slider>();
  std::vector<float> heard;
  slider.changed.Connect(made, [&](float value) { heard.push_back(value); });
  EXPECT_EQ(slider.MinValue(), 10);
  EXPECT_EQ(slider.MaxValue(), 20);
  slider.SetFillNode(made.Child("fill"));
  EXPECT_FLOAT_EQ(made.Child("fill").Require<ui::Image>().FillAmount(), 0.5f);
  for (const auto& [set, kept] : std::vector<std::pair<float, float>>{{12.5f, 12.5f}, {25, 20}, {-3, 10}, {10, 10}}) {
    slider.SetValue(set);
    EXPECT_EQ(slider.GetValue(), kept) << set;
    EXPECT_FLOAT_EQ(made.Child("fill").Require<ui::Image>().FillAmount(), (kept - 10) / 10) << set;
  }
  EXPECT_EQ(heard, (std::vector<float>{12.5f, 20, 10})) << "the same value again is not heard";

  // The track runs from 28 to 428 across the slider's 456.
  const Vec2 middle = PointOf(made.Child("volume"));
  Press(middle + Vec2(100, 0));
  Step();
  EXPECT_FLOAT_EQ(slider.GetValue(), 17.5f);
  MovePointer(middle + Vec2(-140, 0));
  Step();
  MovePointer(middle + Vec2(-150, 0));
  Step();
  EXPECT_FLOAT_EQ(slider.GetValue(), 11.25f);
  MovePointer(middle + Vec2(400, 0));
  Step();
  Release();
  Step();
  EXPECT_EQ(slider.GetValue(), 20);
  EXPECT_FLOAT_EQ(made.Child("fill").Require<ui::Image>().FillAmount(), 1);

  // A slider no wider than its handle has no track to follow.
  Node& stub = Make(R"(Slider { x: 100; y: 100; width: 56; from: 0; to: 1; value: 0.5 })");
  Step();
  Press(PointOf(stub));
  Step();
  Release();
  Step();
  EXPECT_EQ(stub.Require<ui::Slider>().GetValue(), 0.5f);

  slider.SetInteractable(false);
  Press(middle);
  Step();
  Release();
  Step();
  EXPECT_EQ(slider.GetValue(), 20);
}

TEST_F(PointerTest, TwoFingersAreTwoTouches) {
  Make(R"(Item { width: 1920; height: 1080 })");
  Touch(0, {100, 100}, true);
  Touch(1, {500, 300}, true);
  Step();
  EXPECT_THAT(input::Touches(), ElementsAre(Vec2(100, 100), Vec2(500, 300)));
  EXPECT_EQ(input::PointerPosition(), Vec2(100, 100));
  Touch(0, {100, 100}, false);
  Touch(1, {500, 300}, false);
  Step();
  EXPECT_TRUE(input::Touches().empty());
}

constexpr const char* kKindNames[] = {"BeginDrag",  "Cancel", "Deselect", "Drag",   "Drop",          "EndDrag",
                                      "Initialize", "Move",   "Click",    "Down",   "Enter",         "Exit",
                                      "Up",         "Scroll", "Select",   "Submit", "UpdateSelected"};

std::string Text(Vec2 point) {
  return "(" + std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y)) + ")";
}

// Writes down what each node hears, with where it is, where its press was and how far it moved, as offsets from
// `origin`; a click with its count.
class Told {
 public:
  explicit Told(Vec2 origin) : origin_(origin) {}
  void Listen(Node& node, std::initializer_list<PointerKind> kinds, bool places = false) {
    for (const PointerKind kind : kinds) {
      node.OnPointer(kind, node, [this, &node, places](const PointerEvent& event) {
        std::string line = node.Name() + " " + kKindNames[static_cast<int>(event.kind)];
        if (event.kind == PointerKind::Click) line += " " + std::to_string(event.click_count);
        if (places) {
          line += " at " + Text(event.position - origin_) + " from " + Text(event.press_position - origin_) + " by " +
                  Text(event.delta);
        }
        lines.push_back(line);
      });
    }
  }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;

 private:
  Vec2 origin_;
};

// What the frame says of the pointer holds for the frame in which it happened, and the first finger down is the
// pointer.
TEST_F(PointerTest, ThePointersStateIsThatOfTheFrameAndTheFirstFinger) {
  Make(R"(Item { width: 1920; height: 1080 })");
  Press({100, 100});
  Step();
  EXPECT_TRUE(input::PointerWentDown());
  EXPECT_TRUE(input::PointerHeld());
  EXPECT_FALSE(input::PointerWentUp());
  MovePointer({300, 200});
  Step();
  EXPECT_FALSE(input::PointerWentDown()) << "nothing went down this frame";
  EXPECT_TRUE(input::PointerHeld());
  EXPECT_EQ(input::PointerPosition(), Vec2(300, 200)) << "a held pointer that moves is where it moved to";
  Release();
  Step();
  EXPECT_TRUE(input::PointerWentUp());
  EXPECT_FALSE(input::PointerHeld());
  Step();
  EXPECT_FALSE(input::PointerWentUp()) << "nothing went up this frame";

  Touch(0, {100, 100}, true);
  Touch(1, {500, 300}, true);
  Step();
  Touch(1, {500, 300}, false);
  Step();
  EXPECT_FALSE(input::PointerWentUp()) << "the second finger is not the pointer";
  EXPECT_TRUE(input::PointerHeld());
  EXPECT_THAT(input::Touches(), ElementsAre(Vec2(100, 100)));
  // Lifted somewhere else than it went down, with no move reported between.
  Touch(0, {700, 400}, false);
  Step();
  EXPECT_TRUE(input::PointerWentUp());
  EXPECT_FALSE(input::PointerHeld());
  EXPECT_EQ(input::PointerPosition(), Vec2(700, 400));
}

// A press that leaves its control and is let go of elsewhere is no click; one that comes back, or is let go of on a
// part of the control, is.
TEST_F(PointerTest, APressThatLeavesItsControlClicksOnlyIfLetGoOfOnIt) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "ok"; x: 100; y: 100; width: 400; height: 200
        Item { objectName: "label"; x: 300; y: 0; width: 100; height: 100 }
      }
    })");
  Node& ok = made.Child("ok");
  Told told(Vec2(0));
  told.Listen(ok, {PointerKind::Down, PointerKind::Up, PointerKind::Click});
  const Vec2 on = PointOf(ok);
  const Vec2 off = on + Vec2(0, 500);
  struct Case {
    const char* name;
    std::vector<Vec2> moves;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"let go of elsewhere", {off}, {"ok Down", "ok Up"}},
      {"back on it", {off, on + Vec2(20, 0)}, {"ok Down", "ok Up", "ok Click 1"}},
      {"on a part of it", {off, PointOf(made.Child("label"))}, {"ok Down", "ok Up", "ok Click 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pass(1);
    Press(on);
    Step();
    for (const Vec2 move : c.moves) {
      MovePointer(move);
      Step();
    }
    Release();
    Step();
    EXPECT_EQ(told.Take(), c.heard);
  }
}

// A drag begins once the pointer is the threshold away from where it went down, and not a little short of it; the
// node that takes it hears each move by how far it went since the last, and the node under its end hears the drop.
TEST_F(PointerTest, ADragBeginsAtItsThresholdAndTellsEachMoveAndWhereItEnds) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "list"; width: 800; height: 800
        Item { objectName: "cell"; width: 400; height: 200 }
      }
      Item { objectName: "bin"; x: 1000; y: 0; width: 400; height: 400 }
      Item { objectName: "slider"; x: 1000; y: 600; width: 400; height: 200 }
      Item { objectName: "handle"; x: 1500; y: 600; width: 200; height: 200 }
    })");
  Node& list = made.Child("list");
  Node& cell = made.Child("cell");
  const Vec2 at = PointOf(cell);
  Told told(at);
  told.Listen(list,
              {PointerKind::InitializePotentialDrag, PointerKind::BeginDrag, PointerKind::Drag, PointerKind::EndDrag},
              true);
  told.Listen(cell, {PointerKind::Down, PointerKind::Up, PointerKind::Click});
  told.Listen(made.Child("bin"), {PointerKind::Drop}, true);
  // One node hears only the moves of a drag, another only its start and end.
  told.Listen(made.Child("slider"), {PointerKind::Drag});
  told.Listen(made.Child("handle"), {PointerKind::BeginDrag, PointerKind::EndDrag});

  const auto drag = [&](Vec2 from, const std::vector<Vec2>& moves) {
    Press(from);
    Step();
    for (const Vec2 move : moves) {
      MovePointer(move);
      Step();
    }
    Release();
    Step();
    return told.Take();
  };
  const std::string pressed = "list Initialize at (0,0) from (0,0) by (0,0)";
  EXPECT_EQ(drag(at, {at + Vec2(6, 8)}),
            (std::vector<std::string>{"cell Down", pressed, "cell Up", "list BeginDrag at (6,8) from (0,0) by (6,8)",
                                      "list Drag at (6,8) from (0,0) by (6,8)",
                                      "list EndDrag at (6,8) from (0,0) by (0,0)"}));
  EXPECT_EQ(drag(at, {at + Vec2(0, 9.9f)}),
            (std::vector<std::string>{"cell Down", pressed, "cell Up", "cell Click 1"}));

  const Vec2 bin = PointOf(made.Child("bin")) - at;
  EXPECT_EQ(
      drag(at, {at + Vec2(0, 20), at + Vec2(0, 50), at + bin}),
      (std::vector<std::string>{"cell Down", pressed, "cell Up", "list BeginDrag at (0,20) from (0,0) by (0,20)",
                                "list Drag at (0,20) from (0,0) by (0,20)", "list Drag at (0,50) from (0,0) by (0,30)",
                                "list Drag at " + Text(bin) + " from (0,0) by " + Text(bin - Vec2(0, 50)),
                                "list EndDrag at " + Text(bin) + " from (0,0) by (0,0)",
                                "bin Drop at " + Text(bin) + " from (0,0) by (0,0)"}));
  // Taken by the list, the press is no click though it ends on the cell again.
  EXPECT_EQ(
      drag(at, {at + Vec2(0, 20), at}),
      (std::vector<std::string>{"cell Down", pressed, "cell Up", "list BeginDrag at (0,20) from (0,0) by (0,20)",
                                "list Drag at (0,20) from (0,0) by (0,20)", "list Drag at (0,0) from (0,0) by (0,-20)",
                                "list EndDrag at (0,0) from (0,0) by (0,0)"}));

  const Vec2 slider = PointOf(made.Child("slider"));
  EXPECT_EQ(drag(slider, {slider + Vec2(0, 20), slider + Vec2(0, 40)}),
            (std::vector<std::string>{"slider Drag", "slider Drag"}));
  const Vec2 handle = PointOf(made.Child("handle"));
  EXPECT_EQ(drag(handle, {handle + Vec2(0, 20)}), (std::vector<std::string>{"handle BeginDrag", "handle EndDrag"}));
}

// The pointer over a node is told once as it comes and once as it goes; a press selects what it lands on once, and
// another takes the selection over, told each frame that it holds it; the wheel scrolls what it is over; a second
// click counts two only on the same node and quickly; and what is drawn on top takes the pointer.
TEST_F(PointerTest, HoverSelectionWheelAndDoubleTapsAreToldOnceEachWay) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "a"; x: 100; y: 100; width: 200; height: 200 }
      Item { objectName: "b"; x: 400; y: 100; width: 200; height: 200 }
      Item { objectName: "under"; x: 700; y: 100; width: 200; height: 200; z: 1 }
      Item { objectName: "over"; x: 700; y: 100; width: 200; height: 200 }
    })");
  Node& a = made.Child("a");
  Node& b = made.Child("b");
  Told told(Vec2(0));
  for (Node* node : {&a, &b}) {
    told.Listen(
        *node, {PointerKind::Enter, PointerKind::Exit, PointerKind::Select, PointerKind::Deselect, PointerKind::Click});
  }
  int a_told_selected = 0;
  a.OnPointer(PointerKind::UpdateSelected, a, [&](const PointerEvent&) { ++a_told_selected; });
  told.Listen(b, {PointerKind::Scroll}, true);
  told.Listen(made.Child("under"), {PointerKind::Click});
  told.Listen(made.Child("over"), {PointerKind::Click});

  MovePointer(PointOf(a));
  Step();
  MovePointer(PointOf(a) + Vec2(5, 5));
  Step();
  MovePointer(PointOf(b));
  Step();
  EXPECT_THAT(told.Take(), ElementsAre("a Enter", "a Exit", "b Enter"));

  Pass(1);
  Tap(a);
  Tap(a);
  const int told_while_tapping = a_told_selected;
  EXPECT_GE(told_while_tapping, 3);
  Tap(b);
  EXPECT_THAT(told.Take(), ElementsAre("b Exit", "a Enter", "a Select", "a Click 1", "a Click 2", "a Exit", "b Enter",
                                       "a Deselect", "b Select", "b Click 1"));
  Step();
  EXPECT_EQ(a_told_selected, told_while_tapping) << "only the selected node is told";
  input::Select(&a);
  EXPECT_THAT(told.Take(), ElementsAre("b Deselect", "a Select"));

  Wheel("b", 2);
  EXPECT_THAT(told.Take(), ElementsAre("b Scroll at " + Text(PointOf(b)) + " from (0,0) by (0,2)"));

  Tap("under");
  EXPECT_THAT(told.Take(), ElementsAre("b Exit", "a Deselect", "under Click 1"));
}

// A drag that no item of Qt's holds is the engine's alone, which Qt does not search its items for at each move; one
// that an item of Qt's took with its press (a text field's selection) goes on to that item as well.
TEST_F(PointerTest, ADragGoesOnToAnItemOfQtsThatHoldsIt) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Item { objectName: "list"; x: 100; y: 100; width: 600; height: 200 }
      TextInput { objectName: "field"; x: 100; y: 700; width: 600; height: 80; text: "a line to select"
                  font.pixelSize: 40; selectByMouse: true }
    })");
  Node& list = made.Child("list");
  int drags = 0;
  list.OnPointer(PointerKind::Drag, list, [&](const PointerEvent&) { ++drags; });
  Press(PointOf(list));
  Step();
  for (int step = 1; step <= 6; ++step) {
    MovePointer(PointOf(list) + Vec2(0, static_cast<float>(step) * 60));
    Step();
  }
  Release();
  Step();
  EXPECT_GT(drags, 0);

  QQuickItem& field = made.FindDeep("field")->Item();
  const Vec2 start = Runtime::Get().ToScreenPoint(field.mapToScene(QPointF(2, 40)));
  Press(start);
  Step();
  MovePointer(start + Vec2(300, 0));
  Step();
  Release();
  Step();
  EXPECT_FALSE(field.property("selectedText").toString().isEmpty());
}

}  // namespace
}  // namespace coral
