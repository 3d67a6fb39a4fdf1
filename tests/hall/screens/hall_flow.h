// Flows of the hall: a guest signed in and looking at the lobby.
#pragma once

#include "account/game_player.h"
#include "tests/harness/flow/flow_test.h"
#include "tests/support/test_log.h"

namespace coral::test {

class HallFlow : public FlowTest {
 public:
  // From the first start to the lobby.
  void SignInAsGuest();
  // Signed in as a guest, the loading screen gone and the day's announcement closed: the lobby as a player meets it.
  void ToLobby();
};

}  // namespace coral::test
