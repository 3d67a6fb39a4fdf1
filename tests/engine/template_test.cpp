// Templates: which items become nodes, what a template attaches, and what the kit draws.
#include "engine/template.h"

#include <gmock/gmock.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/qt/pose.h"
#include "engine/widgets/label.h"
#include "engine/widgets/qt/bubbles_item.h"
#include "engine/widgets/qt/pixel_grid.h"
#include "engine/widgets/qt/window_service.h"
#include "engine/widgets/scroll_view.h"
#include "tests/harness/engine/engine_test.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

using testing::ElementsAre;

// Keeps what its template gave it.
class Fields final : public Component {
 public:
  Value fields;
  bool configured_before_awake = false;

 private:
  void Configure(const Value& given) override { fields = given; }
  void Awake() override { configured_before_awake = !fields.IsNull(); }
};

class TemplateTest : public test::EngineTest {
 protected:
  TemplateTest() { RegisterComponents<Fields>(); }
};

TEST_F(TemplateTest, NamedItemsAreNodesAndDecorationIsLookedThrough) {
  Node& made = Make(R"(
    Item {
      Item { objectName: "first" }
      Rectangle {
        Item { objectName: "second"; Item { objectName: "inner" } }
        Item { objectName: "hidden"; visible: false; Item { objectName: "belowHidden" } }
      }
    })");
  EXPECT_EQ(made.Name(), "Made1(Clone)");
  ASSERT_EQ(made.ChildCount(), 3);
  EXPECT_EQ(made.ChildAt(1).Name(), "second");
  EXPECT_EQ(made.Child("inner").Path(), "Made1(Clone)/second/inner");
  EXPECT_FALSE(made.Child("hidden").ActiveSelf());
  EXPECT_TRUE(made.Child("belowHidden").ActiveSelf()) << "a hidden parent does not hide its children's own flags";
  EXPECT_FALSE(made.Child("belowHidden").ActiveInHierarchy());
}

// What the template says of a node, by its attached values and its item's pose, is the node's, whether it keeps its
// items or a sprite layer draws it; and an item hidden in the template, named or not, hides what it holds without
// changing their own flags.
TEST_F(TemplateTest, ANodesTagLayerPivotOrderAndPoseAreTheTemplatesInEitherForm) {
  for (const bool batched : {false, true}) {
    SCOPED_TRACE(batched ? "drawn by a layer" : "with items");
    Node& made = Make(QString(R"(
      Item {
        width: 400; height: 300; %1
        Item {
          objectName: "posed"; x: 100; y: 50; width: 40; height: 20; scale: 2; rotation: 30; z: 4
          Node.tag: "prize"; Node.layer: 8; Node.pivot: Qt.point(0, 1); Node.order: 3
        }
        Item { objectName: "hidden"; visible: false; Item { objectName: "belowHidden" } }
        Item { visible: false; Item { objectName: "inHiddenDecoration" } }
        Item { objectName: "nearer"; z: 10 }
      })")
                          .arg(batched ? "Node.batched: true" : "")
                          .toStdString());
    Node& posed = made.Child("posed");
    ASSERT_EQ(posed.Body().IsEntry(), batched);
    EXPECT_EQ(posed.Tag(), "prize");
    EXPECT_EQ(posed.GetLayer(), Layer::Fish);
    EXPECT_EQ(posed.SortingOrder(), 3);
    EXPECT_EQ(posed.LocalScale(), Vec3(2, 2, 1));
    EXPECT_NEAR(posed.LocalEuler().z, 330, 1e-3) << "a turn clockwise on the screen";
    EXPECT_EQ(posed.LocalPosition().z, -4) << "nearer as the item's z is larger";
    // The pivot in the bottom left, y up: the rectangle stands above and right of it.
    EXPECT_EQ(posed.LocalRect().x, 0);
    EXPECT_EQ(posed.LocalRect().y, 0);
    // The scale and the turn apply once, as the node's pose: 20 units along the node's x are 40 on the screen.
    const Vec2 along = posed.LocalToWorld(Vec2(20, 0)) - posed.LocalToWorld(Vec2(0));
    EXPECT_NEAR(glm::length(along), 40 / kCanvasUnitsPerWorldUnit, 1e-4);
    EXPECT_NEAR(posed.Angle(), 330, 1e-2);
    EXPECT_GT(posed.DrawingPlace(), made.Child("nearer").DrawingPlace()) << "its order lifts it above a nearer one";

    EXPECT_FALSE(made.Child("hidden").ActiveSelf());
    EXPECT_TRUE(made.Child("belowHidden").ActiveSelf());
    EXPECT_FALSE(made.Child("belowHidden").ActiveInHierarchy());
    EXPECT_TRUE(made.Child("inHiddenDecoration").ActiveSelf());
    made.Destroy();
    Step();
  }
}

// A scroll view needs a node for its window and its content, named or not; other widgets of unnamed items, a label
// here, stay looks of the node above them.
TEST_F(TemplateTest, AnUnnamedScrollViewIsANodeThatScrollsItsContent) {
  Node& made = Make(R"(
    Item {
      anchors.fill: parent
      Label { text: "title" }
      Item {
        anchors.fill: parent
        ScrollView {
          anchors.centerIn: parent; width: 600; height: 300
          Column {
            objectName: "content"; width: parent.width
            Repeater { model: 10; Rectangle { width: 600; height: 100 } }
          }
        }
      }
    })");
  ASSERT_EQ(made.ChildCount(), 1) << "the label and the plain item are looked through";
  EXPECT_FALSE(made.Get<ui::Label>()) << "an unnamed item's label is a look, no widget of the node above";
  Node& view = made.ChildAt(0);
  EXPECT_EQ(view.Name(), "");
  ASSERT_TRUE(view.Get<ui::ScrollView>());
  Node& content = made.Child("content");
  EXPECT_EQ(&content, &view.ChildAt(0)) << "the content is the view's, and still found by its name from above";
  Drag(view, Vec2(0, 300));
  Pass(1);
  EXPECT_GT(content.Offset().y, 200) << "the content followed the finger up";
  // Drawn by the software scene graph, which samples every picture alike wherever it stands, the content follows the
  // finger to a fraction of a unit; only a window drawn through a graphics API moves it by whole pixels.
  Drag(view, Vec2(0, -100.25f));
  Pass(1);
  EXPECT_NE(std::fmod(content.Offset().y, 1.0f), 0.0f) << content.Offset().y;
}

TEST_F(TemplateTest, ABehaviourGetsItsFieldsBeforeAnyAwake) {
  Node& made = Make(R"(
    Item {
      Item { id: page; objectName: "page" }
      Behaviour {
        type: "Fields"
        property var pages: [page]
        property real delay: 0.5
        property string word: "金币"
        property size box: Qt.size(40, 60)
        property color tint: "#ff0000"
        property Item nothing: null
        property var table: ({"coins": 3, "name": "金币"})
      }
    })");
  const Fields& component = made.Require<Fields>();
  EXPECT_TRUE(component.configured_before_awake);
  const Value& fields = component.fields;
  EXPECT_EQ(fields["pages"].At(0).AsRef<Node>().Get(), &made.Child("page"));
  EXPECT_FLOAT_EQ(fields["delay"].AsFloat(), 0.5f);
  EXPECT_EQ(fields["word"].AsString(), "金币");
  EXPECT_EQ(fields["box"].As<Vec2>(), Vec2(40, 60));
  EXPECT_EQ(fields["tint"].As<Color>(), Color::Hex(0xff0000));
  EXPECT_TRUE(fields["nothing"].IsNull());
  EXPECT_EQ(fields["table"]["coins"].AsInt(), 3);
  EXPECT_EQ(fields["table"]["name"].AsString(), "金币");
}

// Below a hidden parent every item seems hidden: an instance made there still takes its own flags, and once the
// parent shows, it stands in the parent's item and shows with it. An instance's items go with its parent's.
TEST_F(TemplateTest, AnInstanceBelowAHiddenParentKeepsItsOwnFlagsAndGoesWithItsParent) {
  Node& made = Make(R"(
    Item {
      Item {
        objectName: "holder"; visible: false
        Prefab { name: "card"; Item { Item { objectName: "title" } Item { objectName: "mark"; visible: false } } }
      }
    })");
  Node& holder = made.Child("holder");
  Node& card = made.Prefab("card")->Instantiate(&holder);
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_TRUE(card.Child("title").ActiveSelf());
  EXPECT_FALSE(card.Child("mark").ActiveSelf());
  EXPECT_FALSE(card.ActiveInHierarchy());
  EXPECT_EQ(card.Item().parentItem(), &holder.Item());
  holder.SetActive(true);
  EXPECT_TRUE(card.Child("title").ActiveInHierarchy());
  EXPECT_TRUE(card.Item().isVisible());

  const QPointer<QQuickItem> item = &card.Item();
  made.Destroy();
  Step();
  EXPECT_TRUE(item.isNull());
}

TEST_F(TemplateTest, APrefabIsFoundFromAboveAndMadeAgainAndAgain) {
  Node& made = Make(R"(
    Item {
      Column { objectName: "rows"; Prefab { name: "row"; Item { objectName: "cell"; width: 10; height: 20 } } }
    })");
  const TemplatePtr row = made.Prefab("row");
  Node& rows = made.Child("rows");
  row->Instantiate(&rows);
  Node& second = row->Instantiate(&rows);
  EXPECT_EQ(second.Name(), "row(Clone)");
  EXPECT_EQ(rows.ChildCount(), 2);
  Step();
  EXPECT_FLOAT_EQ(second.LocalPosition().y - rows.ChildAt(0).LocalPosition().y, -20) << "the column places its rows";
  EXPECT_THROW(made.Prefab("nothing"), std::runtime_error);
}

TEST_F(TemplateTest, ANodeMovedOutOfItsTemplateOutlivesIt) {
  Node& made = Make(R"(Item { Item { objectName: "kept" } })");
  Node& kept = made.Child("kept");
  Node& elsewhere = Node::Create("elsewhere");
  kept.SetParent(elsewhere);
  made.Destroy();
  Step();
  EXPECT_NO_THROW(kept.Item()) << "the template's item took the moved node's item with it";
  EXPECT_EQ(elsewhere.Child("kept").Path(), "elsewhere/kept");
}

TEST_F(TemplateTest, DestroyingAnInstanceRunsNoBindingAgainstItsHalfGoneItems) {
  // A warning of QML is an error in the log, which fails the test.
  Node& made = Make(R"(
    Item {
      width: 400; height: 300
      Item { id: bar; objectName: "bar"; width: 100; height: 20 }
      Item {
        id: tip; objectName: "tip"; anchors { left: bar.left; top: bar.bottom } width: bar.width
        Prefab { name: "cell"; Item { width: parent.width / 2; Item { y: parent.height } } }
      }
      Repeater { id: dots; model: 3; Item { required property int index; y: parent.height * index / dots.count } }
      Item { objectName: "title"; visible: bar.visible }
    })");
  // An instance placed inside binds to its parent, and must leave before that parent goes; so must a moved node.
  made.Prefab("cell")->Instantiate(&made.Child("tip"));
  made.Child("tip").SetParent(made.Child("bar"));
  const Ref<Node> bar = made.Child("bar");
  made.Destroy();
  Step();
  EXPECT_FALSE(bar);
}

TEST_F(TemplateTest, ATemplateThatDoesNotCompileIsALoggedError) {
  test::ExpectError("does not load");
  EXPECT_THROW(Make("Item { nonsense: }"), test::Stuck);
}

TEST_F(TemplateTest, AnUnknownBehaviourIsLoggedAndTheRestIsMade) {
  test::ExpectError("NoSuchComponent");
  Node& made = Make(R"(Item { Behaviour { type: "NoSuchComponent" } Item { objectName: "child" } })");
  EXPECT_EQ(made.ChildCount(), 1);
}

TEST_F(TemplateTest, ALabelShowsMarkupItDoesNotKnowLiterally) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      SeaBackdrop {}
      Label { objectName: "name"; anchors.centerIn: parent; size: Theme.heading }
    })");
  ui::Label& label = made.Child("name").Require<ui::Label>();
  const std::string nickname = R"(<img src="http://127.0.0.1:9/x.png"><COLOR=#ffe98a>金币</color> <b>x5</b>)";
  label.SetText(nickname);
  EXPECT_EQ(label.PlainText(), R"(<img src="http://127.0.0.1:9/x.png">金币 x5)");
  Step();
  Screenshot("engine_label_markup");
}

// A toast's label: as wide as its text up to a limit, and wrapped beyond it.
TEST_F(TemplateTest, AWrappedLabelAsWideAsItsTextKeepsOneLineWhenALongerTextFits) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Label { objectName: "tip"; width: Math.min(implicitWidth, 920); wrap: true; size: Theme.large }
    })");
  Node& tip = made.Child("tip");
  ui::Label& label = tip.Require<ui::Label>();
  label.SetText("短");
  Step();
  const Vec2 one_line = tip.Size();
  label.SetText("昵称过长(在6个汉字内)");
  Step();
  EXPECT_GT(tip.Size().x, 4 * one_line.x);
  EXPECT_EQ(tip.Size().y, one_line.y);
  std::string long_text;
  for (int i = 0; i < 20; ++i) long_text += "珊瑚";
  label.SetText(long_text);
  Step();
  EXPECT_EQ(tip.Size().x, 920);
  EXPECT_GE(tip.Size().y, 2 * one_line.y);
}

// The sea's bubbles were placed by three bindings each; the item that places them now puts them where those put them,
// to the last bit, at every phase and size.
TEST_F(TemplateTest, BubblesStandWhereTheirBindingsPutThem) {
  Node& made = Make(R"(
    Item {
      width: 1920
      height: 1080
      Item {
        id: bound
        objectName: "bound"
        property real phase: 0
        anchors.fill: parent
        Repeater {
          model: 14
          Item {
            required property int index
            readonly property real risen: (bound.phase * (3 + index % 4) + index * 0.37) % 1
            objectName: "bubble" + index
            width: 12 + index * 7 % 20
            height: width
            x: bound.width * ((index * 0.618 + 0.05) % 1) + 14 * Math.sin(risen * 18 + index)
            y: (bound.height + height) * (1 - risen) - height
          }
        }
      }
      BubblesItem {
        objectName: "placed"
        anchors.fill: parent
        Repeater {
          model: 14
          Item {
            required property int index
            objectName: "bubble" + index
            width: 12 + index * 7 % 20
            height: width
          }
        }
      }
    })");
  QQuickItem& bound = made.Child("bound").Item();
  QQuickItem& placed = made.Child("placed").Item();
  for (const QSizeF size : {QSizeF(1920, 1080), QSizeF(1280, 720)}) {
    made.Item().setSize(size);
    for (const double phase : {0.0, 0.013, 0.25, 0.5, 0.7777, 0.999}) {
      bound.setProperty("phase", phase);
      placed.setProperty("phase", phase);
      for (int index = 0; index < 14; ++index) {
        const QString name = QString("bubble%1").arg(index);
        const auto named = [&](const QQuickItem& field) -> const QQuickItem* {
          const QList<QQuickItem*> children = field.childItems();
          const auto found = std::ranges::find(children, name, &QObject::objectName);
          return found == children.end() ? nullptr : *found;
        };
        const QQuickItem* expected = named(bound);
        const QQuickItem* bubble = named(placed);
        ASSERT_TRUE(expected && bubble) << index;
        EXPECT_EQ(bubble->x(), expected->x()) << index << " at " << phase;
        EXPECT_EQ(bubble->y(), expected->y()) << index << " at " << phase;
      }
    }
  }
}

// Where a bubble of that index stands in a field of that size, at that phase, as the bindings above put it.
QPointF BubbleAt(int index, double phase, QSizeF field, qreal height) {
  const double risen = std::fmod(phase * (3 + index % 4) + index * 0.37, 1);
  return {field.width() * std::fmod(index * 0.618 + 0.05, 1) + 14 * std::sin(risen * 18 + index),
          (field.height() + height) * (1 - risen) - height};
}

// A bubble grown, or its field resized, rises from where its new size puts it; one taken out of the field is left
// where it is; and a field that is in no window yet places its bubbles all the same.
TEST_F(TemplateTest, BubblesFollowTheirSizesAndTheirFieldsAndLeaveOnesTakenOut) {
  Node& made = Make(R"(
    BubblesItem {
      width: 400; height: 300
      Repeater { model: 3; Item { required property int index; objectName: "bubble" + index; width: 10; height: 10 } }
    })");
  auto& field = static_cast<ui::BubblesItem&>(made.Item());
  std::vector<QQuickItem*> bubbles(3);
  for (QQuickItem* child : field.childItems()) {
    for (int index = 0; index < 3; ++index) {
      if (child->objectName() == QString("bubble%1").arg(index)) bubbles[index] = child;
    }
  }
  ASSERT_TRUE(bubbles[0] && bubbles[1] && bubbles[2]);
  const auto bubble = [&](int index) -> QQuickItem& { return *bubbles[index]; };
  const auto expect_at = [&](int index, QPointF at, const char* what) {
    EXPECT_NEAR(bubble(index).x(), at.x(), 1e-6) << what << ", bubble " << index;
    EXPECT_NEAR(bubble(index).y(), at.y(), 1e-6) << what << ", bubble " << index;
  };
  field.SetPhase(0.3);
  for (int index = 0; index < 3; ++index) expect_at(index, BubbleAt(index, 0.3, {400, 300}, 10), "placed");
  bubble(0).setHeight(40);
  expect_at(0, BubbleAt(0, 0.3, {400, 300}, 40), "grown");
  field.setSize({800, 600});
  expect_at(1, BubbleAt(1, 0.3, {800, 600}, 10), "in a larger field");
  QQuickItem& out = bubble(2);
  const QPointF left_at = out.position();
  out.setParentItem(field.parentItem());
  field.SetPhase(0.6);
  EXPECT_EQ(out.position(), left_at) << "taken out, it is no bubble of the field's";
  expect_at(1, BubbleAt(1, 0.6, {800, 600}, 10), "risen on");

  ui::BubblesItem alone;
  alone.setSize({200, 100});
  QQuickItem lone;
  lone.setProperty("index", 1);
  lone.setSize({10, 10});
  lone.setParentItem(&alone);
  alone.SetPhase(0.5);
  const QPointF at = BubbleAt(1, 0.5, {200, 100}, 10);
  EXPECT_NEAR(lone.x(), at.x(), 1e-6);
  EXPECT_NEAR(lone.y(), at.y(), 1e-6);
  lone.setParentItem(nullptr);
}

// While no picture of the window shows them (the lobby under a screen's scrim), the bubbles wait where they stand as
// the phase runs on; the word that the next frame shows them places them where the phase has them, before that frame
// is drawn, and from then on each phase places them at once.
TEST_F(TemplateTest, BubblesThatNoPictureShowsWaitUntilAFrameShowsThem) {
  Node& made = Make(R"(
    Item {
      width: 1920
      height: 1080
      BubblesItem {
        objectName: "waiting"
        anchors.fill: parent
        Repeater { model: 4; Item { required property int index; width: 12 + index * 7; height: width } }
      }
      BubblesItem {
        objectName: "shown"
        anchors.fill: parent
        Repeater { model: 4; Item { required property int index; width: 12 + index * 7; height: width } }
      }
    })");
  QQuickItem& waiting = made.Child("waiting").Item();
  QQuickItem& shown = made.Child("shown").Item();
  ASSERT_NE(waiting.window(), nullptr);
  auto& grid = ui::WindowService<ui::PixelGrid>(*waiting.window());
  const auto places = [](const QQuickItem& field) {
    std::vector<QPointF> at;
    for (const QQuickItem* bubble : field.childItems()) {
      if (bubble->property("index").isValid()) at.push_back(bubble->position());
    }
    return at;
  };
  const auto run_to = [&](double phase) {
    waiting.setProperty("phase", phase);
    shown.setProperty("phase", phase);
  };
  QQuickItem* const unseen[] = {&waiting};
  run_to(0.1);
  ASSERT_EQ(places(waiting).size(), 4u);
  ASSERT_EQ(places(waiting), places(shown));
  grid.Unseen(unseen);
  run_to(0.2);
  const std::vector<QPointF> stood = places(waiting);
  EXPECT_NE(stood, places(shown)) << "the bubbles that no picture shows moved with the phase";
  // Still unseen in the next frame.
  grid.Unseen(unseen);
  run_to(0.3);
  EXPECT_EQ(places(waiting), stood);
  grid.Unseen({});
  EXPECT_EQ(places(waiting), places(shown)) << "the frame that shows the bubbles draws them where they stood";
  run_to(0.4);
  EXPECT_EQ(places(waiting), places(shown));
}

// A node moved among its siblings is drawn in its new place, past siblings that a row of the template holds: each
// sibling, or the row that holds it, is drawn in the order of the list.
TEST_F(TemplateTest, ANodeMovedAmongItsSiblingsIsDrawnInItsNewPlace) {
  Node& made = Make(R"(
    Item {
      Item { objectName: "first" }
      Row { Item { objectName: "inRow" } }
      Item { objectName: "second" }
      Column { Item { objectName: "inColumn" } }
      Item { objectName: "third" }
    })");
  Node& late = Node::Create("late", &made);
  late.SetSiblingIndex(2);
  std::vector<std::string> drawn;
  for (const Ref<Node>& child : made.Children()) drawn.emplace_back(child->Name());
  ASSERT_THAT(drawn, ElementsAre("first", "inRow", "late", "second", "inColumn", "third"));
  for (int i = 1; i < made.ChildCount(); ++i) {
    EXPECT_LT(made.ChildAt(i - 1).DrawingPlace(), made.ChildAt(i).DrawingPlace())
        << made.ChildAt(i - 1).Name() << " under " << made.ChildAt(i).Name();
  }
  EXPECT_LT(made.DrawingPlace(), made.ChildAt(0).DrawingPlace()) << "a node over its parent";
  Node& behind = Node::Create("behind", &made);
  behind.SetLocalPosition(Vec3(0, 0, 1));
  EXPECT_GT(made.DrawingPlace(), behind.DrawingPlace()) << "a farther one under its parent";
  EXPECT_LT(behind.DrawingPlace(), made.ChildAt(0).DrawingPlace()) << "and under its siblings";
}

}  // namespace
}  // namespace coral
