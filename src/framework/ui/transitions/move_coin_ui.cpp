#include "framework/ui/transitions/move_coin_ui.h"

#include "framework/core/service.h"
#include "framework/ui/controller_services.h"

namespace coral {
namespace {

constexpr float kEndX = 1500;
constexpr float kSweepSeconds = 1.5f;

}  // namespace

void MoveCoinUI::OnStart() {
  const InnerGameState* state = Service<InnerGameState>::Find();
  const bool in_game = state && state->CurrentGameId() != 0;
  Node& coins = Child(in_game ? "MoveR" : "MoveL");
  Show(coins);
  Animate(coins).MoveLocal({in_game ? -kEndX : kEndX, 0}, kSweepSeconds);
  Invoke(kSweepSeconds, [this] { CloseUI(); });
}

}  // namespace coral
