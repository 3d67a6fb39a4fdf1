// A picture or a plate of the interface, of which a fraction can be shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphic.h"

namespace coral::ui {

class Image : public Graphic {
 public:
  // A resource path such as "UI/Icon/Item/gold", or one given to Pictures::Add. Empty shows nothing, and so does a
  // path without a picture, which is a logged error.
  std::string Picture() const;
  void SetPicture(std::string_view resource_path);

  // The picture's own size in canvas units.
  Vec2 NativeSize() const;
  void SetNativeSize();

  // From 0 to 1. The template says in which direction it fills.
  float FillAmount() const;
  void SetFillAmount(float amount);

  void SetTextureOffset(Vec2 offset);
};

}  // namespace coral::ui
