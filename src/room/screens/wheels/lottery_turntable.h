// The turntable the own seat wins: a disc of multiples spins and stops on the server's multiple, a column of degrees
// scrolls to the server's degree, and the product counts up. The player may start it early with its button; otherwise
// it starts by itself. It pays nothing: at the end it removes itself and then calls back, and when its player leaves
// the room it removes itself without calling back.
#pragma once

#include <functional>

#include "room/model/room_player.h"
#include "room/screens/wheels/turntable_run.h"

namespace coral {

struct PlayerLeft;

class LotteryTurntable final : public TurntableRun {
 public:
  LotteryTurntable();

  void SetParameters(int32_t config_id, int32_t multiple, int32_t degree, int64_t delta_currency,
                     std::function<void()> action, RoomPlayerPtr room_player);
  const RoomPlayerPtr& Player() const { return m_room_player_; }

 private:
  void OnAwake() override;

  void BeforeSpin(Tween& show) override;
  void AsDiscStops() override;
  void AfterReveal(Tween& show) override;
  Tween Ending() override;
  void Finish(const std::function<void()>& action) override;
  void PrepareColumn(DynamicInfinityList& column) override;

  void OnPlayerLeave(const PlayerLeft& event);
  static void EnableAnimator(Node& node, bool enabled);

  RoomPlayerPtr m_room_player_;
};

}  // namespace coral
