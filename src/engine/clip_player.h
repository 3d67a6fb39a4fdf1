// Plays the named clips that a template declares in `Clips`. It serves as both animator and skeletal player.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/component.h"

namespace coral {

struct Clip;
struct RestValue;

// Showing the node restarts its initial clip; disabling the player holds the pose.
class ClipPlayer final : public Component {
 public:
  ClipPlayer();
  ~ClipPlayer() override;

  // From that fraction of its length, looping as the template says unless `loop` is given. A clip that does not loop
  // goes on to its `next` clip, or holds its last pose. Answers false, and changes nothing, for an unknown name.
  bool Play(std::string_view name, std::optional<bool> loop = {}, float start_fraction = 0);
  void Stop();
  // Puts every property that any clip animates back where the template set it, and clears the current clip, so that
  // nothing plays until the next Play or the next showing of the node. The speed stays.
  void ResetPose();

  bool IsPlaying() const;
  // Empty when nothing has played.
  std::string_view CurrentClip() const;
  bool HasClip(std::string_view name) const;
  // In seconds at speed 1; 0 for a clip that is not there.
  float Length(std::string_view name) const;
  float LengthAt(size_t index) const;

  float Speed() const;
  void SetSpeed(float speed);

  // With the clip's name, each time one reaches its end.
  Signal<std::string_view> completed;

 private:
  friend class ClipPlayers;

  // What a step reads of the player, kept with the other players' in a block of their own.
  struct Playing;

  void Configure(const Value& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  // The step's end of the current clip: the next one, or the pose held, and the signal.
  void Ended();
  // Sets every track to where the current clip stands.
  void ApplyPose() const;
  void WritePending();
  // The step's record follows the clip.
  void SetCurrent(const Clip* clip);
  const Clip* FindClip(std::string_view name) const;

  std::shared_ptr<const std::vector<Clip>> clips_;
  // Each property that the clips animate, with its value in the template.
  std::vector<RestValue> rest_pose_;
  std::string initial_;
  // Null until a clip plays, and after ResetPose.
  const Clip* current_ = nullptr;
  Playing& state_;
};

}  // namespace coral
