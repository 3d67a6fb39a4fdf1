/*
 * Brings wheel fish into the rooms on a timer and pays for their catch through a wheel. OnTick
 * keeps a schedule per room and adds the fish; the fishing room calls Pay through the hook set in
 * OnStart when a special catch is to be paid. Pay settles the multiple, from FixNext or by a draw,
 * and CreditWithNotice delivers gold and notice together in a deferred step. OnStart must run
 * before the other methods, since they use rooms_. Deferred steps look a room up among the live
 * ones before they touch it.
 */
#include "sandbox/features/reward_wheels.h"

#include <cmath>

#include "content/tables/fish_tables.h"
#include "net/protocol/room/wheels.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int32_t kTenThousand = 10'000;
constexpr double kWheelFishSpeed = 90;
constexpr size_t kDropWheel = 0;
constexpr size_t kDropMultiples = 1;
constexpr size_t kDropDegrees = 2;
constexpr int64_t kFirstWheelAfterMs = 20'000;

// Picks an entry of [value, weight] pairs by weight.
const Value& ByWeight(const ValueList& entries, Random& random) {
  // Entries weighing 10, 30 and 60 make a total of 100. A pick of 35 drops to 25 after the first
  // entry and to -5 at the second, which is returned. With no weight at all the first entry wins.
  // The list must not be empty, and the total must fit an int.
  int64_t total = 0;
  for (const Value& entry : entries) total += entry.At(1).AsInt();
  int64_t pick = total > 0 ? random.Range(0, static_cast<int>(total)) : 0;
  for (const Value& entry : entries) {
    if ((pick -= entry.At(1).AsInt()) < 0) return entry;
  }
  return entries.front();
}

}  // namespace

RewardWheelsFeature::RewardWheelsFeature(Sandbox& sandbox) : Feature(sandbox) {
  On<CLFRHornWheelResultRpt>([this](Account& player, const CLFRHornWheelResultRpt& report) { Report(player, report); });
}

void RewardWheelsFeature::OnStart() {
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  // The result tells the room whether this was a wheel's win; Pay returns false for other fish and
  // for an empty seat.
  rooms_->SetSpecialPay([this](FishingRoomFeature::Room& room, int32_t seat, const FishCaught& caught, int64_t gun) {
    return Pay(room, seat, caught.fish_config_id, gun);
  });
}

bool RewardWheelsFeature::IsWheelFish(int32_t config_id) {
  return config_id == kSlotFish || config_id == kTurntableFish || config_id == kHornBoss;
}

void RewardWheelsFeature::OnTick() {
  const int64_t now = sandbox_.NowMs();
  for (FishingRoomFeature::Room* room : rooms_->AllRooms()) {
    Schedule& schedule = schedules_[room];
    // Zero marks a room seen for the first time: its first wheel fish comes after 20 seconds, its
    // first horn boss after 150.
    if (schedule.next_ms == 0) {
      schedule.next_ms = now + kFirstWheelAfterMs;
      schedule.next_horn_ms = now + kHornEveryMs;
    }
    // The times stand still while this is off, so a fish that fell due meanwhile comes on the
    // first tick after it is on again.
    if (!coming_) continue;
    if (now >= schedule.next_ms) {
      // Counted from now, not from the time that was due, so a late tick brings one fish and not a
      // burst.
      schedule.next_ms = now + kEveryMs;
      const int32_t kind = sandbox_.GetRandom().Chance(0.5) ? kSlotFish : kTurntableFish;
      const auto row = TableOf<TFish>().GetRow(kind);
      if (row) rooms_->AddFish(*room, room->stream->One(kind, kWheelFishSpeed, now, room->next_fish_id), row->Multiple);
    }
    if (now >= schedule.next_horn_ms) {
      schedule.next_horn_ms = now + kHornEveryMs;
      const auto row = TableOf<TFish>().GetRow(kHornBoss);
      if (row) {
        rooms_->AddFish(*room, room->stream->One(kHornBoss, kWheelFishSpeed, now, room->next_fish_id), row->Multiple);
      }
    }
  }
  // Drops the schedules of closed rooms. The keys are only compared, never followed, and a later
  // room at the same address must not inherit old times.
  std::erase_if(schedules_, [&](const auto& entry) {
    const auto live = rooms_->AllRooms();
    return std::ranges::find(live, entry.first) == live.end();
  });
}

int32_t RewardWheelsFeature::Summon(Account& player, int32_t config_id) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  const auto row = TableOf<TFish>().GetRow(config_id);
  if (!room || !row) return 0;
  CLFRFishAppearInfo info = room->stream->One(config_id, kWheelFishSpeed, sandbox_.NowMs(), room->next_fish_id);
  // Read before the move below hands the info over.
  const int32_t id = info.fish_id;
  rooms_->AddFish(*room, std::move(info), row->Multiple);
  return id;
}

void RewardWheelsFeature::Award(Account& player, int32_t seat, int32_t config_id, int64_t gun_value) {
  // Goes through Pay like a real catch, so it uses up a fixed win too. Outside a room nothing
  // happens.
  if (FishingRoomFeature::Room* room = rooms_->RoomOf(player)) Pay(*room, seat, config_id, gun_value);
}

int32_t RewardWheelsFeature::Draw(int32_t config_id) {
  const auto row = TableOf<TFish>().GetRow(config_id);
  if (config_id == kTurntableFish && row && !row->Drop.empty()) {
    // The turntable's multiples are [multiple, weight] pairs inside the first Drop entry.
    return ByWeight(row->Drop[kDropWheel].At(kDropMultiples).AsList(), sandbox_.GetRandom()).At(0).AsInt();
  }
  if (!row || row->MultipleRange.size() < 2) return row ? row->Multiple : 0;
  // Both ends of the table's range can be drawn; the + 1 is there because Range leaves out its
  // upper bound.
  return sandbox_.GetRandom().Range(row->MultipleRange[0], row->MultipleRange[1] + 1);
}

int32_t RewardWheelsFeature::DrawDegree(int32_t config_id) {
  const auto row = TableOf<TFish>().GetRow(config_id);
  // 10'000 stands for a factor of 1, so without a table entry the degree leaves the multiple
  // unchanged.
  if (!row || row->Drop.empty()) return kTenThousand;
  const double ratio = ByWeight(row->Drop[kDropWheel].At(kDropDegrees).AsList(), sandbox_.GetRandom()).At(0).AsDouble();
  // The table has a ratio and the notice a whole number of ten-thousandths: 1.5 becomes 15000.
  // Rounding matters because the floating-point product can fall just short of the whole number.
  return static_cast<int32_t>(std::lround(ratio * kTenThousand));
}

template <class Notice>
void RewardWheelsFeature::CreditWithNotice(FishingRoomFeature::Room& room, int32_t seat, int64_t gold,
                                           const Notice& notice) {
  FishingRoomFeature::Room* where = &room;
  // A player who has left the room meanwhile keeps the win; a robot leaves with its room.
  Account* winner = room.seats[seat].player;
  sandbox_.After(0, [this, where, seat, gold, winner, notice] {
    const auto live = rooms_->AllRooms();
    const bool open = std::ranges::find(live, where) != live.end();
    if (winner) {
      // Credited before the notice goes out, and without a notification of its own: the notice
      // carries the delta.
      Give(*winner, {ItemInfo::Of(kGoldItem, gold)}, Notify::No);
    } else if (open && where->seats[seat].robot) {
      where->seats[seat].robot->gold += gold;
    }
    if (open) rooms_->Tell(*where, notice);
  });
}

bool RewardWheelsFeature::Pay(FishingRoomFeature::Room& room, int32_t seat, int32_t config_id, int64_t gun_value) {
  if (!IsWheelFish(config_id) || seat < 0 || seat >= FishingRoomFeature::kSeats || room.seats[seat].IsEmpty())
    return false;
  std::optional<Fixed> fixed;
  // A fixed win serves one catch: it is erased as it is taken, and the next catch draws again.
  if (const auto found = fixed_.find(config_id); found != fixed_.end()) fixed = found->second, fixed_.erase(found);
  const int32_t multiple = fixed ? fixed->multiple : Draw(config_id);
  // The wheel's notice follows the catch's reply, which the seat hears first.
  if (config_id == kSlotFish) {
    const int64_t delta = gun_value * multiple;
    CreditWithNotice(
        room, seat, delta,
        CLFRShowWheel1Ntf{.seat_id = seat, .fish_config_id = config_id, .delta = delta, .multiple = multiple});
  } else if (config_id == kTurntableFish) {
    const int32_t degree = fixed ? fixed->degree : DrawDegree(config_id);
    // The division comes before the gun value and drops the fraction: multiple 15 at degree 15000
    // gives 225000 / 10000 = 22, so a gun of 100 wins 2200.
    const int64_t delta = gun_value * (int64_t{multiple} * degree / kTenThousand);
    CreditWithNotice(
        room, seat, delta,
        CLFRShowWheel2Ntf{
            .seat_id = seat, .fish_config_id = config_id, .delta = delta, .multiple = multiple, .degree = degree});
  } else {
    const int64_t delta = gun_value * multiple;
    // A human's client reports its own result later, through Report; a robot has no client, so the
    // result is sent for it below.
    const bool robot = room.seats[seat].robot.has_value();
    CreditWithNotice(room, seat, delta,
                     CLFRShowWheel3Ntf{.seat_id = seat,
                                       .fish_config_id = config_id,
                                       .delta = delta,
                                       .multiple = multiple,
                                       .gun_value = gun_value});
    FishingRoomFeature::Room* where = &room;
    if (robot) {
      sandbox_.After(kRobotHornSeconds, [this, where, seat, config_id, delta, multiple, gun_value] {
        const auto rooms = rooms_->AllRooms();
        // Nine seconds on, the room may have closed or the robot's seat changed. The room is
        // looked up first because the pointer may no longer be valid.
        if (std::ranges::find(rooms, where) == rooms.end() || !where->seats[seat].robot) return;
        rooms_->Tell(*where, CLFRHornWheelResultNtf{.seat_id = seat,
                                                    .fish_config_id = config_id,
                                                    .gun_value = gun_value,
                                                    .multiple = multiple,
                                                    .currency_delta = delta});
      });
    }
  }
  return true;
}

// Moves no gold, since Pay has credited the win already. The seat comes from the room, the other
// values from the report, and the reporting seat is left out of the telling.
void RewardWheelsFeature::Report(Account& player, const CLFRHornWheelResultRpt& report) {
  FishingRoomFeature::Room* room = rooms_->RoomOf(player);
  const int32_t seat = rooms_->SeatOf(player);
  if (!room || seat < 0) return;
  CLFRHornWheelResultNtf forwarded{.seat_id = seat,
                                   .fish_config_id = report.fish_config_id,
                                   .gun_value = report.gun_value,
                                   .multiple = report.multiple,
                                   .currency_delta = report.currency_delta,
                                   .item_len = report.item_len,
                                   .items = report.items};
  rooms_->Tell(*room, forwarded, seat);
}

}  // namespace coral::sandbox
