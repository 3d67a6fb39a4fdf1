// What the room model asks of the scene: its fish and seat objects, by id. The scene connects itself as
// Service<RoomScene> while the fishing scene runs; without it the room has no bullets to place and no lock targets.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "framework/core/service.h"

namespace coral {

class RoomScene {
 public:
  // A fish object as the model sees it. The world boss answers to id -1.
  struct FishObject {
    // World units under the fish layer, whose origin is the centre of the screen.
    Vec2 world_position{0};
    bool on_screen = false;
    // Not dying.
    bool valid = false;
  };

  virtual ~RoomScene() = default;

  virtual std::optional<FishObject> FindFishById(int32_t fish_id) = 0;
  // Part `index` of the world boss, from 1.
  virtual std::optional<FishObject> FindBossPart(int32_t index) = 0;
  // The parts of the world boss now on screen.
  virtual std::vector<int32_t> VisibleBossParts() = 0;
  // Up to 30 other fish within `radius` world units of this one.
  virtual std::vector<int32_t> FindFishByRadius(int32_t fish_id, float radius) = 0;
  // The bonus fish on screen, in the scene's order.
  virtual std::vector<int32_t> BonusFishOnScreen() = 0;

  // The fire point of a cannon of a seat, in screen pixels from the bottom left; none without that seat or cannon.
  virtual std::optional<Vec2> FirePoint(int32_t server_seat, int32_t bullet_index) = 0;
  // Whether the object of this bullet is inside the screen. A bullet without one counts as outside.
  virtual bool IsBulletOnScreen(int32_t bullet_id) = 0;
  // Of the root canvas, whose centre is the world's origin.
  virtual Vec2 CanvasSize() = 0;
};

inline RoomScene* FindRoomScene() { return Service<RoomScene>::Find(); }

}  // namespace coral
