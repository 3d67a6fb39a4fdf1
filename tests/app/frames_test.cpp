// The game's own frames deliver what background work returns in the frame after the one that asked for it, as the
// flows see it: the fixture's frames are the game's, with nothing of their own that orders the jobs.
#include <optional>

#include "app/client.h"
#include "engine/component.h"
#include "engine/node.h"
#include "platform/jobs.h"
#include "platform/platform.h"
#include "tests/harness/flow/flow_test.h"

namespace coral {
namespace {

constexpr int kWaitMs = 10'000;

// Asks for quick work in its first update and waits for it there, so that the work is over long before the frame
// takes the results of its jobs.
class QuickAsker final : public Component {
 public:
  std::optional<int> answer;
  bool asked = false;

 private:
  void Update() override {
    if (asked) return;
    asked = true;
    Jobs& jobs = Platform::Get().GetJobs();
    jobs.Start(
        GetNode(), [](JobContext&) { return 42; }, [this](int result) { answer = result; });
    jobs.WaitForWork(kWaitMs);
  }
};

class GameFrames : public test::FlowTest {};

TEST_F(GameFrames, AJobsResultLandsInTheFrameAfterTheOneThatAskedForItHoweverQuickTheWork) {
  const QuickAsker& asker = Node::Create("asker").Add<QuickAsker>();
  Step();
  ASSERT_TRUE(asker.asked);
  EXPECT_FALSE(asker.answer) << "the result landed in the frame that asked for it";
  Step();
  EXPECT_EQ(asker.answer, 42);
}

}  // namespace
}  // namespace coral
