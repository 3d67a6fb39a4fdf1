// The room model's view of the scene: fish objects, seats and bullets of the live spawners, by id.
#pragma once

#include "room/model/room_scene.h"

namespace coral {

class SceneLookup final : public RoomScene {
 public:
  std::optional<FishObject> FindFishById(int32_t fish_id) override;
  std::optional<FishObject> FindBossPart(int32_t index) override;
  std::vector<int32_t> VisibleBossParts() override;
  std::vector<int32_t> FindFishByRadius(int32_t fish_id, float radius) override;
  std::vector<int32_t> BonusFishOnScreen() override;
  std::optional<Vec2> FirePoint(int32_t server_seat, int32_t bullet_index) override;
  bool IsBulletOnScreen(int32_t bullet_id) override;
  Vec2 CanvasSize() override;
};

}  // namespace coral
