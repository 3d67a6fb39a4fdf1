#include "framework/ui/transitions/loading_ui.h"

#include "base/log.h"
#include "base/random.h"
#include "content/assets/audio_manager.h"
#include "content/assets/object_pool_manager.h"
#include "content/tables/language_tables.h"
#include "engine/scenes.h"
#include "framework/core/service.h"
#include "framework/core/sys_defines.h"
#include "framework/core/ui_types/loading_ui.h"
#include "framework/ui/controller_services.h"
#include "framework/ui/event_trigger_listener.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

constexpr int kTipCount = 11;
constexpr int kMostDots = 3;
constexpr float kDotSeconds = 0.5f;

// The bar runs at its own pace, whatever the scene does.
constexpr int kFull = 100;
constexpr int kNearlyFull = 93;
constexpr int kOpenTargetAbove = 10;
constexpr float kBarStepSeconds = 0.04f;
// Gives the room time to fill with fish.
constexpr float kRoomDelaySeconds = 2;

}  // namespace

void LoadingUI::SetUI(const Value& params) {
  if (params.AsList().empty()) {
    CloseUI();
    return;
  }
  is_load_scene_ = params.At(0).AsBool();
  target_ = params.At(1).AsEnum<UIType>();
  scene_ = params.At(2).AsEnum<EnumSceneType>();
}

void LoadingUI::OnStart() {
  EventTriggerListener::SetLoading(true);
  Show(is_load_scene_ ? "rectLoadScene" : "rectLoadUI");
  if (is_load_scene_) {
    StartTask(LoadScene());
    StartTask(AnimateDots());
  } else {
    StartTask(DrawCurtain());
  }
  Audio().StopAllSoudEff();
  ShowTip();
}

void LoadingUI::OnRelease() { EventTriggerListener::SetLoading(false); }

Task LoadingUI::LoadScene() {
  Sys().scene_type = scene_;
  scenes::LoadAsync(NameOf(scene_));

  bool target_due = target_ != enum_ui_type::None;
  for (int progress = 0; progress < kFull || scenes::IsLoading();) {
    if (target_due && progress > kOpenTargetAbove) {
      target_due = false;
      OpenTarget();
      Pools().ClearAll();
    }
    co_await NextFrame();
    progress = progress > kNearlyFull ? kFull : progress + Random::Get().Range(3, 5);
    Slider("slider").SetValue(static_cast<float>(progress));
    co_await Seconds(kBarStepSeconds);
  }
  co_await Seconds(scene_ == EnumSceneType::FishScene ? kRoomDelaySeconds : 0);
  CloseUI();
}

Task LoadingUI::AnimateDots() {
  for (int dots = 1;; dots = (dots + 1) % (kMostDots + 1)) {
    SetText("txtLoading", "Loading" + std::string(dots, '.'));
    co_await Seconds(kDotSeconds);
  }
}

Task LoadingUI::DrawCurtain() {
  ClipPlayer& curtain = Clips("rectLoadUI");
  co_await Seconds(curtain.LengthAt(0));
  OpenTarget();
  co_await NextFrame();
  curtain.Play("openCloud");
  co_await Seconds(curtain.LengthAt(1));
  CloseUI();
}

void LoadingUI::OpenTarget() {
  // An inner game entered meanwhile holds the screen: the hall's screen that this one was to open would stand over it,
  // turned with the game and without the hall's archives.
  if (const InnerGameState* game = Service<InnerGameState>::Find(); game && game->IsInnerGameRunning()) return;
  UI().CloseUIAll(/*except=*/enum_ui_type::LoadingUI);
  // A screen that fails to open must not leave this one up, which holds back every click.
  log::Guard([this] { UI().OpenUI(target_); });
}

void LoadingUI::ShowTip() {
  SetText("tip", LastLanguageText(Format("LoadingTips_{0:D3}", Random::Get().Range(1, kTipCount + 1))));
}

}  // namespace coral
