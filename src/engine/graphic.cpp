/*
 * Reads and writes a component's colours as named properties, keeping no copy in the class.
 */
#include "engine/graphic.h"

#include "engine/widgets/properties.h"

namespace coral::ui {

Color Graphic::GetColor() const { return Properties(*this).GetColor("color"); }
void Graphic::SetColor(Color color) { Properties(*this).SetColor("color", color); }

void Graphic::SetGradient(Color top, Color bottom) {
  Properties(*this).SetColor("gradientTop", top);
  Properties(*this).SetColor("gradientBottom", bottom);
}

// Clears gradientTop alone; gradientBottom is left as it was set.
void Graphic::ClearGradient() { Properties(*this).ClearColor("gradientTop"); }

}  // namespace coral::ui
