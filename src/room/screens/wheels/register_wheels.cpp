/*
 * Registers the wheel, boss display, tip and queue components with a single RegisterComponents
 * call.
 */
#include "room/screens/wheels/register_wheels.h"

#include "engine/component.h"
#include "room/screens/wheels/fish_come_tips.h"
#include "room/screens/wheels/fish_wheel2_run.h"
#include "room/screens/wheels/horn_boss_result_show.h"
#include "room/screens/wheels/horn_boss_time_count.h"
#include "room/screens/wheels/horn_boss_wheel.h"
#include "room/screens/wheels/horn_boss_wheel_other.h"
#include "room/screens/wheels/lottery_turntable.h"
#include "room/screens/wheels/lottery_turntable_other.h"
#include "room/screens/wheels/reward_wheel_queue.h"
#include "room/screens/wheels/slot_machine.h"
#include "room/screens/wheels/world_boss_blood_ctrl.h"

namespace coral {

void RegisterRewardWheels() {
  // RewardWheelQueue fetches its wheels with Require from nodes that were loaded by path and does
  // not add the components itself, so a new wheel class has to join this list.
  RegisterComponents<SlotMachine, LotteryTurntable, LotteryTurntableOther, HornBossWheel, HornBossWheelOther,
                     HornBossResultShow, HornBossTimeCount, WorldBossBloodCtrl, FishComeTips, RewardWheelQueue,
                     FishWheel2Run>();
}

}  // namespace coral
