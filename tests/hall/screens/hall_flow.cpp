/*
 * Takes a guest from launch through the login screen to the lobby, waiting for each screen before
 * tapping on it.
 */
#include "tests/hall/screens/hall_flow.h"

#include "framework/core/ui_types/loading_ui.h"
#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"
#include "framework/core/ui_types/notice_ui.h"

namespace coral::test {

void HallFlow::SignInAsGuest() {
  Launch();
  AwaitScreen(enum_ui_type::LoginUI);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI);
}

void HallFlow::ToLobby() {
  SignInAsGuest();
  Await("the loading screen to close", [&] { return !IsOpen(enum_ui_type::LoadingUI); });
  // The announcement is looked for only once, below: one that opens after this pause would stay
  // over the lobby.
  Pass(1);
  if (IsOpen(enum_ui_type::NoticeUI)) Tap("NoticeUI/btnRelease");
  Pass(0.5);
}

}  // namespace coral::test
