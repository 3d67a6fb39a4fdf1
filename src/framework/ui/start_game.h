// The bootstrap, in the login scene: the first time, it creates the canvas and its controller.
#pragma once

#include "engine/component.h"

namespace coral {

class StartGame final : public Component {
  void Start() override;
  static Task MeasureCanvas();
};

}  // namespace coral
