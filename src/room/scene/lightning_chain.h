// The bolt of a lightning kill: a line that grows from one point to the next, one segment at a time, drawn with a
// fresh random kink in each segment every frame so that it flickers. Once it has reached the last point it stays
// whole for one frame and goes back to the object pool.
#pragma once

#include <vector>

#include "engine/component.h"

namespace coral {

class LightningChain final : public Component {
 public:
  // Smallest displacement that is still split, and the displacement of a segment's midpoint, in world units.
  static constexpr float kDetail = 3;
  static constexpr float kDisplacement = 3;

  // World points; `each_duration` seconds for the bolt to cross one segment.
  void Play(std::vector<Vec3> positions, float each_duration);
  bool IsActive() const { return is_active_; }
  // The points drawn in the last frame.
  const std::vector<Vec3>& Drawn() const { return drawn_; }

 private:
  void Update() override;
  void OnDisable() override;
  void Displace(Vec3 start, Vec3 destination, float displacement);
  Task Close();

  std::vector<Vec3> positions_;
  float each_duration_ = 0;
  bool is_active_ = false;
  int cur_index_ = 1;
  float cur_time_ = 0;
  std::vector<Vec3> line_pos_list_;
  std::vector<Vec3> drawn_;
};

}  // namespace coral
