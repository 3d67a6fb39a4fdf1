// The bootstrap, in the login scene: the first time, it creates the canvas and its controller.
#pragma once

#include "base/geometry.h"
#include "engine/component.h"

namespace coral {

class StartGame final : public Component {
 public:
  // The canvas's size becomes the screen's, as the rest of the game reads it.
  static void RecordScreen(Vec2 canvas);

 private:
  void Start() override;
  static Task MeasureCanvas();
};

}  // namespace coral
