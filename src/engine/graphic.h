// What labels, images and sprites share: a colour.
#pragma once

#include "base/geometry.h"
#include "engine/component.h"

namespace coral::ui {

class Graphic : public Component {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
  // A colour that runs from the top to the bottom of what is drawn, in place of the plain one.
  virtual void SetGradient(Color top, Color bottom) = 0;
  virtual void ClearGradient() = 0;
};

}  // namespace coral::ui
