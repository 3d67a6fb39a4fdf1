// The base of the logic modules: game logic that belongs to no screen and lives as long as the client.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/enum_object_state.h"
#include "framework/core/message_center.h"

namespace coral {

// Made by ModuleManager::LoadModule, or else by std::make_shared.
// Its listeners last until it is released.
class BaseModule : public Object, public std::enable_shared_from_this<BaseModule>, public OnTheBus<BaseModule> {
 public:
  EnumObjectState State() const { return state_; }

  // Whether loading enters the module in the registry, as it does by default. Fixed while it is registered.
  bool AutoRegister() const { return register_mode_ != EnumRegisterMode::NotRegister; }
  void SetAutoRegister(bool auto_register);
  bool HasRegistered() const { return register_mode_ == EnumRegisterMode::AlreadyRegister; }

  // Each takes effect once.
  void Load();
  void Release();

  StateChangeEvent state_changed;

 private:
  enum class EnumRegisterMode { NotRegister, AutoRegister, AlreadyRegister };

  virtual void OnStateChanged(EnumObjectState /*new_state*/, EnumObjectState /*old_state*/) {}
  virtual void OnLoad() {}
  virtual void OnRelease() {}

  void SetState(EnumObjectState state);

  EnumObjectState state_ = EnumObjectState::Initial;
  EnumRegisterMode register_mode_ = EnumRegisterMode::AutoRegister;
};

}  // namespace coral
