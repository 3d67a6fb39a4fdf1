// Taps, drags, keys and what catches them.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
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

}  // namespace
}  // namespace coral
