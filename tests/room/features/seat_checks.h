// What every room feature's flow ends with: its screens gone, the own seat fires again and its gold and diamonds are
// the server's.
#pragma once

#include <gtest/gtest.h>

#include "account/game_player.h"
#include "net/protocol/room/shooting.h"
#include "sandbox/sandbox.h"
#include "tests/harness/flow/flow_test.h"

namespace coral::test {

inline void ExpectSeatFiresAndSettles(FlowTest& flow, Vec2 sea = Vec2(960, 700)) {
  constexpr double kFiringSeconds = 1.5;
  const size_t shots = flow.Server().Received<KXPROTO::CLFRShootReq>().size();
  flow.Press(sea);
  flow.Pass(kFiringSeconds);
  flow.Release();
  EXPECT_GT(flow.Server().Received<KXPROTO::CLFRShootReq>().size(), shots) << "the seat fires";
  flow.Await("the coins to settle", [&] { return flow.Player().Currency == flow.Server().Player().gold; });
  EXPECT_EQ(flow.Player().Diamond, flow.Server().Player().diamonds);
}

}  // namespace coral::test
