// What labels, images and sprites share: a colour.
#pragma once

#include "base/geometry.h"
#include "engine/component.h"

namespace coral::ui {

class Graphic : public Component {
 public:
  // A label's ink; it multiplies the colours of a picture.
  Color GetColor() const;
  void SetColor(Color color);
  // A colour that runs from the top to the bottom of what is drawn, in place of the plain one.
  void SetGradient(Color top, Color bottom);
  void ClearGradient();
};

}  // namespace coral::ui
