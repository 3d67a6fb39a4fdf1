#include "framework/ui/start_game.h"

#include "framework/core/sys_defines.h"
#include "framework/ui/game_controller.h"

namespace coral {

void StartGame::Start() {
  if (!Sys().IsCheckVersion) {
    GameController::CreateCanvas();
    Sys().IsCheckVersion = true;
  }
  StartTask(MeasureCanvas());
}

Task StartGame::MeasureCanvas() {
  co_await EndOfFrame();
  const Vec2 size = Controller().GetNode().Size();
  Sys().ScreentWidth = size.x;
  Sys().ScreentHeight = size.y;
  Sys().ScreenRect = {0, 0, size.x, size.y};
}

}  // namespace coral
