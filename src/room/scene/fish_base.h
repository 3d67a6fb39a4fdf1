// A fish object: the scene's picture of one fish of the room model, made from a fish template and shown by the fish
// spawner. One pooled object serves many fish in turn; everything it shows comes from the room model.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/clip_player.h"
#include "engine/component.h"
#include "engine/trigger.h"
#include "engine/widgets/sprite.h"
#include "room/scene/fish_collider_binder.h"
#include "room/scene/fish_pose.h"

namespace coral {

class FishingRoomModule;

enum class EnumFishScriptType { None = 0, Normal = 1, WorldBoss = 2 };

class FishBase : public Component {
 public:
  virtual void InitFish();
  // The spawner's per-frame step: the pose from the room's snapshot.
  virtual void OnUpdate();
  // Neither dying nor gone.
  bool IsValid() const;
  virtual void RefreshPosition() = 0;
  virtual void Hit(bool is_player) = 0;
  // Plays the death, if asked, and goes back to the pool `delay` seconds later; a second call is ignored.
  virtual void RemoveFish(bool play_anim, float delay, int32_t reason);
  // True while valid and on screen, despite its name.
  bool CheckOutOfScreen() const;
  void SetAnimatorSpeed(float speed);
  // A speech bubble over the fish: the language row "FishTalk_" + the id, for that many seconds.
  void CreateTalk(int32_t language_id, float seconds);

  // The spawner's list holds the object. An object whose removal has run out waits for the list to let it go, so
  // that it never serves a new fish while the list still holds it for the old one.
  void SetListed(bool listed);
  bool IsListed() const { return listed_; }

  const std::vector<Ref<Trigger>>& Colliders() const { return colliders_; }

 protected:
  void Configure(const Value& fields) override;
  // Once per object.
  void Awake() override;
  // Each time the object is shown.
  void OnEnable() override;
  void OnDestroy() override;
  virtual void ResetMaterialColor();
  void SetAllFloats(std::string_view name, float value);
  void PlayClip(std::string_view name);
  // The pose that the flat-drawing rule gives a body rotation.
  void ApplyBodyRotation(Quat body);
  FishingRoomModule* RoomModule() const;

  Ref<Node> rotate_t_;
  std::vector<Ref<ui::Sprite>> materials_;
  std::vector<Ref<ClipPlayer>> animators_;
  std::vector<Ref<Trigger>> colliders_;

 private:
  void UnspawnFish(float delay);
  void Release();
  void PlayDeath(float seconds);

  Tween death_;
  Tween wiggle_;

  // What every frame's step and the lookups by id read comes last, from the start of a cache line, and a kind's own
  // fields that its step reads come first after it, in the same line: with the component's first line, which holds
  // its node, a sea of fish then reads two lines of each object.
 public:
  alignas(64) int32_t fish_id = 0;
  int32_t config_id = 0;
  EnumFishScriptType fish_script_type = EnumFishScriptType::None;

 protected:
  bool is_dead_ = false;
  bool is_suspended_ = false;

 private:
  FishView view_ = FishView::Side;
  float shown_angle_ = 0;
  bool shown_mirrored_ = false;
  bool listed_ = false;
  bool release_due_ = false;
};

}  // namespace coral
