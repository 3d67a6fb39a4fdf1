#include "framework/ui/notices/system_notice_ui.h"

#include "framework/core/sys_defines.h"
#include "framework/ui/common_module.h"
#include "framework/ui/notice_events.h"
#include "framework/ui/notices/notice_text.h"

namespace coral {
namespace {

// In canvas units a second.
constexpr float kSpeed = 200;

}  // namespace

void SystemNoticeUI::OnStart() {
  Listen(msg_type::CLIENT_MESSAGEBROADCAST_POSCHANGE_NTF, &SystemNoticeUI::MoveToMarqueePos);
  StartTask(ShowNotices());
}

void SystemNoticeUI::OnRelease() {
  StopAllTasks();
  Common().OnCloseSystemNotice();
}

Task SystemNoticeUI::ShowNotices() {
  while (true) {
    const Broadcast broadcast = Common().GetMessageBroadcastDequeue();
    if (!broadcast) break;
    const std::optional<std::string> text = NoticeText(*broadcast);
    if (text) co_await Scroll(*text);
  }
  CloseUI();
}

Task SystemNoticeUI::Scroll(std::string text) {
  MoveToMarqueePos();
  Node& window = Child("rectMask");
  // At rest the strip lies just beyond the window's right edge.
  Node& strip = window.ChildAt(0);
  strip.SetOffset({0, 0});
  SetText("txtNotice", text);
  // The strip takes the label's width at the end of the frame.
  co_await NextFrame();

  const float distance = strip.Size().x + window.Size().x;
  const Tween move = Animate(strip).MoveOffset({-distance, 0}, distance / kSpeed).SetEase(Ease::Linear);
  co_await Until([&move] { return !move.IsAlive(); });
}

void SystemNoticeUI::MoveToMarqueePos() { GetNode().SetOffset({0, Sys().marquee_pos}); }

}  // namespace coral
