// The guilds a player without one can join: the recommended ones, a search by id, quick joining, founding one, and a
// popup with a guild's details from which to apply.
#pragma once

#include "framework/ui/base_ui.h"
#include "hall/hub/hall_models.h"
#include "social/guild_rules.h"

namespace coral {

class GuildListUI final : public BaseUI {
 public:
  static constexpr const char* kNotDigits = "公会ID错误，应为纯数字格式";
  static constexpr const char* kEmptyId = "查找的公会ID不能为空";
  static constexpr const char* kNoDeclaration = guild_rules::kNoDeclaration;

 private:
  void OnStart() override;

  void RefGuildListView();
  void OnSearchGuild();
  void OnCreateGuild();
  void OnCheckGuild(const GuildInfoData& guild);
  void OnApply(const GuildInfoData& guild);
};

}  // namespace coral
