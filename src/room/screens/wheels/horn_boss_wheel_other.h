// The small horn-boss wheel at another seat. It waits for that seat's result, which the server forwards, shows its
// digits one a second, units first, then hands the amount and items back and removes itself.
#pragma once

#include <functional>
#include <vector>

#include "content/tables/item_info.h"
#include "framework/ui/panel.h"
#include "room/model/room_player.h"

namespace coral {

struct HornWheelResult;

class HornBossWheelOther final : public Panel {
 public:
  using Result = std::function<void(int64_t, const std::vector<ItemInfo>&)>;
  static constexpr float kPayAfter = 5;

  void SetParameters(Result action, RoomPlayerPtr room_player);
  // The seat's result, heard before this wheel came on screen.
  void PlayResult(int32_t multiple, int64_t currency_delta, std::vector<ItemInfo> items);
  const RoomPlayerPtr& Player() const { return room_player_; }
  bool HasResult() const { return playing_; }

 private:
  void OnAwake() override;
  void OnResult(const HornWheelResult& event);

  Result action_;
  RoomPlayerPtr room_player_;
  bool playing_ = false;
};

}  // namespace coral
