/*
 * Turns marked-up text into positioned lines that a painter can draw. The constructor loads text
 * and formats into a Qt text layout, and Wrap then breaks it and records the block's size and each
 * line's bottom edge. Elide and Paint rely on those records, so Wrap must run first.
 */
#include "engine/widgets/qt/text_block.h"

#include <QFontMetricsF>
#include <QPainter>

namespace coral::ui {
namespace {

// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr qreal kMiddleAboveBaseline = 0.38;
constexpr QChar kEllipsis = u'…';

QTextLayout::FormatRange FormatOf(const Markup::Span& span) {
  QTextCharFormat format;
  if (span.style.color.isValid()) format.setForeground(span.style.color);
  if (span.style.size > 0) format.setProperty(QTextFormat::FontPixelSize, span.style.size);
  if (span.style.bold) format.setFontWeight(QFont::Bold);
  return {span.start, span.length, format};
}

}  // namespace

qreal AlignedStart(int align, qreal spare) {
  if (align & (Qt::AlignHCenter | Qt::AlignVCenter)) return spare / 2;
  return align & (Qt::AlignRight | Qt::AlignBottom) ? spare : 0;
}

// Each newline becomes one separator character, at which the layout breaks the line, so the spans'
// offsets still fit the text.
TextBlock::TextBlock(const Markup& markup, const QFont& font, qreal line_height)
    : spans_(markup.spans),
      layout_(QString(markup.text).replace('\n', QChar::LineSeparator), font),
      line_height_(line_height) {
  // Lines stay at the left whatever the text's direction, because Paint shifts them itself.
  QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setUseDesignMetrics(true);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  QList<QTextLayout::FormatRange> formats;
  for (const Markup::Span& span : spans_) formats.append(FormatOf(span));
  if (!formats.empty()) layout_.setFormats(formats);
}

QSizeF TextBlock::Wrap(qreal width) {
  wrap_width_ = width;
  size_ = {0, 0};
  line_bottoms_.clear();
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    const int font_size = LargestSizeIn(line);
    const qreal height = font_size * line_height_;
    // The baseline lands 0.38 font sizes below the line's middle: at size 20 and line height 1.5,
    // 15 + 7.6 = 22.6 under its top. Subtracting the ascent turns that into the top that Qt
    // expects.
    line.setPosition({0, size_.height() + height / 2 + font_size * kMiddleAboveBaseline - line.ascent()});
    size_ = {std::max(size_.width(), line.naturalTextWidth()), size_.height() + height};
    line_bottoms_.push_back(size_.height());
  }
  layout_.endLayout();
  return size_;
}

void TextBlock::Elide(QSizeF room) {
  int last = 0;
  const auto too_wide = [&](int line) { return layout_.lineAt(line).naturalTextWidth() > room.width(); };
  while (last + 1 < layout_.lineCount() && !too_wide(last) && line_bottoms_[last + 1] <= room.height()) ++last;
  if (last + 1 == layout_.lineCount() && !too_wide(last)) return;

  const qreal ellipsis = QFontMetricsF(layout_.font()).horizontalAdvance(kEllipsis);
  const int end = layout_.lineAt(last).xToCursor(room.width() - ellipsis, QTextLine::CursorOnCharacter);
  layout_.setText(layout_.text().left(end) + kEllipsis);
  // The new text has no lines until it is broken again, at the last width.
  Wrap(wrap_width_);
}

void TextBlock::Paint(QPainter& painter, int align) const {
  for (int i = 0; i < layout_.lineCount(); ++i) {
    const QTextLine line = layout_.lineAt(i);
    line.draw(&painter, {AlignedStart(align, size_.width() - line.naturalTextWidth()), 0});
  }
}

int TextBlock::LargestSizeIn(const QTextLine& line) const {
  int size = layout_.font().pixelSize();
  for (const Markup::Span& span : spans_) {
    // Both ranges exclude their ends: a span over 5 to 8 misses a line starting at 8.
    const bool in_line =
        span.start < line.textStart() + line.textLength() && line.textStart() < span.start + span.length;
    if (in_line) size = std::max(size, span.style.size);
  }
  return size;
}

}  // namespace coral::ui
