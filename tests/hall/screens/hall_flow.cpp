#include "tests/hall/screens/hall_flow.h"

#include "framework/core/ui_types/login_ui.h"
#include "framework/core/ui_types/main_ui.h"

namespace coral::test {

void HallFlow::SignInAsGuest() {
  Launch();
  AwaitScreen(enum_ui_type::LoginUI);
  Tap("btnStartGame");
  AwaitScreen(enum_ui_type::MainUI);
}

}  // namespace coral::test
