/*
 * Holds two colours that configuring may replace, hands them to the node's graphic on enable and
 * takes them off again on disable.
 */
#include "framework/ui/widgets/my_gradient.h"

#include "engine/graphic.h"

namespace coral {

void MyGradient::Configure(const Value& fields) {
  // A field that is absent leaves the white or black default in place.
  if (fields.Has("topColor")) top_ = fields["topColor"].As<Color>();
  if (fields.Has("bottomColor")) bottom_ = fields["bottomColor"].As<Color>();
}

void MyGradient::OnEnable() { GetNode().Require<ui::Graphic>().SetGradient(top_, bottom_); }

void MyGradient::OnDisable() {
  if (const auto graphic = GetNode().Get<ui::Graphic>()) graphic->ClearGradient();
}

}  // namespace coral
