/*
 * Sends the requests for tasks, welfare, investments and other rewards. Those without arguments
 * just name the reply's event; those that pick one reward leave its id, day or value on the event,
 * so that a listener knows which reward the reply is about. Ask raises the event for refusals as
 * well, so listeners must check the reply before they mark anything as fetched. The guide report
 * alone expects no reply.
 */
#include "account/requests/reward_requests.h"

#include "account/events/shop_events.h"
#include "account/events/task_events.h"
#include "account/events/welfare_events.h"
#include "net/protocol/platform/investments.h"
#include "net/protocol/platform/tasks.h"
#include "net/protocol/platform/welfare.h"

namespace coral {

using namespace kxproto;

void RewardRequests::SendQuerySignReq() { Ask(CLPFQuerySignReq{}, msg_type::NET_QUERY_SIGN); }

void RewardRequests::SendActSignReq() { Ask(CLPFActSignReq{}, msg_type::NET_ACT_SIGN); }

void RewardRequests::SendQueryVipWheelReq() { Ask(CLPFQueryVipWheelReq{}, msg_type::NET_VIPLOTTERY_QUERY); }

void RewardRequests::SendActVipWheelReq() { Ask(CLPFActVipWheelReq{}, msg_type::NET_VIPLOTTERY_ACT); }

void RewardRequests::SendTaskQueryReq() { Ask(CLPFTaskQueryReq{}, msg_type::NET_TASK_QUERY_ACK); }

void RewardRequests::SendTaskFetchTaskRewardsReq(int32_t task_id) {
  Ask(CLPFTaskFetchTaskRewardsReq{.task_id = task_id}, TaskRewardAsked{.taskId = task_id});
}

// `task_id` is the id of an active reward here: it is sent as active_id, though the event still
// calls it taskId.
void RewardRequests::SendTaskFetchActiveRewardsReq(int32_t task_id) {
  Ask(CLPFTaskFetchActiveRewardsReq{.active_id = task_id}, ActiveRewardAsked{.taskId = task_id});
}

void RewardRequests::SendTaskAchieveQueryReq() {
  Ask(CLPFTaskAchieveQueryInfoReq{}, msg_type::NET_TASK_ACHIEVE_QUERY_ACK);
}

// Sent as task_achieve_id and echoed as taskId. The three task rewards share that parameter name,
// so a listener must go by the record, not by the name, to know which kind of id it holds.
void RewardRequests::SendTaskAchieveFetchRewardReq(int32_t task_id) {
  Ask(CLPFTaskAchieveFetchRewardReq{.task_achieve_id = task_id}, AchieveRewardAsked{.taskId = task_id});
}

void RewardRequests::SendShakeNumberQueryInfoReq() {
  Ask(CLPFShakeNumberQueryInfoReq{}, msg_type::NET_SHAKENUMBER_QUERY_ACK);
}

void RewardRequests::SendShakeNumberActReq() { Ask(CLPFShakeNumberActReq{}, msg_type::NET_SHAKENUMBER_ACT_ACK); }

void RewardRequests::SendShakeNumberFetchRewardReq() {
  Ask(CLPFShakeNumberFetchRewardReq{}, msg_type::NET_SHAKENUMBER_FETCHREWARD_ACK);
}

// The box is picked by `day`, which returns with the event; SendShakeNumberFetchRewardReq takes no
// argument and leaves none.
void RewardRequests::SendShakeNumberFetchBoxRewardReq(int32_t day) {
  Ask(CLPFShakeNumberFetchBoxRewardReq{.day = day}, ShakeBoxAsked{.day = day});
}

void RewardRequests::SendWelfarePigQueryReq() { Ask(CLPFWelfarePigQueryInfoReq{}, msg_type::NET_WELFAREPIG_QUERY_ACK); }

void RewardRequests::SendWelfarePigFetchMaterialReq() {
  Ask(CLPFWelfarePigFetchMaterialReq{}, msg_type::NET_WELFAREPIG_FETCHMATERIAL_ACK);
}

void RewardRequests::SendWelfarePigBrokenReq() { Ask(CLPFWelfarePigBrokenReq{}, msg_type::NET_WELFAREPIG_BROKEN_ACK); }

void RewardRequests::SendWelfarePigSearchReq() { Ask(CLPFWelfarePigSearchReq{}, msg_type::NET_WELFAREPIG_SEARCH_ACK); }

void RewardRequests::SendInvestGunQueryInfoReq() {
  Ask(CLPFInvestGunQueryInfoReq{}, msg_type::NET_INVEST_GUN_QUERY_ACK);
}

// The reward is picked by the gun value itself, not by an id, and the event returns that value as
// gunValue.
void RewardRequests::SendInvestGunFetchRewardReq(int32_t gun_value) {
  Ask(CLPFInvestGunFetchRewardReq{.gun_value = gun_value}, InvestGunRewardAsked{.gunValue = gun_value});
}

void RewardRequests::SendInvestCostQueryInfoReq() {
  Ask(CLPFInvestCostQueryInfoReq{}, msg_type::NET_INVEST_COST_QUERY_ACK);
}

// Picked by a reward's id, unlike the gun investment's.
void RewardRequests::SendInvestCostFetchRewardReq(int32_t reward_id) {
  Ask(CLPFInvestCostFetchRewardReq{.reward_id = reward_id}, InvestCostRewardAsked{.rewardId = reward_id});
}

void RewardRequests::SendMonthCardFetchRewardReq() {
  Ask(CLPFMonthCardFetchRewardReq{}, msg_type::NET_MONTHCARD_FETCH_ACK);
}

void RewardRequests::SendReliefGoldFetchReq() { Ask(CLPFReliefGoldFetchReq{}, msg_type::NET_RELIEFGOLD_FETCH_ACK); }

void RewardRequests::SendFirstPackageFetchReq() {
  Ask(CLPFFirstPackageFetchReq{}, msg_type::NET_FIRST_PACKAGE_FETCH_ACK);
}

void RewardRequests::SendGuideDataQueryReq() { Ask(CLPFGuideDataQueryReq{}, msg_type::NET_GUIDE_QUERY_ACK); }

// Goes through Tell, so no event follows, and while the connection is not established the report
// is not sent. The caller learns of neither case from this call.
void RewardRequests::SendGuideDataActRpt(int32_t flag) { Tell(CLPFGuideDataActRpt{.flag = flag}); }

}  // namespace coral
