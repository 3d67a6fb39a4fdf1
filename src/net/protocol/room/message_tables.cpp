/*
 * Gathers the protocol's messages into one table per module: the gate, the fishing hall and the
 * fishing room. Each function hands its module constant and a list of message structs to
 * MessageTable, and returns a read-only span, which views the entries without owning them. The
 * structs bring their own mid and pid, so the lists hold no numbers that could fall out of step
 * with the headers. The lists are kept by hand: a message defined in a header is in none of these
 * tables until it is named here.
 */
#include "net/protocol/codec.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/drill_and_laser.h"
#include "net/protocol/room/entry.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/gate.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/match_over.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"

namespace coral {

using namespace kxproto;

// The list runs in pid order, 0 to 8. That puts CLGTAdminLoginReq (4) between CLGTLoginReq (3) and
// its reply CLGTLoginAck (5), so a reply's pid is not always its request's plus one; the request's
// Ack alias gives the pairing. gate.h only declares CLGTLoginAck, and the definition comes from
// login_reply.h.
std::span<const MessageType> GateMessages() {
  // clang-format off
  return MessageTable<kGateModule,
      CLGTHandReq, CLGTHandAck,
      CLGTDisconnectNtf,
      CLGTLoginReq,
      CLGTAdminLoginReq,
      CLGTLoginAck,
      CLGTAccessServiceReq, CLGTAccessServiceAck,
      CLGTKeepAlive>();
  // clang-format on
}

// The pids run from 0 to 12 without a gap. CLFMMatchRankInfo and CLFMRoomUserCountInfo are not
// listed because they have no mid or pid: they travel inside a reply's array and are not messages
// by themselves.
std::span<const MessageType> FishingHallMessages() {
  // clang-format off
  return MessageTable<kFishingHallModule,
      CLFMEnterServerNtf,
      CLFMEnterSiteReq, CLFMEnterSiteAck,
      CLFMExitSiteReq, CLFMExitSiteAck,
      CLFMGunForgeReq, CLFMGunForgeAck,
      CLFMMatchRankReq, CLFMMatchRankAck,
      CLFMRoomUserCountSummaryReq, CLFMRoomUserCountSummaryAck,
      CLFMRoomUserCountDetailReq, CLFMRoomUserCountDetailAck>();
  // clang-format on
}

// The order follows the pids rather than the features, so one feature's messages can lie far
// apart: CLFRAcrossShootReq has pid 67, while CLFRAcrossShootReq2 has 115 and stands near the end.
std::span<const MessageType> FishingRoomMessages() {
  // clang-format off
  return MessageTable<kFishingRoomModule,
      CLFREnterGameReq, CLFREnterGameAck,
      CLFRExitGameReq, CLFRExitGameAck,
      CLFRGetReadyReq, CLFRGetReadyAck,
      CLFRJoinMatchReq, CLFRJoinMatchAck,
      CLFRJoinMatchNtf,
      CLFRMatchOverNtf,
      CLFRPlayerJoinNtf,
      CLFRPlayerLeaveNtf,
      CLFRFishTideStartNtf,
      CLFRFishAppearNtf,
      CLFRFishTimeRateChangeNtf,
      CLFRGunValueChangeReq, CLFRGunValueChangeAck,
      CLFRGunValueChangeNtf,
      CLFRShootReq, CLFRShootAck,
      CLFRShootNtf,
      CLFRMultiShootReq, CLFRMultiShootAck,
      CLFRMultiShootNtf,
      CLFRHitReq, CLFRHitAck,
      CLFRHitNtf,
      CLFRRobotHitRpt,
      CLFRBossAppearNtf,
      CLFRBossHitReq, CLFRBossHitAck,
      CLFRBossHitNtf,
      CLFRBossDefenceBloodChangedNtf,
      CLFRBossKilledNtf,
      CLFRBossRankReq, CLFRBossRankAck,
      CLFRFishRemoveNtf,
      CLFRShowWheel1Ntf,
      CLFRShowWheel2Ntf,
      CLFRSeatResourceChangedNtf,
      CLFRSeatItemUsedNtf,
      CLFRGunUnlockReq, CLFRGunUnlockAck,
      CLFRBonusPoolChangedNtf,
      CLFRBonusWheelReq, CLFRBonusWheelAck,
      CLFRAddEffectShadowNtf,
      CLFRFishSummonNtf,
      CLFRGunSwitchReq, CLFRGunSwitchAck,
      CLFRGunSwitchNtf,
      CLFRFishTideForTestReq, CLFRFishTideForTestAck,
      CLFRIntegralGainQueryReq, CLFRIntegralGainQueryAck,
      CLFRWarheadLockReq, CLFRWarheadLockAck,
      CLFRWarheadLockNtf,
      CLFRWarheadBoomReq, CLFRWarheadBoomAck,
      CLFRWarheadBoomNtf,
      CLFRMultipleHitChangeReq, CLFRMultipleHitChangeAck,
      CLFRBossNextAppearTimeReq, CLFRBossNextAppearTimeAck,
      CLFRBossSummonReq, CLFRBossSummonAck,
      CLFRAcrossShootReq, CLFRAcrossShootAck,
      CLFRAcrossShootNtf,
      CLFRAcrossMultiShootReq, CLFRAcrossMultiShootAck,
      CLFRAcrossMultiShootNtf,
      CLFRAcrossHitReq, CLFRAcrossHitAck,
      CLFRAcrossHitNtf,
      CLFRAcrossBossHitReq, CLFRAcrossBossHitAck,
      CLFRAcrossBossHitNtf,
      CLFREnergyStoreReq, CLFREnergyStoreAck,
      CLFREnergyShootReq, CLFREnergyShootAck,
      CLFREnergyShootNtf,
      CLFRTreasureGameEnterNtf,
      CLFRTreasureGameAppearForOtherPlayerNtf,
      CLFRTreasureGameBalanceReq, CLFRTreasureGameBalanceAck,
      CLFRTreasureGameBalanceNtf,
      CLFRWarheadUseDirectReq, CLFRWarheadUseDirectAck,
      CLFRWarheadUseDirectNtf,
      CLFRDrillFishKilledNtf,
      CLFRDrillShootReq, CLFRDrillShootAck,
      CLFRDrillShootNtf,
      CLFRDrillHitReq, CLFRDrillHitAck,
      CLFRDrillHitNtf,
      CLFRDrillBoomReq, CLFRDrillBoomAck,
      CLFRDrillBoomNtf,
      CLFRLaserFishKilledNtf,
      CLFRLaserShootReq, CLFRLaserShootAck,
      CLFRLaserShootNtf,
      CLFREnterGameWithPasswordReq, CLFREnterGameWithPasswordAck,
      CLFRSetRoomPasswordReq, CLFRSetRoomPasswordAck,
      CLFRShowWheel3Ntf,
      CLFRHornWheelResultRpt,
      CLFRHornWheelResultNtf,
      CLFRShootReq2,
      CLFRMultiShootReq2,
      CLFRAcrossShootReq2,
      CLFRAcrossMultiShootReq2>();
  // clang-format on
}

}  // namespace coral
