// Covers the time in which the server still reports a game of the player as running: a waiting text whose dots
// cycle, and the last-game query once a second until the hub reports that no game is left.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class WaitForGameEndUI final : public BaseUI {
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void Redraw();

  float time_ = 1;
  int dot_count_ = 1;
};

}  // namespace coral
