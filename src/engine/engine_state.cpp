#include "engine/engine_state.h"

#include <stdexcept>

namespace coral {

EngineState::EngineState() {
  if (current_ != nullptr) throw std::logic_error("an engine is running already: there is one at a time");
  parts_[static_cast<size_t>(Slot::Triggers)] = frame::MakeTriggers();
  parts_[static_cast<size_t>(Slot::Clips)] = frame::MakeClips();
  parts_[static_cast<size_t>(Slot::Tweens)] = frame::MakeTweens();
  parts_[static_cast<size_t>(Slot::Tasks)] = frame::MakeTasks();
  current_ = this;
}

EngineState::~EngineState() {
  for (size_t slot = kParts; slot-- > 0;) parts_[slot]->End();
  for (size_t slot = kParts; slot-- > 0;) parts_[slot].reset();
  current_ = nullptr;
}

void EngineState::NoneRunning() { throw std::logic_error("no engine is running"); }

}  // namespace coral
