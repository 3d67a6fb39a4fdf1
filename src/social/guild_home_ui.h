// The guild's home, which stands in for the lobby while the player is in a guild: its badge, name and level, the
// wallet, and the ways into the hall, the warehouse and the red packets; the chairman also finds the setup, the
// applications and the welfare here.
#pragma once

#include "framework/ui/base_ui.h"

namespace coral {

class GuildHomeUI final : public BaseUI {
  void OnStart() override;
  void OnBtnRelease() override;

  void DrawGuild();
};

}  // namespace coral
