/*
 * Counts shoot requests around a held press, then compares the player's balances with the
 * server's.
 */
#include "tests/room/features/seat_checks.h"

#include <gtest/gtest.h>

#include "account/game_player.h"
#include "net/protocol/room/shooting.h"
#include "sandbox/sandbox.h"

namespace coral::test {

void ExpectSeatFiresAndSettles(FlowTest& flow, Vec2 sea) {
  constexpr double kFiringSeconds = 1.5;
  // Requests from earlier in the flow may be counted already, so only growth past this number
  // proves a new shot.
  const size_t shots = flow.Server().Received<kxproto::CLFRShootReq>().size();
  flow.Press(sea);
  flow.Pass(kFiringSeconds);
  flow.Release();
  EXPECT_GT(flow.Server().Received<kxproto::CLFRShootReq>().size(), shots) << "the seat fires";
  flow.Await("the coins to settle", [&] { return flow.Player().currency == flow.Server().Player().gold; });
  // Checked once without waiting, so the diamonds must already agree when the gold does.
  EXPECT_EQ(flow.Player().diamond, flow.Server().Player().diamonds);
}

}  // namespace coral::test
