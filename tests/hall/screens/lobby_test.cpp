// The lobby, as a guest finds it after signing in.
#include "tests/hall/screens/hall_flow.h"

namespace coral {
namespace {

class Lobby : public test::HallFlow {};

TEST_F(Lobby, AGuestSignsInAndLandsInTheLobby) {
  SignInAsGuest();
  EXPECT_EQ(Text("MainUI/txtName"), Player().NickName);
}

}  // namespace
}  // namespace coral
