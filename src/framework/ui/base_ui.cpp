#include "framework/ui/base_ui.h"

#include <functional>
#include <string_view>

#include "base/log.h"
#include "engine/game_time.h"
#include "framework/core/ui_types/lua_ui.h"
#include "framework/ui/ui_manager.h"

namespace coral {
namespace {

// A screen shrinks from this scale as it opens, and grows back to it as it closes.
constexpr float kOuterScale = 1.2f;
constexpr float kAnimationSeconds = 0.3f;
constexpr std::string_view kReleaseButton = "btnRelease";

}  // namespace

UIType BaseUI::GetUIType() const { return ParseUIType(TypeName(typeid(*this))).value_or(enum_ui_type::None); }

UIType LuaBaseUI::GetUIType() const { return enum_ui_type::LuaUI; }

int BaseUI::UIOrder() const { return SettingsOf(GetUIType()).ui_order; }

EnumAnimationType BaseUI::AnimType() const { return SettingsOf(GetUIType()).anim_type; }

bool BaseUI::EscapeClose() const { return SettingsOf(GetUIType()).escape_close; }

void BaseUI::CloseUI() { UI().CloseScreen(GetNode()); }

void BaseUI::Awake() {
  if (UIOrder() != ScreenSettings::kNoOrder) GetNode().SetSortingOrder(UIOrder());
  if (AnimType() == EnumAnimationType::Scale) {
    opening_ = Animate().Scale(kOuterScale, kAnimationSeconds).From().SetEase(Ease::OutQuart).Pause();
  }
  SetState(EnumObjectState::Initial);
  OnAwake();
  if (!IsOpen()) return;
  SetState(EnumObjectState::Loading);
  OnPlayOpenUIAudio();
}

void BaseUI::SetUIWhenOpening(const ValueList& params) {
  if (IsOpen()) SetUI(params);
  if (IsOpen()) StartTask(LoadDataAsyn());
}

void BaseUI::Start() {
  if (!IsOpen()) return;
  had_first_frame_ = true;
  // A dialog's corner cross and a cancel button of its own may both carry the name; each of them closes.
  const std::function<void(Node&)> bind_releases = [&](Node& node) {
    for (const Ref<Node>& child : node.Children()) {
      if (child->Name() == kReleaseButton) OnClick(child, &BaseUI::OnBtnRelease, kLockAllClick);
      bind_releases(*child);
    }
  };
  bind_releases(GetNode());
  opening_.Play();
  OnStart();
}

Task BaseUI::LoadDataAsyn() {
  co_await Until([this] { return had_first_frame_; });
  if (IsOpen()) OnLoadData();
  if (!IsOpen()) co_return;
  SetState(EnumObjectState::Ready);
  // What a player's log and a test that drives the real program follow the game by.
  log::Debug("screen {0} is ready", NameOf(GetUIType()));
}

void BaseUI::Update() {
  if (state_ == EnumObjectState::Ready) OnUpdate(game_time::Delta());
}

void BaseUI::Release() {
  if (state_ == EnumObjectState::Closing) return;
  SetState(EnumObjectState::Closing);
  log::Debug("screen {0} closes", NameOf(GetUIType()));
  // A failing hook must not leave the screen on display.
  log::Guard([this] { OnRelease(); });
  for (const Ref<Panel>& panel : GetNode().GetInChildren<Panel>()) Bus().RemoveListeners(*panel);
  GetNode().SetPointerEnabled(false);
  if (had_first_frame_ && AnimType() == EnumAnimationType::Scale) {
    PlayCloseAnimation();
  } else {
    GetNode().Destroy();
  }
}

// The opening in reverse, from as far as that has come.
void BaseUI::PlayCloseAnimation() {
  const float seconds = opening_.IsAlive() ? opening_.Elapsed() : kAnimationSeconds;
  opening_.Kill();
  Animate().Scale(kOuterScale, seconds).SetEase(Ease::InQuart);
  Invoke(seconds, [this] { GetNode().Destroy(); });
}

void BaseUI::OnDestroy() {
  SetState(EnumObjectState::None);
  OnPlayCloseUIAudio();
}

void BaseUI::SetState(EnumObjectState state) {
  const EnumObjectState old_state = std::exchange(state_, state);
  if (old_state != state) state_changed.Raise(*this, state, old_state);
}

}  // namespace coral
