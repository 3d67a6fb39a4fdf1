// The label's markup: <color=...>, <size=...> and <b>, nested and in any case. Anything else is plain text.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace coral::ui {

struct Markup {
  struct Style {
    // Invalid, 0 and false leave the label's own.
    QColor color;
    int size = 0;
    bool bold = false;
  };
  struct Span {
    int start = 0;
    int length = 0;
    Style style;
  };

  // A tag that is left open holds to the end. A closing tag with nothing to close is text.
  static Markup Parse(const QString& source);

  QString text;
  // The stretches of `text` that lie inside tags, in order.
  std::vector<Span> spans;
};

}  // namespace coral::ui
