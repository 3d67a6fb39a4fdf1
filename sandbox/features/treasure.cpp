/*
 * Runs the treasure game from the crab's arrival to the payout. OnTick summons crabs, OnCatch
 * deals a random set of objects into the player's state, and Balance pays for those the client
 * reports as caught. OnStart must run first, since it sets the room feature that the others use.
 */
#include "sandbox/features/treasure.h"

#include "content/tables/fish_tables.h"
#include "content/tables/room_tables.h"
#include "sandbox/sandbox.h"

namespace coral::sandbox {
namespace {

using namespace kxproto;

constexpr int kNoGame = 1;
constexpr int kWrongLength = 2;

}  // namespace

TreasureFeature::TreasureFeature(Sandbox& sandbox) : Feature(sandbox) { On(&TreasureFeature::Balance); }

void TreasureFeature::OnStart() {
  rooms_ = &sandbox_.Get<FishingRoomFeature>();
  rooms_->AddRules(*this);
  next_crab_ms_ = sandbox_.NowMs() + kCrabEveryMs;
}

void TreasureFeature::OnTick() {
  if (sandbox_.NowMs() < next_crab_ms_) return;
  // Counted from now rather than from the missed time, so a late tick does not bring several crabs
  // in a row.
  next_crab_ms_ = sandbox_.NowMs() + kCrabEveryMs;
  for (const Account& player : sandbox_.GetRoster().All()) {
    const FishingRoomFeature::Room* room = rooms_->RoomOf(player);
    const auto row = room ? TableOf<TFishRoom>().GetRow(room->config_id) : nullptr;
    if (row && row->Type == EnumFishingRoomType::Common) rooms_->Summon(player, kTreasureFish);
  }
}

void TreasureFeature::OnCatch(Account& player, const FishingRoomFeature::Room& room, const FishCaught& caught,
                              CLFRHitAck&) {
  const auto row = TableOf<TFishRoom>().GetRow(room.config_id);
  if (caught.fish_config_id != kTreasureFish || !row || row->Type != EnumFishingRoomType::Common) return;
  const auto kinds = TableOf<TFishTreatureObject>().Rows();
  if (kinds.empty()) return;
  Game& game = player.State<Game>();
  // Dividing the win by its multiple gives back the gun value: 5,000 gold at multiple 50 is 100. A
  // new game replaces one that was never settled.
  game = {.dealt = true, .gun_value = caught.multiple > 0 ? caught.gold / caught.multiple : 0};
  for (int32_t i = 0; i < objects_; ++i) {
    const auto& kind = kinds[static_cast<size_t>(sandbox_.GetRandom().Range(0, static_cast<int>(kinds.size())))];
    game.objects.push_back(static_cast<int8_t>(kind->Id));
  }
  // The game comes before the catch's reply, so that the client holds it when the crab dies.
  Push(player, CLFRTreasureGameEnterNtf{.object_array = game.objects, .refer_fish_id = kTreasureFish});
  rooms_->Tell(
      room, CLFRTreasureGameAppearForOtherPlayerNtf{.seat_id = rooms_->SeatOf(player), .refer_fish_id = kTreasureFish},
      rooms_->SeatOf(player));
}

CLFRTreasureGameBalanceAck TreasureFeature::Balance(Account& player, const CLFRTreasureGameBalanceReq& request) {
  Game& game = player.State<Game>();
  Require(game.dealt, kNoGame);
  Require(request.result_array.size() == game.objects.size(), kWrongLength);
  // Clearing the game before paying means a repeated request finds none. A result of the wrong
  // length is refused earlier and leaves the game open.
  const Game dealt = std::exchange(game, {});
  int32_t multiple = 0;
  for (size_t i = 0; i < dealt.objects.size(); ++i) {
    if (request.result_array[i] != 1) continue;
    if (const auto kind = TableOf<TFishTreatureObject>().GetRow(dealt.objects[i])) multiple += kind->Multiple;
  }
  // Caught objects of multiples 5 and 10 at gun value 100 pay 1,500.
  const int64_t won = multiple * dealt.gun_value;
  Give(player, {ItemInfo::Of(kGoldItem, won)}, Notify::No);
  // A player who has left the room is still paid, with no seats to tell.
  if (const FishingRoomFeature::Room* room = rooms_->RoomOf(player)) {
    rooms_->Tell(
        *room, CLFRTreasureGameBalanceNtf{.seat_id = rooms_->SeatOf(player), .win_currency = won, .multiple = multiple},
        rooms_->SeatOf(player));
  }
  return {.win_currency = won, .multiple = multiple};
}

}  // namespace coral::sandbox
