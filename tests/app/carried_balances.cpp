/*
 * Turns one server frame into a CarriedBalances record of flags, item keys and a vault state.
 * CarriedBy decodes the frame and offers the message to Hall, then RoomReplies, then, for a seated
 * player, SeatNotices; the first reader that knows its type ends the search. Each reader is a
 * chain of As calls joined by ||, so a new message type needs its own As entry or the record comes
 * back empty. Amounts are not kept, only which balances are spoken of.
 */
#include "tests/app/carried_balances.h"

#include <exception>

#include "net/protocol/frame.h"
#include "net/protocol/platform/items.h"
#include "net/protocol/platform/player.h"
#include "net/protocol/platform/vault.h"
#include "net/protocol/room/boss.h"
#include "net/protocol/room/fish.h"
#include "net/protocol/room/fishing_hall.h"
#include "net/protocol/room/login_reply.h"
#include "net/protocol/room/penetrating.h"
#include "net/protocol/room/seat.h"
#include "net/protocol/room/shooting.h"
#include "net/protocol/room/treasure.h"
#include "net/protocol/room/weapons.h"
#include "net/protocol/room/wheels.h"

namespace coral::test {
namespace {

using namespace kxproto;

// The resource notice's kinds of balance that the witness holds.
constexpr int8_t kNoticedDiamonds = 1;
constexpr int8_t kNoticedGold = 2;
constexpr int8_t kNoticedIntegral = 4;

// Reads the frame as a T, when it is one.
template <class T, class Read>
bool As(const SharedMessage& message, CarriedBalances& carried, Read read) {
  // The result tells whether the type matched, not whether a balance was marked: a matched message
  // that marks nothing still ends the caller's || chain.
  const T* decoded = message.As<T>();
  if (decoded) read(*decoded, carried);
  return decoded != nullptr;
}

// The message goes unread because its type alone decides. Callers name the instance, as in
// Gold<CLFRShootAck>, since As could not deduce Read from a bare template name.
void Gold(const auto& /*message*/, CarriedBalances& carried) { carried.gold = true; }
void GoldAndDiamonds(const auto& /*message*/, CarriedBalances& carried) { carried.gold = carried.diamonds = true; }

bool Hall(const SharedMessage& message, CarriedBalances& carried) {
  return As<CLGTLoginAck>(message, carried,
                          [](const CLGTLoginAck& login, CarriedBalances& into) {
                            into.gold = into.diamonds = into.integral = true;
                            // Add sorts the keys: a currency item sets a flag that is already true
                            // here, and the rest go into items.
                            for (const auto& item : login.items) into.Add({item.item_id, item.item_sub_id});
                          }) ||
         As<CLPFResSyncNtf>(
             message, carried,
             [](const CLPFResSyncNtf&, CarriedBalances& into) { into.gold = into.diamonds = into.integral = true; }) ||
         As<CLPFResChangedNtf>(message, carried,
                               [](const CLPFResChangedNtf& notice, CarriedBalances& into) {
                                 // One notice speaks of one kind. With res_type 2 only gold
                                 // becomes true; a kind outside the three constants leaves all the
                                 // flags false, yet the message still counts as read.
                                 into.diamonds = notice.res_type == kNoticedDiamonds;
                                 into.gold = notice.res_type == kNoticedGold;
                                 into.integral = notice.res_type == kNoticedIntegral;
                               }) ||
         As<CLPFItemCountChangeNtf>(message, carried,
                                    [](const CLPFItemCountChangeNtf& notice, CarriedBalances& into) {
                                      // Only the key is taken, so an item is recorded whatever
                                      // count the notice gives it.
                                      for (const auto& item : notice.items) into.Add({item.item_id, item.item_sub_id});
                                    }) ||
         As<CLPFBankItemQueryAck>(
             message, carried,
             [](const CLPFBankItemQueryAck&, CarriedBalances& into) { into.vault = CarriedBalances::Vault::Whole; }) ||
         As<CLPFBankItemStoreAck>(
             message, carried,
             [](const CLPFBankItemStoreAck&, CarriedBalances& into) { into.vault = CarriedBalances::Vault::Shown; }) ||
         As<CLPFBankItemFetchAck>(
             message, carried,
             [](const CLPFBankItemFetchAck&, CarriedBalances& into) { into.vault = CarriedBalances::Vault::Shown; }) ||
         As<CLPFBankItemSendAck>(message, carried, [](const CLPFBankItemSendAck&, CarriedBalances& into) {
           into.vault = CarriedBalances::Vault::Shown;
         });
}

// The replies to the player's own requests in a room and at the fishing site.
bool RoomReplies(const SharedMessage& message, CarriedBalances& carried) {
  return As<CLFRShootAck>(message, carried, Gold<CLFRShootAck>) ||
         As<CLFRMultiShootAck>(message, carried, Gold<CLFRMultiShootAck>) ||
         As<CLFRHitAck>(message, carried, GoldAndDiamonds<CLFRHitAck>) ||
         As<CLFRBossHitAck>(message, carried, Gold<CLFRBossHitAck>) ||
         As<CLFRAcrossHitAck>(message, carried, GoldAndDiamonds<CLFRAcrossHitAck>) ||
         As<CLFRAcrossBossHitAck>(message, carried, Gold<CLFRAcrossBossHitAck>) ||
         As<CLFRGunUnlockAck>(message, carried, GoldAndDiamonds<CLFRGunUnlockAck>) ||
         As<CLFREnergyShootAck>(message, carried, GoldAndDiamonds<CLFREnergyShootAck>) ||
         As<CLFRTreasureGameBalanceAck>(message, carried, Gold<CLFRTreasureGameBalanceAck>) ||
         As<CLFMGunForgeAck>(message, carried, GoldAndDiamonds<CLFMGunForgeAck>) ||
         As<CLFRBonusWheelAck>(message, carried, [](const CLFRBonusWheelAck& reply, CarriedBalances& into) {
           const ItemKey prize{reply.item.item_id, reply.item.item_sub_id};
           // A prize other than gold or diamonds is left out of the record, integral included,
           // although Add would accept it.
           if (prize == kGoldItem || prize == kDiamondItem) into.Add(prize);
         });
}

// A room's notices to a seat: the player's balances only when the seat is the player's.
bool SeatNotices(const SharedMessage& message, int32_t own_seat, CarriedBalances& carried) {
  const auto to_seat = [own_seat](const auto& notice, CarriedBalances& into) {
    // The || keeps a flag that is already set. With own_seat 2, a notice for seat 3 leaves gold as
    // it was.
    into.gold = into.gold || notice.seat_id == own_seat;
  };
  return As<CLFRFishRemoveNtf>(message, carried, to_seat) || As<CLFRShowWheel1Ntf>(message, carried, to_seat) ||
         As<CLFRShowWheel2Ntf>(message, carried, to_seat) || As<CLFRShowWheel3Ntf>(message, carried, to_seat);
}

}  // namespace

void CarriedBalances::Add(ItemKey item) {
  if (item == kGoldItem) {
    gold = true;
  } else if (item == kDiamondItem) {
    diamonds = true;
  } else if (item == kIntegralItem) {
    integral = true;
  } else {
    // A set, so an item named twice in one frame is held once.
    items.insert(item);
  }
}

CarriedBalances CarriedBy(std::span<const uint8_t> frame, int32_t own_seat) {
  CarriedBalances carried;
  SharedMessage message;
  try {
    message = DecodeFrame(frame);
  } catch (const std::exception&) {
    // What the client cannot read either carries nothing that it could apply.
    return carried;
  }
  // A frame that decodes to no message gives the same empty record as one that throws.
  if (!message) return carried;
  if (Hall(message, carried) || RoomReplies(message, carried)) return carried;
  // Without this guard an own_seat of -1 would match a notice whose seat_id is also -1. Seat 0 is
  // a real seat and passes.
  if (own_seat >= 0) SeatNotices(message, own_seat, carried);
  return carried;
}

}  // namespace coral::test
