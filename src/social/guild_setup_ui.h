// Founding a guild: its name, its badge, the lowest level and VIP level of those who may apply, whether they join
// without approval, and the diamonds it costs.
#pragma once

#include <cstddef>

#include "framework/ui/base_ui.h"
#include "social/guild_rules.h"

namespace coral {

// A guild's name and declaration must fit their fields on the wire; a longer one would arrive empty.
inline constexpr size_t kGuildNameMaxBytes = guild_rules::kNameMaxBytes;
inline constexpr size_t kGuildDeclarationMaxBytes = guild_rules::kDeclarationMaxBytes;

class GuildSetupUI final : public BaseUI {
 public:
  static constexpr const char* kNoName = "公会名称为空，请重新输入";
  static constexpr const char* kTooShort = "公会名称过少，请重新输入";
  static constexpr const char* kTooLong = "公会名称过多，请重新输入";

 private:
  void OnStart() override;

  void OnLevelStep(int step);
  void OnVipStep(int step);
  void OnCreateGuild();
  void RefreshBadge();

  int32_t level_limit_ = 0;  // a player level's id
  int32_t vip_limit_ = 0;    // a VIP record's level
  int32_t need_diamond_ = 0;
};

// The badge picker of founding and of the guild's setup; its choice is kept by the hub. Parameter: the badge the
// opener shows, which is lit.
class GuildSelectBadgeUI final : public BaseUI {
  void SetUI(const Value& params) override { shown_ = params.At(0).AsInt(); }
  void OnStart() override;
  void OnPick(int index);

  int shown_ = 0;
  int badge_id_ = -1;  // nothing picked here yet
};

}  // namespace coral
