// The hub's daily and weekly tasks and the activity chests: their requests, what the replies bring and the CLIENT_
// events raised on them. A screen that uses these includes this header and calls `Tasks()`. The achievements
// (achievement_hub.h) and the lucky number (lucky_number_hub.h) have headers and sources of their own, and
// task_feature.cpp holds them all.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hall/hub/hall_models.h"
#include "hall/hub/hub_feature.h"

namespace kxproto {
struct CLPFTaskQueryAck;
}  // namespace kxproto

namespace coral {

class TaskHub : public HubFeature {
 public:
  void SendTaskQueryReq();
  const std::optional<TaskTable>& GetTaskInfo() const { return task_dic_; }
  const std::optional<ActiveInfo>& GetActiveInfo() const { return active_info_; }
  void SendTaskFetchTaskRewardsReq(int32_t task_id);
  void SendTaskFetchActiveRewardsReq(int32_t active_id);
  std::vector<int32_t> CheckTaskRedDot() const;

 protected:
  void Listen(BaseModule& hub) override;
  void Reset() override;

 private:
  void OnTaskQuery(const kxproto::CLPFTaskQueryAck& ack);

  std::vector<int32_t> task_type_list_ = {1, 2};
  std::optional<TaskTable> task_dic_;
  std::optional<ActiveInfo> active_info_;
};

// The hub, as the screens that use only its tasks see it.
TaskHub& Tasks();

}  // namespace coral
