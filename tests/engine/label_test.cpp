// Labels: the colours their markup understands, where a label placed by code stands when its text changes, and where
// and how a label draws its text.
#include "engine/widgets/label.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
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

// Each span as "start+length", then " #aarrggbb", " size" and " bold" for what it sets.
std::string SpansOf(const ui::Markup& markup) {
  std::string out;
  for (const ui::Markup::Span& span : markup.spans) {
    if (!out.empty()) out += "; ";
    out += std::to_string(span.start) + "+" + std::to_string(span.length);
    if (span.style.color.isValid()) out += " " + span.style.color.name(QColor::HexArgb).toStdString();
    if (span.style.size > 0) out += " " + std::to_string(span.style.size);
    if (span.style.bold) out += " bold";
  }
  return out;
}

TEST(LabelMarkup, TagsNestCloseAndFallBackToText) {
  struct Case {
    const char* source;
    const char* plain;
    const char* spans;
  };
  const std::vector<Case> cases = {
      {"plain", "plain", ""},
      {"a<b>bc</b>d", "abcd", "1+2 bold"},
      {"<B>x</b>", "x", "0+1 bold"},
      {"<size=30>ab</size>c", "abc", "0+2 30"},
      // A size is bounded, and one of no size is text.
      {"<size=200>a</size>", "a", "0+1 200"},
      {"<size=201>a</size>", "a", "0+1 200"},
      {"<size=9999>a</size>", "a", "0+1 200"},
      {"<size=1>a</size>", "a", "0+1 1"},
      {"<size=0>a</size>", "<size=0>a</size>", ""},
      {"<b=1>a</b>", "<b=1>a</b>", ""},
      {"<i>a</i>", "<i>a</i>", ""},
      // Nested, the inner tag adds to the outer and gives way to it where it closes.
      {"<color=red><size=40>a<b>b</b></size>c</color>d", "abcd",
       "0+1 #ffff0000 40; 1+1 #ffff0000 40 bold; 2+1 #ffff0000"},
      {"<color=red>a<color=#00ff00>b</color>c</color>", "abc", "0+1 #ffff0000; 1+1 #ff00ff00; 2+1 #ffff0000"},
      // A closing tag closes the innermost of its name, even across another.
      {"<b>a<size=20>b</b>c</size>d", "abcd", "0+1 bold; 1+1 20 bold; 2+1 20"},
      // Left open, a tag holds to the end; with nothing to close, or with a value, a closing tag is text.
      {"x<b>yz", "xyz", "1+2 bold"},
      {"a</b>c", "a</b>c", ""},
      {"<b>a</b=1>c", "a</b=1>c", "0+1 bold; 1+7 bold"},
      // Tags with nothing between them make no span.
      {"<b></b>a", "a", ""},
  };
  for (const Case& it : cases) {
    const ui::Markup markup = ui::Markup::Parse(QString::fromUtf8(it.source));
    EXPECT_EQ(markup.text.toStdString(), it.plain) << it.source;
    EXPECT_EQ(SpansOf(markup), it.spans) << it.source;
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

// The bounds of the pixels that text lit on a black window, and the window's picture.
struct Ink {
  QRect bounds;
  QImage window;
};

// The bounds of the lit pixels of the rows from `top` to before `bottom`.
QRect InkWithin(const QImage& window, int top, int bottom) {
  QRect bounds;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < window.width(); ++x) {
      const QRgb pixel = window.pixel(x, y);
      if (qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 120) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

class LabelDrawingTest : public test::EngineTest {
 protected:
  LabelDrawingTest() {
    scene_ = &Make(R"(
      Item {
        width: 1920; height: 1080
        Rectangle { anchors.fill: parent; color: "black" }
        Label { objectName: "label"; x: 400; y: 300; width: 600; height: 200; size: 60; color: "white"
                outline: "transparent"; text: "MMMM" }
      })");
    label_ = &scene_->Child("label").Item();
  }

  void Set(const char* property, const QVariant& value) { label_->setProperty(property, value); }

  // The label's rectangle in the window's pixels.
  QRectF Box() const {
    const QRectF scene = label_->mapRectToScene(QRectF(0, 0, label_->width(), label_->height()));
    const qreal density = static_cast<qreal>(Window().width()) / label_->window()->width();
    return {scene.x() * density, scene.y() * density, scene.width() * density, scene.height() * density};
  }

  static QImage Window() { return Engine::Get().Screenshot().convertToFormat(QImage::Format_ARGB32); }

  Ink Drawn() {
    Step();
    Step();
    const QImage window = Window();
    return {InkWithin(window, 0, window.height()), window};
  }

  Node* scene_ = nullptr;
  QQuickItem* label_ = nullptr;
};

// Its alignment places the text against a side of the label or in its middle, at every density of the window, and
// the text is as large on the window as its size at that density.
TEST_F(LabelDrawingTest, ALabelDrawsItsTextWhereItsAlignmentPutsIt) {
  struct Shape {
    int width, height;
  };
  std::optional<int> full_width;
  std::optional<qreal> top_offset;
  for (const Shape shape : {Shape{1920, 1080}, Shape{1280, 720}}) {
    ResizeWindow(shape.width, shape.height);
    const QRectF box = Box();
    const qreal density = box.width() / 600;
    SCOPED_TRACE(shape.width);
    // Left, middle and right; top, middle and bottom.
    std::vector<QRect> across;
    for (const int align : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
      Set("align", align);
      across.push_back(Drawn().bounds);
    }
    Set("align", static_cast<int>(Qt::AlignLeft));
    std::vector<QRect> down;
    for (const int valign : {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom}) {
      Set("valign", valign);
      down.push_back(Drawn().bounds);
    }
    Set("valign", static_cast<int>(Qt::AlignVCenter));
    ASSERT_FALSE(across[0].isEmpty());
    const int width = across[0].width();
    const int height = across[0].height();
    if (!full_width) full_width = width;
    // As wide as the font's capitals, none of them cut at the texture's edge.
    QFont font(QStringList{label_->property("family").toString(), label_->property("emojiFamily").toString()});
    font.setPixelSize(60);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRectF tight = QFontMetricsF(font).tightBoundingRect("MMMM");
    EXPECT_NEAR(width, tight.width() * density, 2 + density);
    EXPECT_NEAR(height, tight.height() * density, 2 + density);
    // The capitals stand as far below the label's top at every density.
    if (!top_offset) top_offset = across[0].top() - box.top();
    EXPECT_NEAR(across[0].top() - box.top(), *top_offset * density, 1.5);
    // Four capitals of 60 units are some 200 units wide, and as wide at every density.
    EXPECT_NEAR(width, *full_width * density, 2);
    EXPECT_GT(width, 150 * density);
    EXPECT_LT(width, 280 * density);
    for (const QRect& ink : across) {
      EXPECT_NEAR(ink.width(), width, 1);
      EXPECT_NEAR(ink.top(), across[0].top(), 1);
    }
    for (const QRect& ink : down) {
      EXPECT_NEAR(ink.height(), height, 1);
      EXPECT_NEAR(ink.left(), across[0].left(), 1);
    }
    const qreal bearing = 8 * density;
    EXPECT_GE(across[0].left(), box.left() - 1);
    EXPECT_LE(across[0].left(), box.left() + bearing);
    EXPECT_LE(across[2].right(), box.right() + 1);
    EXPECT_GE(across[2].right(), box.right() - bearing);
    EXPECT_NEAR(across[1].center().x(), box.center().x(), 2);
    // The line's height is 1.3 of its size, its capitals in the line's upper middle.
    const qreal line = 60 * 1.3 * density;
    EXPECT_GE(down[0].top(), box.top());
    EXPECT_LE(down[0].top(), box.top() + line / 2);
    EXPECT_NEAR(down[2].top() - down[0].top(), box.height() - line, 2);
    EXPECT_NEAR(down[1].top() - down[0].top(), (box.height() - line) / 2, 2);
    EXPECT_NEAR(down[1].top() - across[0].top(), 0, 1) << "in the middle by default";
  }
}

// A label that fits its text shrinks a line too long for it to its width, and a wrapped one until its lines fit its
// height; a label given a new text or a new width draws anew.
TEST_F(LabelDrawingTest, ALabelThatFitsItsTextShrinksItToItsWidthOrItsHeight) {
  Set("text", "MMMMMMMMMMMM");
  Set("width", 300);
  const QRect overflowing = Drawn().bounds;
  EXPECT_GT(overflowing.width(), 450) << "not fitted, the text runs past the label";
  Set("fit", true);
  QRect ink = Drawn().bounds;
  QRectF box = Box();
  EXPECT_GE(ink.left(), box.left() - 1);
  EXPECT_LE(ink.right(), box.right() + 1);
  EXPECT_GT(ink.width(), 0.9 * box.width()) << "shrunk only as far as it must";
  Set("width", 450);
  const Ink resized = Drawn();
  ink = resized.bounds;
  box = Box();
  EXPECT_LE(ink.right(), box.right() + 1);
  EXPECT_GT(ink.width(), 0.9 * box.width()) << "drawn again for its new width";
  // Drawn afresh at that width, not its old picture stretched.
  Set("text", "M");
  Drawn();
  Set("text", "MMMMMMMMMMMM");
  EXPECT_EQ(Drawn().window.copy(ink), resized.window.copy(ink)) << "as a label drawn at that width from the start";
  Set("text", "MMMM");
  EXPECT_LT(Drawn().bounds.width(), 0.5 * box.width()) << "drawn again for its new text";

  // Wrapped: the lines shrink together until they fit its height, and no further than they must.
  Set("text", "MMMM MMMM MMMM MMMM MMMM MMMM");
  Set("width", 300);
  Set("height", 150);
  Set("wrap", true);
  ink = Drawn().bounds;
  box = Box();
  EXPECT_GE(ink.top(), box.top() - 1);
  EXPECT_LE(ink.bottom(), box.bottom() + 1);
  EXPECT_LE(ink.right(), box.right() + 1);
  EXPECT_GT(ink.height(), 0.6 * box.height());
  Set("fit", false);
  EXPECT_GT(Drawn().bounds.height(), box.height() * 1.5) << "unfitted, the lines run past its foot";
}

// A border lies all around the text in its colour, some 0.055 of the size wide and at least a pixel; a clear one, or
// none, draws none. A gradient colours the text from its top colour at the capitals' top to its bottom colour at
// their foot.
TEST_F(LabelDrawingTest, ALabelsBorderAndGradientFollowItsText) {
  const QRect bare = Drawn().bounds;
  Set("outline", QColor(255, 0, 0));
  const Ink bordered = Drawn();
  // 60 by 0.055 is 3.3, drawn as three pixels.
  EXPECT_NEAR(bare.left() - bordered.bounds.left(), 3, 1);
  EXPECT_NEAR(bordered.bounds.right() - bare.right(), 3, 1);
  EXPECT_NEAR(bare.top() - bordered.bounds.top(), 3, 1);
  EXPECT_NEAR(bordered.bounds.bottom() - bare.bottom(), 4, 1);
  const QRgb left = bordered.window.pixel(bordered.bounds.left(), bare.center().y());
  EXPECT_GT(qRed(left), 100);
  EXPECT_LT(qGreen(left) + qBlue(left), 60) << "the border's colour";
  EXPECT_EQ(qGreen(bordered.window.pixel(bare.center())), qRed(bordered.window.pixel(bare.center())))
      << "the text keeps its own colour";
  // Not bold, the text is narrower.
  Set("outline", QColor());
  Set("bold", false);
  EXPECT_LT(Drawn().bounds.width(), bare.width() - 4);
  Set("bold", true);
  // Shrunk to fit, its border shrinks with it: to half the width, 1.65 pixels, drawn as two.
  Set("outline", QColor(255, 0, 0));
  Set("width", bare.width() / 2);
  Set("fit", true);
  const QRect fitted_bordered = Drawn().bounds;
  Set("outline", QColor(255, 0, 0, 0));
  const QRect fitted = Drawn().bounds;
  EXPECT_EQ(fitted.left() - fitted_bordered.left(), 2);
  Set("fit", false);
  Set("width", 600);
  // On a window of two thirds of a pixel a unit, 2.2 pixels, drawn as two.
  ResizeWindow(1280, 720);
  const QRect third_bare = Drawn().bounds;
  Set("outline", QColor(255, 0, 0));
  EXPECT_EQ(third_bare.left() - Drawn().bounds.left(), 2);
  ResizeWindow(1920, 1080);
  // A small label still has a border of a pixel: 10 by 0.055 is 0.55, and 8 by it 0.44.
  for (const int size : {10, 8}) {
    Set("outline", QColor(255, 0, 0));
    Set("size", size);
    Set("text", "MMMMMMMMMMMM");
    const Ink small = Drawn();
    Set("outline", QColor(255, 0, 0, 0));
    const QRect small_bare = Drawn().bounds;
    EXPECT_EQ(small_bare.left() - small.bounds.left(), 1) << size;
    Set("outline", QColor());
    EXPECT_EQ(Drawn().bounds, small_bare) << "no border";
  }

  Set("size", 60);
  Set("text", "MMMM");
  Set("gradientTop", QColor(255, 0, 0));
  Set("gradientBottom", QColor(0, 0, 255));
  const Ink tinted = Drawn();
  const auto row_colour = [&tinted](int y) {
    int red = 0;
    int blue = 0;
    for (int x = tinted.bounds.left(); x <= tinted.bounds.right(); ++x) {
      red += qRed(tinted.window.pixel(x, y));
      blue += qBlue(tinted.window.pixel(x, y));
    }
    return std::pair{red, blue};
  };
  const auto [top_red, top_blue] = row_colour(tinted.bounds.top() + 2);
  const auto [foot_red, foot_blue] = row_colour(tinted.bounds.bottom() - 2);
  EXPECT_GT(top_red, 4 * top_blue);
  EXPECT_GT(foot_blue, 4 * foot_red);
}

// A label without a border, or with a clear one, draws its text alone: on a grey window nothing about the text is
// darker than the window, where a border's copy of the text a pixel below it would be dark, as a black border is.
TEST_F(LabelDrawingTest, ALabelWithoutABorderDrawsNothingDarkerThanTheWindow) {
  constexpr QRgb kGrey = 0xff808080;
  scene_->Item().childItems().front()->setProperty("color", QColor(kGrey));
  struct Case {
    const char* what;
    QColor outline;
    bool dark;
  };
  const Case cases[] = {
      {"no colour", QColor(), false},
      {"a clear red", QColor(255, 0, 0, 0), false},
      {"a clear black", QColor(0, 0, 0, 0), false},
      {"black", QColor(0, 0, 0), true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Set("outline", test.outline);
    const QImage window = Drawn().window;
    const QRect box = Box().toAlignedRect();
    int darker = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb pixel = window.pixel(x, y);
        if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < qRed(kGrey) - 8) ++darker;
      }
    }
    EXPECT_EQ(darker > 0, test.dark) << darker << " pixels darker than the window";
  }
}

// Labels of different texts drawn alike otherwise each draw their own; a text too long for one texture is drawn whole,
// more coarsely.
TEST_F(LabelDrawingTest, EachLabelDrawsItsOwnTextAndALongOneWhole) {
  Set("visible", false);
  Make(R"(
    Item {
      width: 1920; height: 1080
      Label { x: 100; y: 100; size: 60; color: "white"; outline: "transparent"; text: "MM" }
      Label { x: 100; y: 300; size: 60; color: "white"; outline: "transparent"; text: "MMMMMM" }
    })");
  const QImage both = Drawn().window;
  const QRect two = InkWithin(both, 50, 250);
  const QRect six = InkWithin(both, 250, 450);
  ASSERT_FALSE(two.isEmpty());
  // The strokes that a row through the capitals' middle crosses: three times as many for three times the letters.
  const auto strokes_in = [](const QImage& window, const QRect& ink) {
    int count = 0;
    bool lit = false;
    for (int x = ink.left(); x <= std::min(ink.right() + 1, window.width() - 1); ++x) {
      const QRgb pixel = window.pixel(x, ink.center().y());
      const bool now = qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 120;
      count += now && !lit ? 1 : 0;
      lit = now;
    }
    return count;
  };
  const auto strokes = [&](const QRect& ink) { return strokes_in(both, ink); };
  EXPECT_GT(strokes(two), 1);
  EXPECT_EQ(strokes(six), 3 * strokes(two));

  // Two hundred capitals of 60 units are some 10,000 pixels, more than a texture holds: drawn more coarsely, they
  // still run from the label's side on past the window's, a capital every 50 pixels or so, some strokes run together.
  Set("visible", true);
  Set("y", 600);
  Set("text", QString(200, 'M'));
  const QImage window = Drawn().window;
  const QRect long_ink = InkWithin(window, 550, 1080);
  EXPECT_NEAR(long_ink.left(), Box().left(), 8);
  EXPECT_EQ(long_ink.right(), window.width() - 1);
  const int per_capital = strokes(two) / 2;
  const QRect middle(long_ink.left(), long_ink.top(), long_ink.width() - 1, long_ink.height());
  EXPECT_GT(strokes_in(window, middle), 15 * per_capital);
}

// A label with no text is as tall as a line and no wider than nothing; a wrapped one is as tall as its lines at its
// width, measured again as its width changes, and on one line where it has no width yet. A label of no width draws
// nothing and reaches past nothing; one of a unit's width draws its text past it.
TEST_F(LabelDrawingTest, ALabelMeasuresItsTextAndDrawsNothingWithoutAWidth) {
  Set("width", 0);
  EXPECT_TRUE(Drawn().bounds.isEmpty());
  EXPECT_FALSE(label_->property("overflows").toBool());
  Set("width", 1);
  EXPECT_GT(Drawn().bounds.width(), 150);
  EXPECT_TRUE(label_->property("overflows").toBool());

  Node& made = Make(R"(
    Item {
      Label { objectName: "empty"; size: 60 }
      Label { objectName: "wrapped"; size: 30; wrap: true; text: "MMMM MMMM MMMM MMMM" }
    })");
  const QQuickItem& empty = made.Child("empty").Item();
  EXPECT_EQ(empty.implicitWidth(), 0);
  EXPECT_EQ(empty.implicitHeight(), 78) << "a line of 60 units is 1.3 of them";
  QQuickItem& wrapped = made.Child("wrapped").Item();
  const qreal line = wrapped.implicitHeight();
  EXPECT_EQ(line, 39) << "with no width yet, one line";
  wrapped.setWidth(0);
  Step();
  EXPECT_EQ(wrapped.implicitHeight(), line) << "with none, one line";
  wrapped.setWidth(200);
  Step();
  EXPECT_GE(wrapped.implicitHeight(), 3 * line) << "a word a line";
  EXPECT_FALSE(wrapped.property("overflows").toBool()) << "as tall as its lines";
  wrapped.setWidth(1000);
  Step();
  EXPECT_EQ(wrapped.implicitHeight(), line) << "measured again for its new width";
}

}  // namespace
}  // namespace coral
