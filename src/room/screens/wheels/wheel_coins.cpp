/*
 * Sends a number of pooled coins from a wheel to the player's seat and settles the win when the
 * last has landed. The coins share one counter; the landing that brings it to zero runs the
 * follow-up and then credits the seat.
 */
#include "room/screens/wheels/wheel_coins.h"

#include <algorithm>
#include <memory>

#include "content/assets/object_pool_manager.h"
#include "room/model/fishing_room_module.h"
#include "room/screens/fish_room_players_property.h"

namespace coral {
namespace {

constexpr std::string_view kCoin = "UIControl/wheelCoin";
constexpr int kFewestCoins = 4;
constexpr int kMostCoins = 14;
constexpr int32_t kMultiplePerCoin = 40;
// The coins leave in a small cloud around the start.
constexpr float kSpread = 70;

}  // namespace

bool WheelCoins::Seated(const RoomPlayerPtr& player) {
  const FishingRoomModule* module = FindRoomModule();
  // Compares the player as well as the seat, so someone else who has taken the seat does not
  // count.
  return player && module && module->GetPlayerBySeatId(player->ServerSeat) == player;
}

int WheelCoins::CoinCount(int32_t multiple) {
  // A multiple of 100 gives 2, raised to 4 coins; 400 gives 10; 1000 gives 25, cut to 14.
  return std::clamp(multiple / kMultiplePerCoin, kFewestCoins, kMostCoins);
}

void WheelCoins::Fly(Component& owner, Node& layer, FishRoomPlayersProperty& seats, const RoomPlayerPtr& player,
                     int32_t multiple, Vec3 start, int64_t amount, std::function<void()> then) {
  if (!Seated(player)) {
    if (then) then();
    return;
  }
  const Vec2 target = Vec2(seats.GetTxtGoldPosBySiteId(player->GetClientSeat()));
  const int count = CoinCount(multiple);
  // Each coin's callback holds its own copy of landed, so the count must be shared. It starts at
  // the full number, so that coins landing early cannot end the flight.
  auto left = std::make_shared<int>(count);
  auto landed = [player, amount, then = std::move(then), left]() {
    if (--*left > 0) return;
    if (then) then();
    // The player may have left while the coins flew.
    if (amount != 0 && WheelCoins::Seated(player)) player->DeltaCurrency(amount);
  };
  for (int i = 0; i < count; ++i) {
    const Ref<Node> coin = Pools().Spawn(kCoin, layer);
    if (!coin) {
      // A coin that could not be made counts as landed, or the count would never reach zero and
      // the follow-up would not run.
      landed();
      continue;
    }
    const float angle = static_cast<float>(i) * 2.399f;  // the golden angle spreads them evenly
    // The coins take turns on three rings, at a third, two thirds and the whole of the spread.
    const float radius = kSpread * static_cast<float>(i % 3 + 1) / 3;
    coin->SetLocalPosition(Vec3(start.x + radius * std::cos(angle), start.y + radius * std::sin(angle), 0));
    owner.Animate(*coin)
        .Move(target, kFlightSeconds)
        .SetEase(Ease::InQuad)
        .SetDelay(kSpacingSeconds * static_cast<float>(i))
        .OnComplete([coin, landed] {
          Pools().Unspawn(coin);
          landed();
        });
  }
}

}  // namespace coral
