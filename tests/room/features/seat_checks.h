// What every room feature's flow ends with: its screens gone, the own seat fires again and its gold and diamonds are
// the server's.
#pragma once

#include "tests/harness/flow/flow_test.h"

namespace coral::test {

void ExpectSeatFiresAndSettles(FlowTest& flow, Vec2 sea = Vec2(960, 700));

}  // namespace coral::test
