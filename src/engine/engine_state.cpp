/*
 * Sets up and tears down the state of the one running engine, and gives the layers above a slot
 * per type in it. The constructor publishes the instance in current_, through which Get, Find and
 * both slot lookups reach it until the destructor ends.
 */
#include "engine/engine_state.h"

#include <stdexcept>
#include <utility>

#include "engine/engine_owned.h"

namespace coral {

EngineState::EngineState() {
  if (current_ != nullptr) throw std::logic_error("an engine is running already: there is one at a time");
  parts_[static_cast<size_t>(Slot::Triggers)] = frame::MakeTriggers();
  parts_[static_cast<size_t>(Slot::Clips)] = frame::MakeClips();
  parts_[static_cast<size_t>(Slot::Tweens)] = frame::MakeTweens();
  parts_[static_cast<size_t>(Slot::Tasks)] = frame::MakeTasks();
  // Set last, so a maker that throws leaves no engine registered; until here Get throws, even
  // inside the makers.
  current_ = this;
}

EngineState::~EngineState() {
  for (size_t slot = kParts; slot-- > 0;) parts_[slot]->End();
  for (size_t slot = kParts; slot-- > 0;) parts_[slot].reset();
  // Taken out before it ends, so that what ends in it finds nothing kept rather than a map half emptied.
  auto ending = std::exchange(owned, {});
  ending.clear();
  current_ = nullptr;
}

void EngineState::NoneRunning() { throw std::logic_error("no engine is running"); }

// Asking for a new type inserts an empty pointer, whereas FindSlot adds nothing.
std::shared_ptr<void>& engine_owned::Slot(std::type_index type) { return EngineState::Get().owned[type]; }

std::shared_ptr<void>* engine_owned::FindSlot(std::type_index type) {
  EngineState* state = EngineState::Find();
  if (state == nullptr) return nullptr;
  const auto found = state->owned.find(type);
  return found == state->owned.end() ? nullptr : &found->second;
}

}  // namespace coral
