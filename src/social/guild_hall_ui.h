// The guild's hall: its details and conditions, its members, leaving it, and for the chairman the doors to the
// member management and the setup.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class GuildHallUI final : public BaseUI {
 public:
  static constexpr const char* kLeaveQuestion = "确定要离开吗?离开后所有当前的渔友会权益都会消失哦";

 private:
  void OnStart() override;

  void InitView();
  void OnExit();
};

}  // namespace coral
