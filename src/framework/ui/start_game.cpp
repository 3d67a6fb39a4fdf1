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
  RecordScreen(Controller().GetNode().Size());
}

void StartGame::RecordScreen(Vec2 canvas) {
  Sys().ScreentWidth = canvas.x;
  Sys().ScreentHeight = canvas.y;
  Sys().ScreenRect = {0, 0, canvas.x, canvas.y};
}

}  // namespace coral
