// The list of features. Hooks run in this order.
#include "sandbox/features/fishing_hall.h"
#include "sandbox/features/fishing_room.h"
#include "sandbox/features/login.h"

namespace coral::sandbox {

void AddAllFeatures(Sandbox& sandbox) {
  sandbox.Add<LoginFeature>();
  sandbox.Add<FishingHallFeature>();
  sandbox.Add<FishingRoomFeature>();
  // One feature a line.
}

}  // namespace coral::sandbox
