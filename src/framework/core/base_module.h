// The base of the logic modules: game logic that belongs to no screen and lives as long as the client.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/enum_object_state.h"
#include "framework/core/message_center.h"

namespace coral {

// Made by ModuleManager::LoadModule, or else by std::make_shared.
class BaseModule : public Object, public std::enable_shared_from_this<BaseModule> {
 public:
  EnumObjectState State() const { return state_; }

  // Whether loading enters the module in the registry, as it does by default. Fixed while it is registered.
  bool AutoRegister() const { return register_mode_ != EnumRegisterMode::NotRegister; }
  void SetAutoRegister(bool auto_register);
  bool HasRegistered() const { return register_mode_ == EnumRegisterMode::AlreadyRegister; }

  // Each takes effect once.
  void Load();
  void Release();

  // Until the module is released. The handler is a lambda or a member function, and takes the message or nothing.
  template <class Handler>
  void Listen(std::string_view name, Handler handler) {
    Bus().AddListener(name, *this, ToListener(*this, std::move(handler)));
  }
  // The ordinary send, with this module as the sender.
  void Raise(std::string_view name, Value content = {}, ValueMap parameters = {});
  // The same for an event's record, and its listeners. The handler takes the record, or the record and the message.
  template <Event E>
  void Raise(const E& event, Value content = {}) {
    Bus().Send(event, this, std::move(content));
  }
  template <Event E, class Handler>
  void Listen(Handler handler) {
    Bus().AddListener<E>(*this, std::move(handler));
  }

  StateChangeEvent StateChanged;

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
