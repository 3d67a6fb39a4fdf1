#include "room/screens/rotate.h"

#include "engine/game_time.h"

namespace coral {

void Rotate::Update() {
  angle.y += kDegreesPerSecond * Time::Delta();
  GetNode().SetLocalEuler(angle);
}

}  // namespace coral
