// The host of the connection's two loops: each of its kind runs alone, and the reconnect loop holds the wait screen
// from its start to its stop.
#include <gtest/gtest.h>

#include "framework/core/coroutine_controller.h"
#include "framework/core/service.h"
#include "tests/harness/engine/engine_test.h"

namespace coral {
namespace {

struct Waits final : WaitCounter {
  void AddWaits(int count) override { added.push_back(count); }
  std::vector<int> added;
};

Task Loop(int& rounds) {
  while (true) {
    ++rounds;
    co_await Seconds(1);
  }
}

// A reconnection that is over at its first step, as when the sign-in it starts finds the connection up.
Task DoneAtOnce(int& rounds) {
  ++rounds;
  TaskHost().StopReconnetCor();
  while (true) {
    co_await Seconds(1);
    ++rounds;
  }
}

class TaskHostTest : public test::EngineTest {
 protected:
  TaskHostTest() { Service<WaitCounter>::Connect(waits_); }
  ~TaskHostTest() override { Service<WaitCounter>::Connect(nullptr); }

  std::shared_ptr<Waits> waits_ = std::make_shared<Waits>();
};

TEST_F(TaskHostTest, EachLoopRunsAloneUntilItIsStopped) {
  int first = 0;
  int second = 0;
  TaskHost().StartAliveCor(Loop(first));
  Pass(2.5);
  EXPECT_EQ(first, 3);
  TaskHost().StartAliveCor(Loop(second));
  Pass(2);
  EXPECT_EQ(first, 3) << "the second keep-alive stops the first";
  EXPECT_EQ(second, 3);
  TaskHost().StopAliveCor();
  Pass(2);
  EXPECT_EQ(second, 3);
  EXPECT_TRUE(waits_->added.empty()) << "the keep-alive holds no wait screen";

  first = second = 0;
  TaskHost().StartReconnetCor(Loop(first));
  Pass(2.5);
  TaskHost().StartReconnetCor(Loop(second));
  Pass(2);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(waits_->added, std::vector{1}) << "a second reconnect loop holds the same wait screen";
  TaskHost().StopReconnetCor();
  TaskHost().StopReconnetCor();
  Pass(2);
  EXPECT_EQ(second, 3);
  EXPECT_EQ(waits_->added, (std::vector{1, -1}));
}

TEST_F(TaskHostTest, AReconnectionOverAtItsFirstStepEndsThereAndLetsTheWaitScreenGo) {
  int rounds = 0;
  TaskHost().StartReconnetCor(DoneAtOnce(rounds));
  Pass(3);
  EXPECT_EQ(rounds, 1);
  EXPECT_EQ(waits_->added, (std::vector{1, -1}));
}

}  // namespace
}  // namespace coral
