// A label's block of text: each line as tall as its largest letters, the lines broken to the width, a text too long
// for its room ended with an ellipsis within it, and the lines aligned.
#include "engine/widgets/qt/text_block.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cmath>
#include <vector>

#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

using TextBlockTest = test::EngineTest;

// The size is set in pixels, not points, so the heights expected below do not depend on the
// screen's resolution.
QFont FontOf(int pixels) {
  QFont font;
  font.setPixelSize(pixels);
  return font;
}

TEST(TextBlock, ThingsStartWhereTheirAlignmentLeavesThem) {
  struct Case {
    int align;
    qreal start;
  };
  const std::vector<Case> cases = {
      {Qt::AlignLeft, 0},
      {Qt::AlignTop, 0},
      {Qt::AlignHCenter, 15},
      {Qt::AlignVCenter, 15},
      {Qt::AlignRight, 30},
      {Qt::AlignBottom, 30},
      {Qt::AlignCenter, 15},
      {Qt::AlignRight | Qt::AlignTop, 30},
      {Qt::AlignLeft | Qt::AlignBottom, 30},
  };
  // 30 is the room left over. The centre flags take half of it, 15, and right or bottom take it
  // all. Left and top add nothing, so right with top still gives 30.
  for (const Case& it : cases) EXPECT_EQ(ui::AlignedStart(it.align, 30), it.start) << it.align;
}

// The largest letters on a line set its height: a letter of 40 makes 40 * 1.5 = 60, and with a
// plain line of 30 the block is 90. A break counts as a letter of the line that it ends, so the
// last case, with only its break at 40, is 90 too.
TEST_F(TextBlockTest, EachLineIsAsTallAsItsLargestLetters) {
  struct Case {
    const char* source;
    qreal height;
  };
  // Lines of 20 pixels at 1.5 times: 30 each, 60 for a line of 40.
  const std::vector<Case> cases = {
      {"a", 30},
      {"a\nb", 60},
      {"a\n<size=40>b</size>", 90},
      {"<size=40>a</size>\nb", 90},
      {"<size=40>a\nb</size>", 120},
      {"<size=10>a</size>\nb", 60},
      {"a\nb<size=40>c</size>", 90},
      {"a<size=40>\n</size>b", 90},
  };
  for (const Case& it : cases) {
    ui::TextBlock block(ui::Markup::Parse(QString::fromUtf8(it.source)), FontOf(20), 1.5);
    // With no width to break at, only the breaks written in the text make lines.
    const QSizeF size = block.Wrap(ui::TextBlock::kUnlimited);
    EXPECT_NEAR(size.height(), it.height, 1e-6) << it.source;
    EXPECT_EQ(block.Size(), size) << it.source;
  }
}

TEST_F(TextBlockTest, LinesBreakToTheWidthAndATextTooLongEndsWithinItsRoom) {
  const ui::Markup words = ui::Markup::Parse("one two three four five six seven eight");
  ui::TextBlock block(words, FontOf(20), 1);
  // The text has no breaks of its own, so this is one line, and its width is the measure for every
  // room below.
  const QSizeF line = block.Wrap(ui::TextBlock::kUnlimited);
  EXPECT_NEAR(line.height(), 20, 1e-6);
  const QSizeF wrapped = block.Wrap(line.width() / 2);
  EXPECT_LE(wrapped.width(), line.width() / 2);
  EXPECT_GE(wrapped.height(), 40);
  EXPECT_NEAR(std::fmod(wrapped.height(), 20), 0, 1e-6) << "whole lines";

  struct Case {
    const char* what;
    qreal width_share;
    qreal lines;
  };
  const std::vector<Case> cases = {
      {"one line, cut", 0.5, 1},
      {"two of its lines, the last cut", 0.5, 2},
      {"one line that fits", 1.01, 1},
  };
  for (const Case& it : cases) {
    ui::TextBlock cut(words, FontOf(20), 1);
    const qreal width = line.width() * it.width_share;
    // For one line the text stays unbroken, so Elide has to cut by width. For two it is broken to
    // the width first, so the height is what Elide has to keep to.
    const QSizeF all = cut.Wrap(it.lines == 1 ? ui::TextBlock::kUnlimited : width);
    cut.Elide({width, it.lines * 20});
    EXPECT_LE(cut.Size().width(), width) << it.what;
    EXPECT_NEAR(cut.Size().height(), it.lines * 20, 1e-6) << it.what;
    if (it.width_share > 1) {
      EXPECT_EQ(cut.Size(), all) << it.what << ": left as it was";
    } else {
      // Without this a cut down to the bare ellipsis would pass. At half the width, the widest
      // line left must still exceed 0.3 of the whole text's.
      EXPECT_GT(cut.Size().width(), width * 0.6) << it.what << ": cut no shorter than it must be";
    }
  }
  // A text that fits its room whole is left whole, every line of it.
  ui::TextBlock roomy(words, FontOf(20), 1);
  const QSizeF roomy_size = roomy.Wrap(line.width() / 2);
  // The room is exactly the size that Wrap gave, so equal must count as fitting.
  roomy.Elide(roomy_size);
  EXPECT_EQ(roomy.Size(), roomy_size);
}

TEST_F(TextBlockTest, ASpansSizeAndBoldnessWidenItsLettersAndItsColourPaintsThem) {
  const auto width_of = [](const char* source) {
    ui::TextBlock block(ui::Markup::Parse(source), FontOf(20), 1);
    return block.Wrap(ui::TextBlock::kUnlimited).width();
  };
  const qreal plain = width_of("WWWW");
  EXPECT_GT(width_of("<b>WWWW</b>"), plain * 1.02);
  // Twice the pixel size should give about twice the width. The bounds here are loose because
  // letter widths need not scale exactly.
  EXPECT_GT(width_of("<size=40>WWWW</size>"), plain * 1.8);
  EXPECT_LT(width_of("<size=10>WWWW</size>"), plain * 0.6);
  EXPECT_NEAR(width_of("<color=red>WWWW</color>"), plain, 1e-6);

  ui::TextBlock block(ui::Markup::Parse("<color=#ff0000>WWWW</color>"), FontOf(20), 1);
  const QSizeF size = block.Wrap(ui::TextBlock::kUnlimited);
  // toSize rounds to the nearest pixel and may lose a fraction, so two spare pixels keep the last
  // letters inside.
  QImage image(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::white);
  block.Paint(painter, Qt::AlignLeft);
  painter.end();
  int red = 0;
  int white = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      // Only fully opaque pixels of the exact colour count; the softened edges of letters match
      // neither.
      red += pixel == 0xffff0000;
      white += pixel == 0xffffffff;
    }
  }
  EXPECT_GT(red, 20) << "the span in its own colour";
  EXPECT_EQ(white, 0) << "none in the pen's";
}

TEST_F(TextBlockTest, EachLineIsPaintedAlignedWithinTheBlock) {
  // Eight equal letters over one: the second line fills an eighth of the block and leaves seven
  // eighths free.
  ui::TextBlock block(ui::Markup::Parse("WWWWWWWW\nW"), FontOf(20), 1);
  const QSizeF size = block.Wrap(ui::TextBlock::kUnlimited);
  const auto second_line_left = [&](int align) {
    QImage image(size.toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    block.Paint(painter, align);
    painter.end();
    for (int x = 0; x < image.width(); ++x) {
      // At 20 pixels a line, the second line takes rows 20 to 39; starting at 22 keeps clear of
      // the first line. Going column by column, the first hit is the leftmost.
      for (int y = 22; y < 40 && y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) > 128) return x;
      }
    }
    return -1;
  };
  const int left = second_line_left(Qt::AlignLeft);
  const int middle = second_line_left(Qt::AlignHCenter);
  const int right = second_line_left(Qt::AlignRight);
  ASSERT_GE(left, 0);
  EXPECT_LT(left, 4);
  // Centred, the line starts after half of the free 7/8, which is 7/16. The 6 pixels allow for the
  // blank margin beside a letter.
  EXPECT_NEAR(middle, size.width() * 7 / 16, 6);
  EXPECT_NEAR(right, size.width() * 7 / 8, 6);
}

}  // namespace
}  // namespace coral
