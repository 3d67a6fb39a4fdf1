#include "tests/hall/screens/hall_flow.h"

namespace coral::test {

void HallFlow::SignInAsGuest() {
  Launch();
  AwaitScreen(EnumUIType::LoginUI);
  Tap("btnStartGame");
  AwaitScreen(EnumUIType::MainUI);
}

}  // namespace coral::test
