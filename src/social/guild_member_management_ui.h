// The chairman's list of the guild's members, from which the chosen ones are removed together.
#pragma once

#include "framework/ui/base_ui.h"
#include "net/protocol/platform/guild.h"

namespace coral {

class GuildMemberManagementUI final : public BaseUI {
 public:
  struct GuildMemberItemData {
    int index = 0;
    bool isSelect = false;
    KXPROTO::CLPFGuildMember info;
  };

 private:
  void OnStart() override;

  void Redraw();
  void OnKick();
};

}  // namespace coral
