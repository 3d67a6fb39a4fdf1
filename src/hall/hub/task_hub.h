// The hub's daily and weekly tasks, achievements, activity chests and lucky number: their requests, what the replies
// bring and the CLIENT_ events raised on them. A screen that uses only these includes this header and calls
// `Quests()`; `Hub()` reaches the same members.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace KXPROTO {
struct CLPFShakeNumberQueryInfoAck;
struct CLPFTaskAchieveQueryInfoAck;
struct CLPFTaskQueryAck;
}  // namespace KXPROTO

namespace coral {

class TaskHub : public HubFeature {
 public:
  using TaskTable = std::map<int32_t, std::map<int32_t, TaskInfo>>;  // type or kind, then id

  void SendTaskQueryReq();
  void SendTaskAchieveQueryReq();
  const std::optional<TaskTable>& GetTaskInfo() const { return taskDic; }
  const std::optional<TaskTable>& GetTaskAchieveInfo() const { return taskAchieveDic; }
  const std::optional<ActiveInfo>& GetActiveInfo() const { return activeInfo; }
  void SendTaskFetchTaskRewardsReq(int32_t task_id);
  void SendTaskAchieveFetchRewardReq(int32_t task_id);
  void SendTaskFetchActiveRewardsReq(int32_t active_id);
  std::vector<int32_t> CheckTaskRedDot() const;
  std::vector<int32_t> CheckTaskAchieveRedDot() const;
  bool CheckTaskAchieve() const;
  void SendShakeNumberQueryInfoReq();
  void SendShakeNumberActReq();
  void SendShakeNumberFetchRewardReq();
  void SendShakeNumberFetchBoxRewardReq(int32_t day);
  const std::optional<ShakeNumberInfo>& GetShakeNumberInfo() const { return shakeNumberInfo; }
  bool CheckShakeNumberInfo() const;
  bool CheckShakeNumberRedDot() const;

 protected:
  TaskHub() = default;
  ~TaskHub() = default;
  void Listen(BaseModule& hub);
  void Reset();

 private:
  void OnTaskQuery(const KXPROTO::CLPFTaskQueryAck& ack);
  void OnTaskAchieveQuery(const KXPROTO::CLPFTaskAchieveQueryInfoAck& ack);
  void OnShakeNumberQuery(const KXPROTO::CLPFShakeNumberQueryInfoAck& ack);

  std::vector<int32_t> taskTypeList = {1, 2};
  std::vector<int32_t> taskAchieveTypeList = {1, 2, 3, 4};
  std::optional<TaskTable> taskDic;
  std::optional<TaskTable> taskAchieveDic;
  std::optional<ActiveInfo> activeInfo;
  std::optional<ShakeNumberInfo> shakeNumberInfo;
};

// The hub, as the screens that use only its tasks and lucky number see it.
TaskHub& Quests();

}  // namespace coral
