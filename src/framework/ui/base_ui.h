// The base of every screen. A screen class is named after its type, which also gives it its settings.
//
// Its hooks run in this order: OnAwake and SetUI inside the opening call; OnStart and OnLoadData in the next frame;
// OnUpdate in each frame after that; OnRelease when it is closed. A child named "btnRelease" closes it.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/enum_object_state.h"
#include "framework/core/enum_ui_type.h"
#include "framework/ui/panel.h"
#include "framework/ui/screen_settings.h"

namespace coral {

class BaseUI : public Panel {
 public:
  // The type that has the name of the class.
  virtual UIType GetUIType() const;
  virtual int UIOrder() const;
  virtual EnumAnimationType AnimType() const;
  virtual bool EscapeClose() const;

  EnumObjectState State() const { return state_; }
  // False from the moment it is closed, while it may still be seen going.
  bool IsOpen() const { return state_ != EnumObjectState::Closing && state_ != EnumObjectState::None; }
  // Closes this very screen, unless it is closed already.
  void CloseUI();

  // By a direct path; empty when there is none.
  Ref<Node> Find(std::string_view path) const { return GetNode().Find(path); }

  StateChangeEvent state_changed;

 protected:
  // Receives the opening parameters. Those that were not given read as null.
  virtual void SetUI(const Value& /*params*/) {}
  virtual void OnLoadData() {}
  // Also for a screen that is closed before its OnStart. After it the screen hears neither the bus nor the pointer.
  virtual void OnRelease() {}
  virtual void OnBtnRelease() { CloseUI(); }
  virtual void OnPlayOpenUIAudio() {}
  virtual void OnPlayCloseUIAudio() {}

 private:
  friend class UIManager;

  void Awake() final;
  void Start() final;
  void Update() final;
  void OnDestroy() final;

  void SetUIWhenOpening(const ValueList& params);
  Task LoadDataAsyn();
  void Release();
  void PlayCloseAnimation();
  void SetState(EnumObjectState state);

  EnumObjectState state_ = EnumObjectState::None;
  bool had_first_frame_ = false;
  Tween opening_;
};

// The screen component of what scripts build themselves.
class LuaBaseUI final : public BaseUI {
 public:
  UIType GetUIType() const override;

  std::string ui_name;
};

}  // namespace coral
