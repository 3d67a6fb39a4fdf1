// A picture played frame by frame from a list of pictures. It plays whenever it is shown unless told otherwise, and
// at the end runs its callback, shows its first picture again and hides itself, as its settings say.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"

namespace coral {

namespace ui {
class Image;
}

class AnimPlayer final : public Component {
 public:
  void Play(std::function<void()> call = {});
  bool IsPlay() const { return is_play_; }
  void SetFrame(int32_t frame);
  // The picture shown stays until the pause is let go; the next one follows at once.
  void Pause();
  void UnPause();
  bool IsPause() const { return is_pause_; }

  // Picture paths; an empty one keeps the picture before it for its interval.
  std::vector<std::string> sprites;
  int32_t frame = 10;
  bool loop = false;
  bool hide_when_done = true;
  bool play_awake = true;
  bool show_first = true;

 private:
  void Configure(const Value& fields) override;
  void Awake() override;
  void OnEnable() override;
  Task Frames();
  void ShowPicture(const std::string& path);
  float Interval() const;

  std::string start_;
  std::function<void()> callback_;
  Ref<ui::Image> picture_;
  bool is_play_ = false;
  bool is_pause_ = false;
  float wait_ = 0.1f;
  TaskHandle frames_;
};

}  // namespace coral
