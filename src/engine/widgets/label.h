// A text on screen. It understands <color>, <size> and <b>, and shows everything else as it stands.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphic.h"

namespace coral::ui {

class Label final : public Graphic {
 public:
  // With its markup.
  std::string Text() const;
  void SetText(std::string_view text);
  // As the player reads it: without the markup that is understood.
  std::string PlainText() const;

  int FontSize() const;
  void SetFontSize(int size);

  // The width of the text when nothing wraps it, and its height at the label's present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Whether the text as drawn reaches past the label's rectangle: too long for it, and neither shrunk nor cut to fit.
  bool Overflows() const;
};

}  // namespace coral::ui
