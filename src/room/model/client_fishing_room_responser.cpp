/*
 * Connects each room notice to the controller method that handles it. The constructor makes all
 * the registrations through Forward, which wraps a member function in a callback. When a notice
 * arrives, that callback calls the method on the shared controller, so no notice is interpreted
 * here.
 */
#include "room/model/client_fishing_room_responser.h"

#include "net/protocol/room/boss.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"

namespace coral {

using namespace kxproto;
using C = FishingRoomController;

// Notice is deduced from the handler's parameter, so a registration names just the method and
// cannot pair it with the wrong message type. A method overloaded for two notices would make that
// deduction ambiguous.
template <class Notice>
void ClientFishingRoomResponser::Forward(void (FishingRoomController::*handler)(const Notice&)) {
  // The callback captures this and reads controller_ at the time of the call, so it must not run
  // after the responser is destroyed.
  On<Notice>([this, handler](const Notice& notice) { ((*controller_).*handler)(notice); });
}

// The responser shares ownership, which keeps the controller alive as long as itself. The pointer
// must not be null, because the callbacks dereference it unchecked.
ClientFishingRoomResponser::ClientFishingRoomResponser(std::shared_ptr<FishingRoomController> controller)
    : controller_(std::move(controller)) {
  // A new notice needs its own line in this list as well as a controller method.
  Forward(&C::ProcessJoinMatchNtf);
  Forward(&C::ProcessMatchOverNtf);
  Forward(&C::ProcessPlayerJoinNtf);
  Forward(&C::ProcessPlayerLeaveNtf);
  Forward(&C::ProcessFishTideStartNtf);
  Forward(&C::ProcessFishAppearNtf);
  Forward(&C::ProcessFishTimeRateChangeNtf);
  Forward(&C::ProcessGunValueChangeNtf);
  Forward(&C::ProcessShootNtf);
  Forward(&C::ProcessMultiShootNtf);
  Forward(&C::ProcessHitNtf);
  Forward(&C::ProcessBossAppearNtf);
  Forward(&C::ProcessBossHitNtf);
  Forward(&C::ProcessBossDefenceBloodChangedNtf);
  Forward(&C::ProcessBossKilledNtf);
  Forward(&C::ProcessFishRemoveNtf);
  Forward(&C::ProcessShowWheel1Ntf);
  Forward(&C::ProcessShowWheel2Ntf);
  Forward(&C::ProcessSeatResourceChangedNtf);
  Forward(&C::ProcessSeatItemUsedNtf);
  Forward(&C::ProcessBonusPoolChangedNtf);
  Forward(&C::ProcessFishSummonNtf);
  Forward(&C::ProcessGunSwitchNtf);
  Forward(&C::ProcessSeatBombLockNtf);
  Forward(&C::ProcessSeatBombBoomNtf);
  Forward(&C::ProcessAcrossShootNtf);
  Forward(&C::ProcessAcrossMultiShootNtf);
  Forward(&C::ProcessAcrossHitNtf);
  Forward(&C::ProcessAcrossBossHitNtf);
  Forward(&C::ProcessEnergyShootNtf);
  Forward(&C::ProcessTreasureGameEnterNtf);
  Forward(&C::ProcessTreasureGameAppearForOtherPlayerNtf);
  Forward(&C::ProcessTreasureGameBalanceNtf);
  Forward(&C::ProcessShowWheel3Ntf);
  Forward(&C::ProcessHornWheelResultNtf);
  // Decoded and dropped.
  On<CLFRAddEffectShadowNtf>([](const CLFRAddEffectShadowNtf&) {});
}

}  // namespace coral
