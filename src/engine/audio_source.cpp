/*
 * Plays clips while keeping the game's view of them apart from the device's. AudioSource holds the
 * game time at which the clip ends, and IsPlaying goes by that, the loop flag and the pause. Its
 * Voice holds the settings and, when a device can play the clip, a sink that pulls bytes from a
 * ClipStream. The sink may be absent at any time, so it is tested before it is used.
 */
#include "engine/audio_source.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cstring>
#include <limits>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/game_time.h"

namespace coral {
namespace {

// Nothing sounds without a display, so that tests and servers stay quiet whatever device the machine has.
bool MaySound() {
  try {
    return !Engine::Get().IsHeadless();
  } catch (const std::exception&) {
    // An engine that cannot be had counts as headless.
    return false;
  }
}

// From 0 to 1, and 0 for what is no number.
float Unit(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

// Hands a clip's frames to the sound device, from the start again at the end when it loops.
class ClipStream final : public QIODevice {
 public:
  // The frames are a view into the clip, so clip_ holds it for the stream's life and is declared
  // before frames_, which is initialised from it.
  ClipStream(AudioClipPtr clip, bool loop) : clip_(std::move(clip)), frames_(clip_->Frames()), loop_(loop) {
    open(QIODevice::ReadOnly);
  }

  bool isSequential() const override { return true; }
  // With what Qt has read ahead into its own buffer, which a device reads before any more of ours.
  qint64 bytesAvailable() const override {
    // A loop never runs out, so it reports a large fixed number.
    if (loop_) return std::numeric_limits<int32_t>::max();
    return static_cast<qint64>(frames_.size() - at_) + QIODevice::bytesAvailable();
  }

 protected:
  qint64 readData(char* data, qint64 max_size) override {
    size_t copied = 0;
    const auto wanted = static_cast<size_t>(std::max<qint64>(max_size, 0));
    // With 10 bytes of frames, 2 of them left and 6 wanted, a looping stream copies 2, starts over
    // and copies 4. The clip must have at least one byte, which FromWav sees to, or a loop would
    // never leave here.
    while (copied < wanted) {
      if (at_ == frames_.size()) {
        if (!loop_) break;
        at_ = 0;
      }
      const size_t part = std::min(wanted - copied, frames_.size() - at_);
      std::memcpy(data + copied, frames_.data() + at_, part);
      copied += part;
      at_ += part;
    }
    return static_cast<qint64>(copied);
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  AudioClipPtr clip_;
  std::string_view frames_;
  size_t at_ = 0;
  bool loop_;
};

}  // namespace

std::unique_ptr<QIODevice> OpenClipStream(AudioClipPtr clip, bool loop) {
  return std::make_unique<ClipStream>(std::move(clip), loop);
}

// What a source plays, and the device output when there is one.
struct Voice {
  ~Voice() { Silence(); }

  void Silence() {
    // The sink reads from the stream, so it is stopped and destroyed first.
    if (sink) sink->stop();
    sink.reset();
    stream.reset();
  }

  void Sound() {
    Silence();
    if (!clip || !MaySound()) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(clip->SampleRate()));
    format.setChannelCount(clip->Channels());
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
      log::Warn("the sound device cannot play {0} at {1} Hz", clip->Name(), clip->SampleRate());
      return;
    }
    stream = OpenClipStream(clip, loop);
    sink = std::make_unique<QAudioSink>(device, format);
    // Set before the start, so that nothing is heard at the wrong volume.
    ApplyVolume();
    sink->start(stream.get());
  }

  void ApplyVolume() const {
    // The volume itself is kept while muted, so unmuting brings it back.
    if (sink) sink->setVolume(mute ? 0.0 : volume);
  }

  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;
  bool mute = false;
  std::unique_ptr<QIODevice> stream;
  std::unique_ptr<QAudioSink> sink;
};

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) {}

AudioSource::~AudioSource() = default;

void AudioSource::Play(AudioClipPtr clip, bool loop, float volume) {
  voice_->clip = std::move(clip);
  voice_->loop = loop;
  voice_->volume = Unit(volume);
  paused_at_.reset();
  if (!voice_->clip) {
    Stop();
    return;
  }
  ends_at_ = game_time::Now() + voice_->clip->Seconds();
  voice_->Sound();
}

void AudioSource::Stop() {
  voice_->Silence();
  // IsPlaying takes a looping voice as playing whatever the time, so the loop has to end here too.
  // The clip stays, for Clip to return.
  voice_->loop = false;
  ends_at_ = game_time::Now();
  paused_at_.reset();
}

void AudioSource::Pause() {
  // A second pause must not move the time of the first, from which UnPause reckons.
  if (paused_at_ || !IsPlaying()) return;
  paused_at_ = game_time::Now();
  if (voice_->sink) voice_->sink->suspend();
}

void AudioSource::UnPause() {
  if (!paused_at_) return;
  // The end moves by the length of the pause: a clip due to end at 12, paused at 11 and resumed at
  // 15, ends at 16.
  ends_at_ += game_time::Now() - *paused_at_;
  paused_at_.reset();
  if (voice_->sink) voice_->sink->resume();
}

bool AudioSource::IsPlaying() const {
  if (!voice_->clip || paused_at_) return false;
  return voice_->loop || game_time::Now() < ends_at_;
}

const AudioClipPtr& AudioSource::Clip() const { return voice_->clip; }

float AudioSource::Volume() const { return voice_->volume; }

void AudioSource::SetVolume(float volume) {
  voice_->volume = Unit(volume);
  voice_->ApplyVolume();
}

bool AudioSource::IsMute() const { return voice_->mute; }

void AudioSource::SetMute(bool mute) {
  voice_->mute = mute;
  voice_->ApplyVolume();
}

}  // namespace coral
