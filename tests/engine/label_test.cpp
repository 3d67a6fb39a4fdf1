// Labels: the colours their markup understands, and where a label placed by code stands when its text changes.
#include "engine/widgets/label.h"

#include <QColor>
#include <string>
#include <vector>

#include "engine/widgets/qt/markup.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

TEST(LabelMarkup, ColoursAreReadAsTheTextsWriteThem) {
  struct Case {
    const char* source;
    const char* plain;
    // As "#aarrggbb"; empty for a text with no coloured stretch.
    const char* colour;
  };
  const std::vector<Case> cases = {
      {"<color=#FFE225>40</color>", "40", "#ffffe225"},
      {"<color=yellow>3</color>颗", "3颗", "#ffffff00"},
      {"<color=#00FF01FF>“金币”</color>", "“金币”", "#ff00ff01"},
      {"<color=#c1c1c1>订单编号：</Color>1", "订单编号：1", "#ffc1c1c1"},
      // Without "#", with and without alpha.
      {"<color=00ffffff>小美 (UID：7)</color>", "小美 (UID：7)", "#ff00ffff"},
      {"<color=ff000080>半</color>", "半", "#80ff0000"},
      {"<color=fe51b3>存入</color>", "存入", "#fffe51b3"},
      // Neither a colour nor a name: shown as it stands.
      {"<color=00ffzz>x</color>", "<color=00ffzz>x</color>", ""},
      {"<color=0fff>x</color>", "<color=0fff>x</color>", ""},
  };
  for (const Case& it : cases) {
    const ui::Markup markup = ui::Markup::Parse(QString::fromUtf8(it.source));
    EXPECT_EQ(markup.text.toStdString(), it.plain) << it.source;
    if (*it.colour == '\0') {
      EXPECT_TRUE(markup.spans.empty()) << it.source;
      continue;
    }
    ASSERT_EQ(markup.spans.size(), 1u) << it.source;
    EXPECT_EQ(markup.spans[0].style.color.name(QColor::HexArgb).toStdString(), it.colour) << it.source;
  }
}

class LabelTest : public test::EngineTest {
 protected:
  // A tenth of a canvas unit, in world units.
  static constexpr float kNear = 0.001f;

  static void ExpectAt(const Node& label, Vec2 local, const std::string& what) {
    EXPECT_NEAR(label.LocalPosition().x, local.x, kNear * 100) << what;
    EXPECT_NEAR(label.LocalPosition().y, local.y, kNear * 100) << what;
  }
};

// A catch amount is placed on its fish by its middle, and then told its amount.
TEST_F(LabelTest, ALabelPlacedByCodeKeepsItsPivotWhenItsTextChanges) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Label { objectName: "middle"; text: "+0"; size: 56 }
      Label { objectName: "right"; text: "9"; Node.pivot: Qt.point(1, 0.5) }
      Label { objectName: "left"; text: "9"; Node.pivot: Qt.point(0, 1) }
    })");
  struct Case {
    const char* name;
    // The share of the width on the left of the pivot.
    float pivot;
    std::string grown;
  };
  const Vec2 place(200, -100);
  const std::vector<Case> cases = {{"middle", 0.5f, "+123500"}, {"right", 1, "99,999,999"}, {"left", 0, "12:34:56"}};
  for (const Case& it : cases) {
    Node& label = made.Child(it.name);
    label.SetLocalPosition(place);
    Step();
    const Rect before = WorldRect(label);
    label.Require<ui::Label>().SetText(it.grown);
    Step();
    const Rect after = WorldRect(label);
    ASSERT_GT(after.width, 2 * before.width) << it.name;
    ExpectAt(label, place, it.name);
    EXPECT_NEAR(after.x + it.pivot * after.width, before.x + it.pivot * before.width, kNear) << it.name;
    EXPECT_NEAR(after.y, before.y, kNear) << it.name;

    label.Require<ui::Label>().SetText("1");
    Step();
    ExpectAt(label, place, std::string(it.name) + " shrunk");
  }
}

// A long number in a narrow label reaches past it unless the label shrinks it or cuts it; a label as wide as its text,
// and one with room to spare, never do.
TEST_F(LabelTest, TellsWhetherItsTextReachesPastIt) {
  Node& made = Make(R"(
    Item {
      width: 1920; height: 1080
      Label { objectName: "narrow"; width: 120 }
      Label { objectName: "shrinks"; width: 120; fit: true }
      Label { objectName: "cut"; width: 120; elide: true }
      Label { objectName: "own"; }
      Label { objectName: "wide"; width: 900 }
      Label { objectName: "wrapped"; width: 120; height: 40; wrap: true }
    })");
  const std::vector<std::pair<const char*, bool>> cases = {{"narrow", true}, {"shrinks", false}, {"cut", false},
                                                           {"own", false},   {"wide", false},    {"wrapped", true}};
  for (const auto& [name, overflows] : cases) {
    ui::Label& label = made.Child(name).Require<ui::Label>();
    label.SetText("VIP2147483647");
    Step();
    EXPECT_EQ(label.Overflows(), overflows) << name;
    label.SetText("VIP8");
    Step();
    EXPECT_FALSE(label.Overflows()) << name << " with a short text";
  }
}

}  // namespace
}  // namespace coral
