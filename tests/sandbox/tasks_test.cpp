// The sandbox's tasks through a bare socket: daily tasks start afresh each day and weekly ones each Monday, and a
// weekly task's reward adds to the week's activity.
#include "sandbox/features/tasks.h"

#include <gtest/gtest.h>

#include "net/protocol/platform/tasks.h"
#include "net/protocol/room/login_reply.h"
#include "tests/sandbox/bare_client.h"

namespace coral::sandbox {
namespace {

constexpr int32_t kCatchFiftyFish = 2;
constexpr int32_t kCatchThousandsOfFish = 102;
constexpr int32_t kSignFiveDays = 101;

int64_t ProgressOf(const CLPFTaskQueryAck& ack, int32_t task_id) {
  for (const auto& task : ack.task_info_array) {
    if (task.task_id == task_id) return task.achieve_num;
  }
  return -1;
}

class Tasks : public SandboxTest {
 protected:
  BareClient client_{sandbox_};
};

TEST_F(Tasks, ADayEndsTheDailyTasksAndAMondayTheWeeklyOnes) {
  client_.SignIn("device");
  TasksFeature& tasks = sandbox_.Get<TasksFeature>();
  Account& player = sandbox_.Player();
  tasks.Of(player, TasksFeature::kDaily).tasks[kCatchFiftyFish] = 5;
  tasks.Of(player, TasksFeature::kWeekly).tasks[kCatchThousandsOfFish] = 7;
  auto ack = client_.Ask(CLPFTaskQueryReq{});
  EXPECT_EQ(ProgressOf(ack, kCatchFiftyFish), 5);
  EXPECT_EQ(ProgressOf(ack, kCatchThousandsOfFish), 7);

  // Saturday to Sunday: the week goes on.
  clock_.Advance(kDay);
  ack = client_.Ask(CLPFTaskQueryReq{});
  EXPECT_EQ(ProgressOf(ack, kCatchFiftyFish), 0);
  EXPECT_EQ(ProgressOf(ack, kCatchThousandsOfFish), 7);

  clock_.Advance(kDay);
  ack = client_.Ask(CLPFTaskQueryReq{});
  EXPECT_EQ(ProgressOf(ack, kCatchThousandsOfFish), 0);
}

TEST_F(Tasks, AWeeklyRewardAddsToTheWeeksActivityOnce) {
  client_.SignIn("device");
  sandbox_.Get<TasksFeature>().Of(sandbox_.Player(), TasksFeature::kWeekly).tasks[kSignFiveDays] = 5;
  EXPECT_EQ(client_.Ask(CLPFTaskFetchTaskRewardsReq{.task_id = kSignFiveDays}).errcode, 0);
  EXPECT_NE(client_.Ask(CLPFTaskFetchTaskRewardsReq{.task_id = kSignFiveDays}).errcode, 0);
  const auto ack = client_.Ask(CLPFTaskQueryReq{});
  EXPECT_EQ(ack.weekly_active_value, 20);
  EXPECT_EQ(ack.daily_active_value, 0);
  EXPECT_EQ(ack.finish_task_id_array, std::vector<int32_t>{kSignFiveDays});
  // A new day leaves the week's fetch in place.
  clock_.Advance(kDay);
  EXPECT_EQ(client_.Ask(CLPFTaskQueryReq{}).finish_task_id_array, std::vector<int32_t>{kSignFiveDays});
}

}  // namespace
}  // namespace coral::sandbox
