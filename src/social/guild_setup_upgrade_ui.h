// The chairman's setup of the guild, in two tabs: its name, badge, declaration, conditions and automatic joining, sent
// as one change; and its next level with the member limit it brings and its price.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/base_ui.h"
#include "social/guild_rules.h"

namespace coral {

class GuildSetupUpgradeUI final : public BaseUI {
 public:
  static constexpr const char* kNoLimit = guild_rules::kNoLimit;
  static constexpr const char* kNameTooLong = "公会名称过多，请重新输入";
  static constexpr const char* kDeclarationTooLong = "公会宣言过长，请重新输入";

  // The editable copy of the guild.
  struct TemporaryGuildInfo {
    std::string name;
    std::string desc;
    int32_t icon = 0;
    int32_t user_level_limit = 0;  // 0 is no limit, as with the next
    int32_t vip_level_limit = 0;
    int8_t allow_auto_join = 0;
  };

 private:
  void OnStart() override;

  void OnTab();
  void InitSetView();
  void InitUpgradeView();
  void OnLevelStep(int step);
  void OnVipStep(int step);
  void OnBadgeRefresh();
  void OnSetConfirm();

  TemporaryGuildInfo temp_guild_info_;
  std::vector<int32_t> level_list_;  // 0 and then each player level's id
  std::vector<int32_t> vip_list_;    // 0 and then each VIP record's id
  std::vector<int32_t> cost_arr_;
  std::vector<int32_t> member_arr_;
};

}  // namespace coral
