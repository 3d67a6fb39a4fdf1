// A falling object of the treasure game: it falls faster as the game goes on, takes its number of hits once it has
// come far enough down, and when destroyed adds its multiple to the game with a floating text and its effect.
#pragma once

#include <cstdint>
#include <memory>

#include "content/tables/fish_tables.h"
#include "engine/component.h"

namespace coral {

class AgateMainUI;

class AgateEnemy final : public Component {
 public:
  static constexpr std::string_view kTag = "agateEnemy";

  void Begin(AgateMainUI& owner, int32_t kind, int32_t index);
  // A bullet touched it.
  void Hit();

 private:
  void OnEnable() override { is_dead_ = false; }
  void Update() override;
  void SetSpeed();
  void Remove();

  Ref<AgateMainUI> owner_;
  std::shared_ptr<TFishTreatureObject> row_;
  int32_t id_ = 0;
  int32_t index_ = 0;
  int32_t collider_count_ = 0;
  float speed_ = 0;
  bool is_dead_ = false;
};

}  // namespace coral
