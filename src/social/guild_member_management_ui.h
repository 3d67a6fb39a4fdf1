// The chairman's list of the guild's members, from which the chosen ones are removed together.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class GuildMemberManagementUI final : public BaseUI {
 public:
  // A row of the list: a member and whether it is chosen.
  struct GuildMemberItemData;

 private:
  void OnStart() override;

  void Redraw();
  void OnKick();
};

}  // namespace coral
