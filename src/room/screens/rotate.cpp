/*
 * Adds each frame's turn to a stored angle, overwriting other local rotation.
 */
#include "room/screens/rotate.h"

#include "engine/game_time.h"

namespace coral {

void Rotate::Update() {
  angle_.y += kDegreesPerSecond * game_time::Delta();
  GetNode().SetLocalEuler(angle_);
}

}  // namespace coral
