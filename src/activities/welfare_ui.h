// The welfare centre: five tabs (achievements, sign-in, tasks, lucky number, relief gold), a red dot on each that
// follows the hub, and the ways out that the task rows ask for: another tab, the match hall or a fishing room.
#pragma once

#include <array>

#include "framework/ui/base_ui.h"

namespace coral {

class WelfareUI final : public BaseUI {
 public:
  static constexpr int kTabs = 5;
  enum Tab { Achieve, Sign, Task, ShakeNum, Relief };

 private:
  void OnAwake() override;
  void OnStart() override;
  void OnTogClick(int tab);
  void CheckRedDot();
  void CheckAchieveDot();
  void CheckTaskDot();
  void CheckShakeNumberDot();
  void CheckReliefDot();
  void OnTaskRefresh();
  void OnTaskAchieveRefresh();
  void OnShakeNumberRefresh(const Message& message);
  void OnGoToOther(const Message& message);
  void ShowDot(int tab, bool shown);
  // A tab's panel, made from its prefab the first time it is asked for; Made answers only one made already.
  Node& PanelOf(int tab);
  Ref<Node> Made(int tab) const;
};

}  // namespace coral
