#include "room/screens/image_coin_eff.h"

#include "content/assets/object_pool_manager.h"
#include "framework/ui/sounds.h"

namespace coral {

void ImageCoinEff::SetCoin(Vec3 target, float delay, std::function<void()> callback) {
  if (!transCoin_ && GetNode().ChildCount() > 0) transCoin_ = &GetNode().ChildAt(0);
  startDelay_ = delay;
  endCallback_ = std::move(callback);
  endPos_ = target;
  flight_.Kill();
  StopAllTasks();
  StartTask(CheckDelay());
}

Task ImageCoinEff::CheckDelay() {
  if (transCoin_) transCoin_->SetActive(false);
  co_await Seconds(startDelay_);
  const float distance = glm::length(Vec2(endPos_) - Vec2(GetNode().Position()));
  flight_ = Sequence()
                .AppendInterval(kPause)
                .Append(Animate().Move(Vec2(endPos_), distance * kSecondsPerWorldUnit).SetEase(Ease::InQuad))
                .AppendCallback([this] { Arrive(); })
                .OnStart([this] {
                  if (transCoin_) transCoin_->SetActive(true);
                });
}

void ImageCoinEff::Arrive() {
  if (auto callback = std::exchange(endCallback_, {})) callback();
  PlaySound("jinbihuishou");
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
