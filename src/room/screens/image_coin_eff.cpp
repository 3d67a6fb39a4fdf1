#include "room/screens/image_coin_eff.h"

#include "content/assets/object_pool_manager.h"
#include "framework/ui/sounds.h"

namespace coral {

void ImageCoinEff::SetCoin(Vec3 target, float delay, std::function<void()> callback) {
  if (!transCoin && GetNode().ChildCount() > 0) transCoin = &GetNode().ChildAt(0);
  startDelay = delay;
  endCallback = std::move(callback);
  endPos = target;
  flight_.Kill();
  StopAllTasks();
  StartTask(checkDelay());
}

Task ImageCoinEff::checkDelay() {
  if (transCoin) transCoin->SetActive(false);
  co_await Seconds(startDelay);
  const float distance = glm::length(Vec2(endPos) - Vec2(GetNode().Position()));
  flight_ = Sequence()
                .AppendInterval(kPause)
                .Append(Animate().Move(Vec2(endPos), distance * kSecondsPerWorldUnit).SetEase(Ease::InQuad))
                .AppendCallback([this] { Arrive(); })
                .OnStart([this] {
                  if (transCoin) transCoin->SetActive(true);
                });
}

void ImageCoinEff::Arrive() {
  if (auto callback = std::exchange(endCallback, {})) callback();
  PlaySound("jinbihuishou");
  Pools().Unspawn(&GetNode());
}

}  // namespace coral
