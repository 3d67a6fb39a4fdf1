#include "framework/ui/transitions/move_coin_ui.h"

#include "engine/screen.h"
#include "framework/core/service.h"
#include "framework/ui/controller_services.h"

namespace coral {
namespace {

constexpr float kSweepSeconds = 1.5f;

// From the middle of the canvas to where a strip of this width lies just beyond its edge: 1500 on the 1920-wide canvas
// of 16:9 for the strips of 1080, and as much further as the canvas is wider.
float OffScreen(const Node& strip) { return (screen::Size().x + strip.Size().x) / 2; }

}  // namespace

void MoveCoinUI::OnStart() {
  const InnerGameState* state = Service<InnerGameState>::Find();
  const bool in_game = state && state->CurrentGameId() != 0;
  Node& coins = Child(in_game ? "MoveR" : "MoveL");
  Show(coins);
  const float end = OffScreen(coins);
  // The template puts each strip just off its side; it starts there on a canvas of any width.
  coins.SetLocalPosition(Vec2(in_game ? end : -end, 0));
  Animate(coins).MoveLocal({in_game ? -end : end, 0}, kSweepSeconds);
  Invoke(kSweepSeconds, [this] { CloseUI(); });
}

}  // namespace coral
