// The VIP ladder, a page a level: the level's privileges and privilege icons, its cannon, whether it is still locked,
// and below it the player's own way to the next level with the road into the shop.
#pragma once

#include <memory>
#include <vector>

#include "content/tables/progress_tables.h"
#include "framework/ui/base_ui.h"

namespace coral {

class VIPPrivilegeUI final : public BaseUI {
 public:
  // The bubble of an icon's explanation stays this long after the last tap.
  static constexpr float kTipSeconds = 1;

 private:
  void OnStart() override;
  void SetView();
  void ShowPrivileges(const TVIP& page);
  void ShowSkills(const TVIP& page);
  void ShowCannon(const TVIP& page);
  void ShowProgress();
  void OnBtnArrow(int direction);
  void OnBtnSkill(int index);
  TVIPHelper::Row PageRow() const;

  std::vector<TVIPHelper::Row> t_vip_list_;  // the levels above 0, lowest first
  int cur_page_ = 0;
  int privilege_rows_ = 0;  // rows and icons made so far, kept for later pages
  int skill_icons_ = 0;
  Ref<Node> explain_tips_;
  TaskHandle hide_tips_;
};

}  // namespace coral
