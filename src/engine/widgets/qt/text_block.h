// A marked-up text, broken into lines.
#pragma once

#include <QFont>
#include <QTextLayout>

#include "engine/widgets/qt/markup.h"

namespace coral::ui {

class TextBlock {
 public:
  static constexpr qreal kUnlimited = 1e6;

  // `line_height` is in multiples of each line's largest font size.
  TextBlock(const Markup& markup, const QFont& font, qreal line_height);

  // Breaks the lines to that width. Answers the size that they take.
  QSizeF Wrap(qreal width);
  // Ends the text, as it is broken now, with an ellipsis where it would leave that room.
  void Elide(QSizeF room);
  QSizeF Size() const { return size_; }

  // With the painter's pen, from (0, 0), each line aligned within the block.
  void Paint(QPainter& painter, int align) const;

 private:
  int LargestSizeIn(const QTextLine& line) const;

  std::vector<Markup::Span> spans_;
  QTextLayout layout_;
  qreal line_height_;
  qreal wrap_width_ = kUnlimited;
  QSizeF size_;
  std::vector<qreal> line_bottoms_;
};

// Where something starts that leaves `spare` room, for a horizontal or a vertical Qt alignment.
qreal AlignedStart(int align, qreal spare);

}  // namespace coral::ui
