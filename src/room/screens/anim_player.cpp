#include "room/screens/anim_player.h"

#include <algorithm>

#include "base/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"

namespace coral {

// QML names its properties in lower case.
void AnimPlayer::Configure(const Value& fields) {
  if (fields.Has("sprites")) {
    Sprites.clear();
    for (const Value& path : fields["sprites"].AsList()) Sprites.push_back(path.AsString());
  }
  if (fields.Has("frame")) Frame = fields["frame"].AsInt();
  if (fields.Has("loop")) Loop = fields["loop"].AsBool();
  if (fields.Has("hideWhenDone")) HideWhenDone = fields["hideWhenDone"].AsBool();
  if (fields.Has("playAwake")) PlayAwake = fields["playAwake"].AsBool();
  if (fields.Has("showFirst")) ShowFirst = fields["showFirst"].AsBool();
}

void AnimPlayer::Awake() {
  std::vector<Ref<ui::Image>> pictures;
  for (const Ref<Component>& component : GetNode().Components()) {
    if (auto* image = dynamic_cast<ui::Image*>(component.Get())) pictures.emplace_back(image);
  }
  if (pictures.size() > 1) Log::Error("{0}: 同时有图片与精灵，帧动画只播放第一个", GetNode().Path());
  if (!pictures.empty()) {
    picture_ = pictures.front();
    start = picture_->Picture();
  }
  wait = Interval();
}

float AnimPlayer::Interval() const { return 1.0f / static_cast<float>(std::max(1, Frame)); }

void AnimPlayer::ShowPicture(const std::string& path) {
  if (picture_ && !path.empty()) picture_->SetPicture(path);
}

void AnimPlayer::OnEnable() {
  ShowPicture(start);
  isPlay = false;
  isPause = false;
  if (PlayAwake) Play();
}

void AnimPlayer::Play(std::function<void()> call) {
  frames_.Stop();
  callback = std::move(call);
  frames_ = StartTask(Frames());
}

Task AnimPlayer::Frames() {
  wait = Interval();
  if (Sprites.empty()) co_return;
  isPlay = true;
  do {
    for (const std::string& frame : Sprites) {
      ShowPicture(frame);
      co_await Seconds(wait);
    }
  } while (Loop);
  isPlay = false;
  co_await Seconds(wait);
  if (callback) callback();
  if (ShowFirst) ShowPicture(start);
  if (HideWhenDone) GetNode().SetActive(false);
}

void AnimPlayer::SetFrame(int32_t frame) {
  Frame = frame;
  wait = Interval();
}

void AnimPlayer::Pause() {
  isPause = true;
  wait = kPaused;
}

void AnimPlayer::UnPause() {
  isPause = false;
  wait = Interval();
}

}  // namespace coral
