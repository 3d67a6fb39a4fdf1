// The world boss: it follows the room boss's snapshot, or plays its own orbit, and each of its triggers is a part
// that the room addresses as fish id -k.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/tables/fish_tables.h"
#include "room/scene/fish_base.h"

namespace coral {

class FishWorldBoss final : public FishBase {
 public:
  // A boss that moves by its own clip rather than by the room's snapshot.
  static constexpr int32_t kClipPath = 2;

  void InitFish() override;
  void RefreshPosition() override;
  void Hit(bool) override {}

  // The parts now on screen, from 1.
  std::vector<int32_t> GetVisibleParts() const;
  // Part `index`, from 1; empty for a part that is not there.
  Ref<Node> GetPart(int32_t index) const;
  // 0 for a binder of another object.
  int32_t GetPartIndex(const FishColliderBinder& binder) const;

 private:
  std::shared_ptr<TFishBoss> fish_config_;
  bool is_path_first_init_ = false;
  bool is_idle_playing_ = false;
};

}  // namespace coral
