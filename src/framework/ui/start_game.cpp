/*
 * Creates the canvas on the first start only; every start then records its size. Creation must
 * come first, because the measuring reads the controller's node at the frame's end.
 */
#include "framework/ui/start_game.h"

#include "framework/core/sys_defines.h"
#include "framework/ui/game_controller.h"

namespace coral {

void StartGame::Start() {
  if (!Sys().is_check_version) {
    GameController::CreateCanvas();
    Sys().is_check_version = true;
  }
  StartTask(MeasureCanvas());
}

Task StartGame::MeasureCanvas() {
  co_await EndOfFrame();
  RecordScreen(Controller().GetNode().Size());
}

void StartGame::RecordScreen(Vec2 canvas) {
  Sys().screent_width = canvas.x;
  Sys().screent_height = canvas.y;
  Sys().screen_rect = {0, 0, canvas.x, canvas.y};
}

}  // namespace coral
