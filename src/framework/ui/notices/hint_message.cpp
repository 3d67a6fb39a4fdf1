#include "framework/ui/notices/hint_message.h"

#include "content/assets/object_pool_manager.h"

namespace coral {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kFadeSeconds = 0.15f;
// Spent twice: at the end of the way in, and at the start of the same way back.
constexpr float kHoldSeconds = 0.8f;

}  // namespace

void HintMessage::OnAwake() {
  sequence_ = Sequence()
                  .Append(Animate(Child("BG")).Scale(0, kPopSeconds).From().SetEase(Ease::OutBack))
                  .Insert(kPopSeconds - kFadeSeconds,
                          Animate(Child("TipsFont")).Fade(0, kFadeSeconds).From().SetEase(Ease::Linear))
                  .AppendInterval(kHoldSeconds)
                  .SetLoops(2, LoopType::Yoyo)
                  .SetAutoKill(false)
                  .OnComplete([this] { Finish(); })
                  .Pause();
}

void HintMessage::SetHintContent(std::string_view content, std::function<void()> on_complete) {
  SetText("TipsFont", content);
  on_complete_ = std::move(on_complete);
  sequence_.Restart();
}

void HintMessage::Finish() {
  Pools().Unspawn(GetNode());
  // The callback may take this very toast from the pool again.
  if (const auto on_complete = std::exchange(on_complete_, {})) on_complete();
}

}  // namespace coral
