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
  Listen(MsgType::CLIENT_LAST_GAME_CLEAR, [this] { CloseUI(); });
  Redraw();
}

void WaitForGameEndUI::OnUpdate(float seconds) {
  Time -= seconds;
  if (!guide_rules::TickDue(Time)) return;
  Time = kTick;
  dotCount = guide_rules::NextDots(dotCount);
  Redraw();
  LastGames().SendLastGameQueryReq();
}

void WaitForGameEndUI::Redraw() { SetText("txtContent", std::string(kTips) + std::string(dotCount, '.')); }

}  // namespace coral
