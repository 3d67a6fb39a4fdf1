// The treasure game, opened after the player's own catch of the treasure crab: a ready banner, then forty seconds in
// which objects fall and the player's cannon fires by itself towards the finger; each object destroyed adds its
// multiple. At the end the destroyed objects go to the server, whose gold and multiple the result shows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/task.h"
#include "engine/tween.h"
#include "framework/ui/base_ui.h"

namespace coral {

class AgateMainUI final : public BaseUI {
 public:
  static constexpr float kSpawnSeconds = 35;

  int32_t CurTime() const { return cur_time_; }
  bool IsCanFire() const { return is_can_fire_; }
  int32_t CurMultiple() const { return cur_multiple_; }
  const std::vector<int8_t>& ScoreList() const { return score_list_; }
  // Where bullets, floating texts and effects go.
  Node& EffectLayer() const { return GetNode().ChildAt(1); }

  void ChangeMultiple(int32_t multiple);
  void ChangeScoreList(int32_t index);

 private:
  void OnStart() override;
  void OnRelease() override;

  Task Ready();
  Task CountDown();
  Task Spawn();
  void SendResult();
  void ShowResult();
  void Close();

  std::vector<int8_t> objects_;
  std::vector<int8_t> score_list_;
  int32_t cur_multiple_ = 0;
  int32_t cur_time_ = 0;
  float interval_ = 0;
  bool is_can_fire_ = false;
  // This game's result has come, so closing celebrates it; without it closing celebrates nothing.
  bool has_result_ = false;
  Tween multiple_pop_;
};

}  // namespace coral
