// A game entry of a hall template that leads into the fishing rooms: a tap joins the fishing group and opens the
// choice of room types behind the loading curtain.
#pragma once

#include "framework/ui/panel.h"

namespace coral {

class Fish3DGameItem final : public Panel {
  void OnStart() override;
  void OnFish3DGameClick();
};

}  // namespace coral
