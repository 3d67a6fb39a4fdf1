/*
 * Takes a module once through loading and release, telling `state_changed` and then the module's
 * own hook of each new state. Registration comes before OnLoad and ends before OnRelease.
 */
#include "framework/core/base_module.h"

#include "framework/core/module_manager.h"

namespace coral {

void BaseModule::SetAutoRegister(bool auto_register) {
  if (HasRegistered()) return;
  register_mode_ = auto_register ? EnumRegisterMode::AutoRegister : EnumRegisterMode::NotRegister;
}

void BaseModule::Load() {
  // A module released before it was loaded is Disabled, so it can no longer load.
  if (state_ != EnumObjectState::Initial) return;
  SetState(EnumObjectState::Loading);
  if (AutoRegister() && Modules().Register(shared_from_this())) register_mode_ = EnumRegisterMode::AlreadyRegister;
  OnLoad();
  SetState(EnumObjectState::Ready);
}

void BaseModule::Release() {
  if (state_ == EnumObjectState::Disabled) return;
  // The registry may hold the last reference.
  const auto self = weak_from_this().lock();
  // Set before the rest, so that a listener that calls Release again returns at the check above.
  SetState(EnumObjectState::Disabled);
  if (HasRegistered()) {
    Modules().UnRegister(*this);
    register_mode_ = EnumRegisterMode::AutoRegister;
  }
  Bus().RemoveListeners(*this);
  OnRelease();
}

void BaseModule::SetState(EnumObjectState state) {
  const EnumObjectState old_state = std::exchange(state_, state);
  state_changed.Raise(*this, state, old_state);
  OnStateChanged(state, old_state);
}

}  // namespace coral
