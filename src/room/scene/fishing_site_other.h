// Another player's seat: it shows that player's cannon and turns its barrels to the angles and targets that the
// server reports for the player's shots. A tap on the seat's button shows or hides that player's level and name; a
// touch in the sea hides them.
#pragma once

#include "room/scene/fishing_site_ctrl.h"

namespace coral {

struct GunRotated;

class FishingSiteOther final : public FishingSiteCtrl {
 private:
  void OnStart() override;
  void OnBtnRoomPlayerInfo();
  void OnUpdate() override;
  void OnRelease() override;
  void OnGunRotationChanged(const GunRotated& event, const Message& message);
};

}  // namespace coral
