#include "hall/hub/achievement_hub.h"
#include "hall/hub/hub_parts.h"
#include "hall/hub/lucky_number_hub.h"
#include "hall/hub/task_hub.h"

// The feature's list, the accessors of its parts and its maker.
namespace coral {

// The feature's parts, in the order in which they start to listen.
using TaskFeature = FeatureHub<HubFeatureSlot::Task, TaskHub, AchievementHub, LuckyNumberHub>;

TaskHub& Tasks() { return TaskFeature::Loaded<TaskHub>(); }

AchievementHub& Achievements() { return TaskFeature::Loaded<AchievementHub>(); }

LuckyNumberHub& LuckyNumbers() { return TaskFeature::Loaded<LuckyNumberHub>(); }

// What the hub makes this feature with.
std::unique_ptr<HubParts> MakeTaskParts(BaseModule& hub) { return std::make_unique<TaskFeature>(hub); }

}  // namespace coral
