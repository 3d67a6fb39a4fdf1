// The lobby: the player bar, a button for each hall feature with its red dot, and the ways into the games. It asks the
// hub for what its dots need when it opens and redraws each dot on the hub's and the profile's events.
#pragma once

#include <map>
#include <string>

#include "engine/tween.h"
#include "framework/ui/base_ui.h"

namespace coral {

struct ForgeRedDot;
struct VipLevelChanged;

class MainUI final : public BaseUI {
 public:
  // Slides the top and bottom bars in, or out.
  void PlayAnimation(bool is_open);

 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnMainBtnClick(Node& button);
  void ReqGameData();
  void ShowUnion();

  // Shows the dot of that key, when the template has one.
  void ShowDot(const std::string& key, bool shown);
  void OnCheckMailRedDot();
  void OnCheckMonthCardRedDot();
  void OnCheckGuildRedDot();
  void OnCheckRankRedDot();
  void OnCheckWelfareRedDot();
  void OnCheckVipLotteryRedDot();
  void OnCheckForgeRedDot(const ForgeRedDot& event);
  void OnCheckVipRedDot(const VipLevelChanged& event);
  void OnCheckFirstChargeRedDot();
  void OnCheckAnnouncementRedDot();
  void OnCheckWelfarePigRedDot();
  void OnCheckInvestRedDot();
  void OnCheckGuide();

  std::map<std::string, Ref<Node>> btn_dic_;
  std::map<std::string, Ref<Node>> red_dot_dic_;
  Tween slide_;
  Vec3 top_rest_{};
  Vec3 down_rest_{};
};

}  // namespace coral
