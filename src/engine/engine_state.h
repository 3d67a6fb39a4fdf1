// What the engine's frames change outside the tree: the clock, the tasks and delayed calls, the tweens, the clip
// players and the triggers; the pointers to the engine's objects; and what the layers above keep for the engine
// (engine_owned.h). The running engine owns it; only the engine's own files include this.
//
// There is one at a time in a process. The engine makes it before anything else of its own and ends it after
// everything else, and the free functions of the parts (Time::Now, StartTask, a tween's calls, a clip player's, a
// trigger's) reach it through Get, which fails when there is none: nothing of one engine is left for the next.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace coral {

class Engine;
class Tree;
struct Runtime;

class EngineState {
 public:
  // One part's state, kept by the file of its part; each is made by a function of that file.
  class Part {
   public:
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    virtual ~Part() = default;
    // Ends what the part holds while every part is whole, before any of them goes: what ends may run the game's code.
    virtual void End() {}
  };
  // Made in this order and ended in the reverse: the tasks first, as ending one runs the destructors of its locals,
  // which may stop a tween; then the tweens, whose setters write into clips' and triggers' nodes.
  enum class Slot : uint8_t { Triggers, Clips, Tweens, Tasks };

  // Throws std::logic_error while another one lives.
  EngineState();
  EngineState(const EngineState&) = delete;
  EngineState& operator=(const EngineState&) = delete;
  ~EngineState();

  // Throws std::logic_error when no engine is running.
  static EngineState& Get() {
    if (current_ == nullptr) [[unlikely]]
      NoneRunning();
    return *current_;
  }
  // Null when no engine is running.
  static EngineState* Find() { return current_; }

  template <class PartType>
  PartType& Of() {
    return static_cast<PartType&>(*parts_[static_cast<size_t>(PartType::kSlot)]);
  }

  // Game time (game_time.cpp).
  struct Clock {
    double now = 0;
    float delta = 0;
    int64_t frames = 0;
  } clock;
  // How many times components were attached to nodes, as a stamp of a node's components (node.cpp, template.cpp).
  uint64_t components_attached = 0;
  // The engine's objects, for the free functions that find them (Engine::Get, Runtime::Get, Tree::Get): each sets its
  // own as it is made and clears it as it goes. None of them with the bare frames of a test.
  Engine* engine = nullptr;
  Runtime* runtime = nullptr;
  Tree* tree = nullptr;
  // What the layers above keep for this engine (engine_owned.h), by type. Gone after the parts, which may reach it.
  std::unordered_map<std::type_index, std::shared_ptr<void>> owned;

 private:
  [[noreturn]] static void NoneRunning();

  static constexpr size_t kParts = 4;
  std::array<std::unique_ptr<Part>, kParts> parts_;
  // The running engine's, which owns it: set by its constructor and cleared by its destructor.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static inline EngineState* current_ = nullptr;
};

// The parts' makers, each in the file of its part.
namespace frame {
std::unique_ptr<EngineState::Part> MakeTriggers();
std::unique_ptr<EngineState::Part> MakeClips();
std::unique_ptr<EngineState::Part> MakeTweens();
std::unique_ptr<EngineState::Part> MakeTasks();
}  // namespace frame

}  // namespace coral
