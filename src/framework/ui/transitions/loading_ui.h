// Covers a change of scene, with a progress bar, or a change of screen, with a curtain. Open it through
// UIManager::LoadScene or SwitchScreen. Parameters: whether to load a scene, the screen to open, the scene.
#pragma once

#include "framework/core/enum_scene_type.h"
#include "framework/ui/base_ui.h"

namespace coral {

class LoadingUI final : public BaseUI {
  void SetUI(const Value& params) override;
  void OnStart() override;
  void OnRelease() override;

  Task LoadScene();
  Task AnimateDots();
  Task DrawCurtain();
  void OpenTarget();
  void ShowTip();

  bool is_load_scene_ = false;
  UIType target_ = enum_ui_type::None;
  EnumSceneType scene_ = EnumSceneType::None;
};

}  // namespace coral
