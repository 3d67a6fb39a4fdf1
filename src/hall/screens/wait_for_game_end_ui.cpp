/*
 * Counts down in OnUpdate and, when a tick is due, moves the dots on, redraws and queries the last
 * game again; the clear event closes the screen.
 */
#include "hall/screens/wait_for_game_end_ui.h"

#include "account/events/site_events.h"
#include "framework/ui/screen_kit.h"
#include "hall/hub/last_game_hub.h"
#include "hall/screens/guide_rules.h"

namespace coral {
namespace {

constexpr std::string_view kTips = "当前游戏正在进行中，请稍候";
constexpr float kTick = 1;

}  // namespace

void WaitForGameEndUI::OnStart() {
  Listen(msg_type::CLIENT_LAST_GAME_CLEAR, [this] { CloseUI(); });
  Redraw();
}

void WaitForGameEndUI::OnUpdate(float seconds) {
  time_ -= seconds;
  if (!guide_rules::TickDue(time_)) return;
  // Set afresh, not added to, so a long frame causes one query and no burst.
  time_ = kTick;
  dot_count_ = guide_rules::NextDots(dot_count_);
  Redraw();
  LastGames().SendLastGameQueryReq();
}

void WaitForGameEndUI::Redraw() { SetText("txtContent", std::string(kTips) + std::string(dot_count_, '.')); }

}  // namespace coral
