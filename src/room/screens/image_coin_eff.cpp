/*
 * Runs one pooled coin from its delay to its arrival. SetCoin stores the target and callback and
 * starts the delay task, which then builds the tween that ends in Arrive. The node goes back to
 * the pool there, so SetCoin must set it up anew for each flight.
 */
#include "room/screens/image_coin_eff.h"

#include "content/assets/object_pool_manager.h"
#include "framework/ui/sounds.h"

namespace coral {

void ImageCoinEff::SetCoin(Vec3 target, float delay, std::function<void()> callback) {
  if (!trans_coin_ && GetNode().ChildCount() > 0) trans_coin_ = &GetNode().ChildAt(0);
  start_delay_ = delay;
  end_callback_ = std::move(callback);
  end_pos_ = target;
  // A tween or delay left from an earlier use would otherwise still move the node or fire Arrive
  // early.
  flight_.Kill();
  StopAllTasks();
  StartTask(CheckDelay());
}

Task ImageCoinEff::CheckDelay() {
  if (trans_coin_) trans_coin_->SetActive(false);
  co_await Seconds(start_delay_);
  // Measured after the delay, from where the node then stands; 10 units take 0.3 s.
  const float distance = glm::length(Vec2(end_pos_) - Vec2(GetNode().Position()));
  flight_ = Sequence()
                .AppendInterval(kPause)
                .Append(Animate().Move(Vec2(end_pos_), distance * kSecondsPerWorldUnit).SetEase(Ease::InQuad))
                .AppendCallback([this] { Arrive(); })
                .OnStart([this] {
                  if (trans_coin_) trans_coin_->SetActive(true);
                });
}

void ImageCoinEff::Arrive() {
  // Emptied before it runs, so it cannot run twice.
  if (auto callback = std::exchange(end_callback_, {})) callback();
  PlaySound("jinbihuishou");
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
