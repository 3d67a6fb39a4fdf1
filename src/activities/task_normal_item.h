// A row of the task tab: what to do, how far the player is, the rewards and activity points, and a go, fetch or done
// button. The achievement row differs only in its activity mark and its go button.
#pragma once

#include <functional>

#include "framework/ui/panel.h"
#include "hall/hub/hall_models.h"

namespace coral {

class TaskNormalItem : public Panel {
 public:
  using Callback = std::function<void(const TaskInfo&)>;

  void InitItemView(const TaskInfo& info, Callback callback);

 protected:
  virtual void DrawActivity(const TaskInfo& info);
  // Only for a task that is neither reached nor fetched.
  virtual void DrawGo(const TaskInfo& info);

 private:
  void OnStart() override;

  TaskInfo m_info_;
  Callback on_click_callback_;
};

}  // namespace coral
