// What a layer above the engine keeps for the running engine alone, such as the room scene's live spawners and its
// seats: made on first use and gone with the engine, so that the next engine starts without it, however the last one
// ended. The engine's own state is in engine_state.h; this is the way in for everything else.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace coral {
namespace engine_owned {

// The running engine's slot for one type, empty until something is kept in it. Throws std::logic_error when no
// engine runs.
std::shared_ptr<void>& Slot(std::type_index type);
// The same, or null when no engine runs.
std::shared_ptr<void>* FindSlot(std::type_index type);

}  // namespace engine_owned

// The running engine's one T, made on first use. Throws std::logic_error when no engine runs.
template <class T>
T& EngineOwned() {
  std::shared_ptr<void>& slot = engine_owned::Slot(typeid(T));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

// The running engine's T, or null while no engine runs or none has been made.
template <class T>
T* FindEngineOwned() {
  std::shared_ptr<void>* slot = engine_owned::FindSlot(typeid(T));
  return slot ? static_cast<T*>(slot->get()) : nullptr;
}

}  // namespace coral
