/*
 * Steps an image component through a list of pictures in a task that waits between them. Awake
 * finds the image and remembers its first picture, each enabling resets to that picture, and Play
 * replaces the running task and its callback. Pause and SetFrame only change fields that the task
 * reads as it goes.
 */
#include "room/screens/anim_player.h"

#include <algorithm>

#include "base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"

namespace coral {

// QML names its properties in lower case.
void AnimPlayer::Configure(const Value& fields) {
  if (fields.Has("sprites")) {
    sprites.clear();
    for (const Value& path : fields["sprites"].AsList()) sprites.push_back(path.AsString());
  }
  if (fields.Has("frame")) frame = fields["frame"].AsInt();
  if (fields.Has("loop")) loop = fields["loop"].AsBool();
  if (fields.Has("hideWhenDone")) hide_when_done = fields["hideWhenDone"].AsBool();
  if (fields.Has("playAwake")) play_awake = fields["playAwake"].AsBool();
  if (fields.Has("showFirst")) show_first = fields["showFirst"].AsBool();
}

void AnimPlayer::Awake() {
  std::vector<Ref<ui::Image>> pictures;
  for (const Ref<Component>& component : GetNode().Components()) {
    if (auto* image = dynamic_cast<ui::Image*>(component.Get())) pictures.emplace_back(image);
  }
  if (pictures.size() > 1) log::Error("{0}: 同时有图片与精灵，帧动画只播放第一个", GetNode().Path());
  if (!pictures.empty()) {
    picture_ = pictures.front();
    start_ = picture_->Picture();
  }
}

// 10 frames a second give 0.1 s; a rate of 0 or less counts as 1, which avoids a division by zero.
float AnimPlayer::Interval() const { return 1.0f / static_cast<float>(std::max(1, frame)); }

void AnimPlayer::ShowPicture(const std::string& path) {
  if (picture_ && !path.empty()) picture_->SetPicture(path);
}

void AnimPlayer::OnEnable() {
  ShowPicture(start_);
  is_play_ = false;
  is_pause_ = false;
  if (play_awake) Play();
}

void AnimPlayer::Play(std::function<void()> call) {
  // Two tasks would otherwise write to the same picture in turn.
  frames_.Stop();
  callback_ = std::move(call);
  frames_ = StartTask(Frames());
}

Task AnimPlayer::Frames() {
  wait_ = Interval();
  // With no pictures the task ends here: no callback runs and nothing is hidden.
  if (sprites.empty()) co_return;
  is_play_ = true;
  do {
    for (const std::string& frame : sprites) {
      ShowPicture(frame);
      co_await Seconds(wait_);
      // A pause holds the picture shown until it is let go.
      while (is_pause_) co_await NextFrame();
    }
  } while (loop);
  is_play_ = false;
  // IsPlay is already false during this last wait, one interval before the callback runs.
  co_await Seconds(wait_);
  if (callback_) callback_();
  if (show_first) ShowPicture(start_);
  if (hide_when_done) GetNode().SetActive(false);
}

void AnimPlayer::SetFrame(int32_t frame) {
  this->frame = frame;
  // The wait under way keeps its length; the next picture uses the new one.
  wait_ = Interval();
}

void AnimPlayer::Pause() { is_pause_ = true; }

void AnimPlayer::UnPause() { is_pause_ = false; }

}  // namespace coral
