#include "engine/clip_player.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <span>
#include <tuple>

#include "base/log.h"
#include "base/prefetch.h"
#include "base/shared_copies.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/node.h"
#include "engine/qt/clips_declaration.h"
#include "engine/qt/pose.h"
#include "engine/qt/qml_cache.h"
#include "engine/tree.h"
#include "engine/trigger.h"
#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral {

// The keys of one number along a clip and how it moves between them. A fish's tail swings alike in every fish of its
// kind, so the instances of a template share their curves: a sea of them reads one copy of each.
struct ClipCurve {
  std::vector<float> keys;
  // The keys' places as fractions of the length: as many as keys, rising from 0 to 1.
  std::vector<float> times;
  bool smooth = false;

  float Sample(float fraction) const;
  // The shared copy of a curve with these keys, times and easing.
  static std::shared_ptr<const ClipCurve> Shared(ClipCurve curve);
};

struct TrackSource;

// One number of an item along a clip, or of the entry of a node that a sprite layer draws in place of its item. The
// item or node may go before the clip does: a track without one does nothing. What every step and write reads of a
// track lies here, so that a clip's tracks share cache lines, where a frame after a drawn one paid a line for each
// track; what only the track's set-up and its rare paths read lies apart, in its source.
struct ClipTrack {
  // The item's own setters for what clips animate most; anything else goes through the meta-object, which costs
  // some microseconds a write.
  enum class Setter : uint8_t { Any, X, Y, Rotation, Scale, Opacity };

  // Which every instance of a template shares; its source keeps it.
  const ClipCurve* curve = nullptr;
  // The item; or, for a node that a layer draws, the layer that drew it when last looked up, so that a write goes to
  // the layer's slot without the node, its weak handle's block and its pose, three lines of memory that a frame
  // after a drawn one finds gone from the caches. Looked up again from the node once the handle names nothing: the
  // entry went with its node, or moved to another layer.
  mutable QPointer<QQuickItem> target;
  mutable SpriteLayer::Handle entry;
  // The value worked out for the end of the step, until it is written.
  mutable float pending = 0;
  Setter setter = Setter::Any;
  // Whether the track moves a node that a layer draws, told without the weak handle's block.
  bool on_entry = false;

  float Sample(float fraction) const { return curve->Sample(fraction); }
  // To the item or the entry, while there is one.
  void Put(double value, const TrackSource& source) const;
  std::optional<double> Read(const TrackSource& source) const;

 private:
  void Write(QQuickItem& item, double value, const TrackSource& source) const;
  float* Field(const TrackSource& source) const;
};

// What a track holds for its set-up and its rare paths: a node's entry looked up again, a property without a setter
// of the item's own.
struct TrackSource {
  std::shared_ptr<const ClipCurve> curve;
  // In place of the target, whose item is gone.
  Ref<Node> drawn;
  QMetaProperty property;
};

bool SameTarget(const ClipTrack& track, const TrackSource& source, const ClipTrack& other,
                const TrackSource& other_source) {
  return source.drawn
             ? source.drawn == other_source.drawn && track.setter == other.setter
             : track.target == other.target && source.property.propertyIndex() == other_source.property.propertyIndex();
}

// What the template set for a property that a clip animates.
struct RestValue {
  ClipTrack track;
  TrackSource source;
  double value = 0;
};

// A clip's tracks in one block that begins a cache line: first what the step and the writes read of each, several to
// a line, so that a clip of three tracks takes two lines; then what only their set-up and rare paths read. The step's
// record keeps where the tracks start and how many there are, and finds the sources from those alone.
class ClipTracks {
 public:
  ClipTracks() = default;
  explicit ClipTracks(std::vector<std::pair<ClipTrack, TrackSource>> read) : count_(read.size()) {
    if (count_ == 0) return;
    block_ = ::operator new(count_*(sizeof(ClipTrack) + sizeof(TrackSource)), kLine);
    auto* tracks = static_cast<ClipTrack*>(block_);
    auto* sources = reinterpret_cast<TrackSource*>(tracks + count_);
    for (size_t index = 0; index < count_; ++index) {
      new (tracks + index) ClipTrack(std::move(read[index].first));
      new (sources + index) TrackSource(std::move(read[index].second));
    }
  }
  ClipTracks(ClipTracks&& other) noexcept
      : block_(std::exchange(other.block_, nullptr)), count_(std::exchange(other.count_, 0)) {}
  ClipTracks& operator=(ClipTracks&& other) noexcept {
    std::swap(block_, other.block_);
    std::swap(count_, other.count_);
    return *this;
  }
  ClipTracks(const ClipTracks&) = delete;
  ClipTracks& operator=(const ClipTracks&) = delete;
  ~ClipTracks() {
    if (block_ == nullptr) return;
    for (size_t index = 0; index < count_; ++index) {
      Tracks()[index].~ClipTrack();
      Sources()[index].~TrackSource();
    }
    ::operator delete(block_, kLine);
  }

  size_t Count() const { return count_; }
  const ClipTrack* Tracks() const { return static_cast<const ClipTrack*>(block_); }
  const TrackSource* Sources() const { return SourcesOf(Tracks(), count_); }
  static const TrackSource* SourcesOf(const ClipTrack* tracks, size_t count) {
    return reinterpret_cast<const TrackSource*>(tracks + count);
  }

 private:
  static constexpr std::align_val_t kLine{64};
  static_assert(sizeof(ClipTrack) % alignof(TrackSource) == 0, "the sources follow the tracks without a gap");

  void* block_ = nullptr;
  size_t count_ = 0;
};

void ClipTrack::Write(QQuickItem& item, double value, const TrackSource& source) const {
  switch (setter) {
    case Setter::X:
      return item.setX(value);
    case Setter::Y:
      return item.setY(value);
    case Setter::Rotation:
      return item.setRotation(value);
    case Setter::Scale:
      return item.setScale(value);
    case Setter::Opacity:
      return item.setOpacity(value);
    case Setter::Any:
      source.property.write(&item, QVariant(value));
      return;
  }
}

float* ClipTrack::Field(const TrackSource& source) const {
  // Only ever a layer, for a track on an entry.
  auto* layer = static_cast<ui::SpriteLayerItem*>(target.data());
  SpriteLayer::Entry* edited = layer ? layer->Layer().Edit(entry) : nullptr;
  if (edited == nullptr) {
    target = nullptr;
    if (!source.drawn || !source.drawn->Body().IsEntry()) return nullptr;
    const Pose& pose = source.drawn->Body();
    layer = &pose.Layer();
    target = layer;
    entry = layer->Layer().HandleOf(pose.Id());
    edited = layer->Layer().Edit(entry);
  }
  layer->Changed();
  switch (setter) {
    case Setter::X:
      return &edited->place.x;
    case Setter::Y:
      return &edited->place.y;
    case Setter::Rotation:
      return &edited->rotation;
    case Setter::Scale:
      return &edited->scale;
    case Setter::Opacity:
      return &edited->opacity;
    case Setter::Any:
      return nullptr;
  }
  return nullptr;
}

void ClipTrack::Put(double value, const TrackSource& source) const {
  if (on_entry) {
    // As the item's own setter would have it.
    if (float* field = Field(source))
      *field = static_cast<float>(setter == Setter::Opacity ? std::clamp(value, 0.0, 1.0) : value);
  } else if (QQuickItem* item = target.data()) {
    Write(*item, value, source);
  }
}

std::optional<double> ClipTrack::Read(const TrackSource& source) const {
  if (on_entry) {
    if (const float* field = Field(source)) return *field;
    return std::nullopt;
  }
  QQuickItem* item = target.data();
  if (item == nullptr || !source.property.isReadable()) return std::nullopt;
  bool number = false;
  const double read = source.property.read(item).toDouble(&number);
  if (!number || !std::isfinite(read)) return std::nullopt;
  return read;
}

// What a step reads of a clip, its length and tracks, comes before its names.
struct Clip {
  float length = 0;
  bool loop = false;
  ClipTracks tracks;
  std::string name;
  std::string next;
};

// What a step reads of a player. The players lie apart in memory, some lines of it each, which a frame after a drawn
// one finds gone from the caches; these lie together, in blocks of the players' list's own. The clip's tracks wait to
// be written only while the clip is the current one: a player writes them before it plays another.
struct ClipPlayer::Playing {
  ClipPlayer* player = nullptr;
  // What the step reads of the current clip, which the player keeps.
  const ClipTrack* tracks = nullptr;
  uint32_t track_count = 0;
  float length = 0;
  float time = 0;
  float speed = 1;
  bool looping = false;
  // Only ever with a current clip.
  bool playing = false;
  // Whether the tracks hold values worked out for the end of the step, which wait to be written.
  bool pending = false;
  // Where the record is in the players' list, while it is listed.
  static constexpr uint32_t kUnlisted = UINT32_MAX;
  uint32_t listed_at = kUnlisted;

  void Set(const Clip* current) {
    tracks = current ? current->tracks.Tracks() : nullptr;
    track_count = current ? static_cast<uint32_t>(current->tracks.Count()) : 0;
    length = current ? current->length : 0;
  }
  std::span<const ClipTrack> Tracks() const { return {tracks, track_count}; }
  const TrackSource* Sources() const { return ClipTracks::SourcesOf(tracks, track_count); }
  float Fraction() const { return length > 0 ? time / length : 1; }
  // Where the clip stands, for the end of the step.
  void WorkOutPose() {
    const float fraction = Fraction();
    pending = true;
    for (const ClipTrack& track : Tracks()) track.pending = track.Sample(fraction);
  }
  void WritePending() {
    if (!std::exchange(pending, false)) return;
    const TrackSource* sources = Sources();
    for (uint32_t index = 0; index < track_count; ++index) tracks[index].Put(tracks[index].pending, sources[index]);
  }
};

std::shared_ptr<const ClipCurve> ClipCurve::Shared(ClipCurve curve) {
  // One copy of equal curves, held only while a clip holds it: it keeps nothing of an engine that has gone.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static SharedCopies<std::tuple<bool, std::vector<float>, std::vector<float>>, ClipCurve> shared;
  return shared.Get({curve.smooth, curve.keys, curve.times}, [&curve] { return std::move(curve); });
}

float ClipCurve::Sample(float fraction) const {
  if (keys.size() == 1 || fraction <= times.front()) return keys.front();
  if (fraction >= times.back()) return keys.back();
  const size_t upper = static_cast<size_t>(std::ranges::upper_bound(times, fraction) - times.begin());
  const size_t lower = upper - 1;
  const float span = times[upper] - times[lower];
  float along = span > 0 ? (fraction - times[lower]) / span : 1;
  // Eases in and out of each key, with no speed at either end.
  if (smooth) along = along * along * (3 - 2 * along);
  return keys[lower] + (keys[upper] - keys[lower]) * along;
}

// Every player that is enabled on an active node, so that a frame need not walk the tree for them: a player is in
// the list from its OnEnable to its OnDisable, so the step need not ask its node.
class ClipPlayers {
 public:
  using Playing = ClipPlayer::Playing;

  // A player's state for its life, in a block of its kind; a spare one when there is one.
  static Playing& Make(ClipPlayer& player) {
    auto& spare = Spare();
    Playing* state = nullptr;
    if (spare.empty()) {
      state = &Blocks().emplace_back();
    } else {
      state = spare.back();
      spare.pop_back();
    }
    *state = Playing{.player = &player};
    return *state;
  }

  static void Free(Playing& state) {
    state = Playing{};
    Spare().push_back(&state);
  }

  static void Add(ClipPlayer& player) {
    Playing& state = player.state_;
    if (state.listed_at != Playing::kUnlisted) return;
    auto& players = List();
    state.listed_at = static_cast<uint32_t>(players.size());
    players.push_back(&state);
  }

  // A player leaves a gap, so that the others keep their order and their places. A step closes the gaps when it is
  // done, and so does a leaving player that makes them half of the list.
  static void Remove(ClipPlayer& player) {
    Playing& state = player.state_;
    if (state.listed_at == Playing::kUnlisted) return;
    auto& players = List();
    players[std::exchange(state.listed_at, Playing::kUnlisted)] = nullptr;
    if (++Lists().gaps * 2 > players.size() && !Lists().stepping) CloseGaps();
  }

  static bool Contains(const ClipPlayer& player) { return player.state_.listed_at != Playing::kUnlisted; }

  // Works out where every clip stands, and then writes the values into the items in one pass, which is the only
  // part that pays Qt's setters and their change signals. The writes keep the order of the players.
  static void Step(float seconds) {
    Advance(seconds);
    Push();
  }

  static void Advance(float seconds) {
    // The players' records lie together, each clip's tracks apart: asked for all at once, they come side by side.
    for (const Playing* state : List()) {
      if (state == nullptr) continue;
      for (uint32_t track = 0; track < state->track_count; ++track) Prefetch(state->tracks + track);
    }
    Walk("stepped", [&](Playing& state) { frame::Guarded("a clip player", [&] { Step(state, seconds); }); });
  }

  // A player that left the list in the step, being hidden or disabled, keeps the pose it had.
  static void Push() {
    Walk("written", [](Playing& state) { state.WritePending(); });
  }

  static void Load(ClipPlayer& player, std::shared_ptr<const std::vector<Clip>> clips, std::string initial) {
    // What waits belongs to the clips that go.
    player.state_.pending = false;
    player.state_.playing = false;
    player.SetCurrent(nullptr);
    player.rest_pose_ = RestPose(*clips);
    player.clips_ = std::move(clips);
    player.initial_ = std::move(initial);
    // The node may have been shown already, when the player was added.
    if (Contains(player) && !player.initial_.empty()) player.Play(player.initial_);
  }

 private:
  // Visits the players listed as it starts. A clip's end and Qt's setters run the game's code, which may hide and
  // show nodes: a player that leaves meanwhile leaves a gap, which the walk closes when it is done, and one that comes
  // in waits for the next walk.
  template <class Visit>
  static void Walk(std::string_view done, const Visit& visit) {
    if (Lists().stepping) {
      log::Error("the clips were {0} from inside their own step", done);
      return;
    }
    auto& players = List();
    Lists().stepping = true;
    const size_t count = players.size();
    for (size_t index = 0; index < count; ++index) {
      if (Playing* state = players[index]) visit(*state);
    }
    Lists().stepping = false;
    CloseGaps();
  }

  static void CloseGaps() {
    auto& players = List();
    size_t kept = 0;
    for (Playing* state : players) {
      if (state == nullptr) continue;
      state->listed_at = static_cast<uint32_t>(kept);
      players[kept++] = state;
    }
    players.resize(kept);
    Lists().gaps = 0;
  }

  // Read before any clip has played, so it is what the template set.
  static std::vector<RestValue> RestPose(const std::vector<Clip>& clips) {
    std::vector<RestValue> rest;
    for (const Clip& clip : clips) {
      for (size_t index = 0; index < clip.tracks.Count(); ++index) {
        const ClipTrack& track = clip.tracks.Tracks()[index];
        const TrackSource& source = clip.tracks.Sources()[index];
        const bool known = std::ranges::any_of(
            rest, [&](const RestValue& kept) { return SameTarget(kept.track, kept.source, track, source); });
        if (known) continue;
        const std::optional<double> read = track.Read(source);
        if (!read) continue;
        RestValue kept{.track = track, .source = source, .value = *read};
        kept.track.curve = nullptr;
        kept.source.curve = nullptr;
        rest.push_back(std::move(kept));
      }
    }
    return rest;
  }

  static void Step(Playing& state, float seconds) {
    if (!state.playing) return;
    const float delta = seconds * state.speed;
    // A speed of 0, below 0 or not a number holds the clip where it stands.
    if (delta > 0 && std::isfinite(delta)) state.time += delta;
    if (state.time < state.length) {
      state.WorkOutPose();
      return;
    }
    state.player->Ended();
  }

  static std::vector<Playing*>& List() { return Lists().players; }
  static std::deque<Playing>& Blocks() { return Lists().blocks; }
  static std::vector<Playing*>& Spare() { return Lists().spare; }

 public:
  struct Kept final : EngineState::Part {
    static constexpr EngineState::Slot kSlot = EngineState::Slot::Clips;
    std::vector<Playing*> players;
    std::deque<Playing> blocks;
    std::vector<Playing*> spare;
    bool stepping = false;
    // The gaps in the list, which leaving players left.
    size_t gaps = 0;
  };

 private:
  static Kept& Lists() { return EngineState::Get().Of<Kept>(); }
};

ClipPlayer::ClipPlayer() : state_(ClipPlayers::Make(*this)) {}

ClipPlayer::~ClipPlayer() {
  ClipPlayers::Remove(*this);
  ClipPlayers::Free(state_);
}

void ClipPlayer::Stop() { state_.playing = false; }
bool ClipPlayer::IsPlaying() const { return state_.playing; }
float ClipPlayer::Speed() const { return state_.speed; }
void ClipPlayer::SetSpeed(float speed) { state_.speed = speed; }

void ClipPlayer::ResetPose() {
  WritePending();
  for (const RestValue& rest : rest_pose_) rest.track.Put(rest.value, rest.source);
  SetCurrent(nullptr);
  state_.time = 0;
  state_.playing = false;
}

bool ClipPlayer::Play(std::string_view name, std::optional<bool> loop, float start_fraction) {
  const Clip* clip = FindClip(name);
  if (clip == nullptr) return false;
  // What the step worked out for the clip before goes first, as it stood first.
  WritePending();
  SetCurrent(clip);
  state_.looping = loop.value_or(clip->loop);
  const float fraction = std::isfinite(start_fraction) ? std::clamp(start_fraction, 0.0f, 1.0f) : 0.0f;
  state_.time = fraction * clip->length;
  state_.playing = true;
  ApplyPose();
  return true;
}

std::string_view ClipPlayer::CurrentClip() const { return current_ ? std::string_view(current_->name) : ""; }

bool ClipPlayer::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

float ClipPlayer::Length(std::string_view name) const {
  const Clip* clip = FindClip(name);
  return clip ? clip->length : 0;
}

float ClipPlayer::LengthAt(size_t index) const {
  return clips_ && index < clips_->size() ? (*clips_)[index].length : 0;
}

// A player has no fields of its own: its clips come from the template's `Clips`, through frame::AttachClips.
void ClipPlayer::Configure(const Value& /*fields*/) {}

void ClipPlayer::OnEnable() {
  ClipPlayers::Add(*this);
  if (!initial_.empty()) {
    Play(initial_);
  } else if (current_) {
    Play(current_->name);
  }
}

void ClipPlayer::OnDisable() {
  // Hidden in the middle of a step, the player holds the pose that it had reached.
  WritePending();
  ClipPlayers::Remove(*this);
}

void ClipPlayer::Ended() {
  const Clip& clip = *current_;
  if (state_.looping && clip.length > 0) {
    // A step that wraps a short loop several times reports its end once.
    state_.time = std::fmod(state_.time, clip.length);
    state_.WorkOutPose();
    // Whoever hears of the end finds the pose written.
    WritePending();
    completed.Raise(clip.name);
    return;
  }
  state_.time = clip.length;
  state_.WorkOutPose();
  WritePending();
  if (clip.next.empty() || !Play(clip.next)) state_.playing = false;
  // Last: a listener may play another clip, or hide the node.
  completed.Raise(clip.name);
}

void ClipPlayer::ApplyPose() const {
  if (current_ == nullptr) return;
  const float fraction = state_.Fraction();
  for (uint32_t index = 0; index < state_.track_count; ++index) {
    const ClipTrack& track = state_.tracks[index];
    track.Put(track.Sample(fraction), state_.Sources()[index]);
  }
}

void ClipPlayer::WritePending() { state_.WritePending(); }

void ClipPlayer::SetCurrent(const Clip* clip) {
  current_ = clip;
  state_.Set(clip);
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
  if (!clips_) return nullptr;
  const auto found = std::ranges::find(*clips_, name, &Clip::name);
  return found == clips_->end() ? nullptr : &*found;
}

namespace {

std::string Text(const QString& text) { return text.toStdString(); }

// Evenly spaced unless the template gives usable times.
std::vector<float> KeyTimes(const TrackDeclaration& declaration, size_t key_count, const std::string& where) {
  std::vector<float> times;
  for (const qreal time : declaration.Times()) times.push_back(static_cast<float>(time));
  if (!times.empty()) {
    const bool rising = std::ranges::is_sorted(times) && std::ranges::all_of(times, [](float time) {
                          return std::isfinite(time) && time >= 0 && time <= 1;
                        });
    if (times.size() == key_count && rising) return times;
    log::Error("{0}: the times must be one a key, rising from 0 to 1; the keys are spaced evenly", where);
  }
  times.clear();
  for (size_t index = 0; index < key_count; ++index) {
    times.push_back(key_count > 1 ? static_cast<float>(index) / static_cast<float>(key_count - 1) : 0.0f);
  }
  return times;
}

std::optional<std::pair<ClipTrack, TrackSource>> ReadTrack(const TrackDeclaration& declaration,
                                                           const std::string& where) {
  QQuickItem* target = declaration.Target();
  if (target == nullptr) {
    log::Error("{0}: a track without a target is left out", where);
    return {};
  }
  const std::string property_name = Text(declaration.Property());
  const int property_index = target->metaObject()->indexOfProperty(property_name.c_str());
  const QMetaProperty property = property_index >= 0 ? target->metaObject()->property(property_index) : QMetaProperty();
  if (!property.isValid() || !property.isWritable()) {
    log::Error("{0}: the target has no property \"{1}\" to set; the track is left out", where, property_name);
    return {};
  }
  ClipTrack track{.target = target};
  TrackSource source{.property = property};
  ClipCurve curve{.smooth = declaration.Smooth()};
  static const std::pair<std::string_view, ClipTrack::Setter> kOwnSetters[] = {
      {"x", ClipTrack::Setter::X},
      {"y", ClipTrack::Setter::Y},
      {"rotation", ClipTrack::Setter::Rotation},
      {"scale", ClipTrack::Setter::Scale},
      {"opacity", ClipTrack::Setter::Opacity}};
  for (const auto& [name, setter] : kOwnSetters) {
    if (property_name == name) track.setter = setter;
  }
  for (const qreal key : declaration.Keys()) curve.keys.push_back(static_cast<float>(key));
  if (curve.keys.empty() || !std::ranges::all_of(curve.keys, [](float key) { return std::isfinite(key); })) {
    log::Error("{0}: the track of \"{1}\" needs keys that are numbers; it is left out", where, property_name);
    return {};
  }
  curve.times = KeyTimes(declaration, curve.keys.size(), where);
  source.curve = ClipCurve::Shared(std::move(curve));
  track.curve = source.curve.get();
  // The node of an item that a sprite layer draws is known while its template is built, and the item goes after.
  if (Node* node = Tree::Get().NodeOf(target); node && node->Body().IsEntry()) {
    if (track.setter == ClipTrack::Setter::Any) {
      log::Error("{0}: \"{1}\" of a node that a sprite layer draws cannot be moved; the track is left out", where,
                 property_name);
      return {};
    }
    source.drawn = node;
    track.on_entry = true;
    track.target = nullptr;
  }
  return std::pair{std::move(track), std::move(source)};
}

Clip ReadClip(const ClipDeclaration& declaration, const std::string& where_clips) {
  Clip clip{.length = static_cast<float>(declaration.Length()),
            .loop = declaration.Loop(),
            .name = Text(declaration.Name()),
            .next = Text(declaration.Next())};
  const std::string where = Format("{0} \"{1}\"", where_clips, clip.name);
  if (!std::isfinite(clip.length) || clip.length < 0) {
    log::Error("{0}: the length {1} is no length; it is taken as 0", where, clip.length);
    clip.length = 0;
  }
  std::vector<std::pair<ClipTrack, TrackSource>> tracks;
  for (const TrackDeclaration* track : declaration.TrackList()) {
    if (track == nullptr) continue;
    if (auto read = ReadTrack(*track, where)) tracks.push_back(std::move(*read));
  }
  clip.tracks = ClipTracks(std::move(tracks));
  return clip;
}

}  // namespace

namespace frame {

void StepClips(float seconds) { ClipPlayers::Step(seconds); }
void AdvanceClips(float seconds) { ClipPlayers::Advance(seconds); }
void WriteClips() { ClipPlayers::Push(); }
std::unique_ptr<EngineState::Part> MakeClips() { return std::make_unique<ClipPlayers::Kept>(); }

void AttachClips(Node& node, QObject& clips) {
  const auto* declaration = qobject_cast<const ClipsDeclaration*>(&clips);
  if (declaration == nullptr) {
    throw std::invalid_argument(
        Format("{0}: a {1} is no Clips object", node.Path(), std::string(clips.metaObject()->className())));
  }
  const std::string where = Format("the clip of {0}", node.Path());
  auto list = std::make_shared<std::vector<Clip>>();
  for (const ClipDeclaration* clip : declaration->ClipList()) {
    if (clip == nullptr) continue;
    Clip read = ReadClip(*clip, where);
    if (std::ranges::find(*list, read.name, &Clip::name) != list->end()) {
      log::Error("{0} \"{1}\" is named twice; the first one plays", where, read.name);
    }
    list->push_back(std::move(read));
  }
  const auto known = [&](const std::string& name) {
    return std::ranges::find(*list, name, &Clip::name) != list->end();
  };
  for (const Clip& clip : *list) {
    if (!clip.next.empty() && !known(clip.next)) {
      log::Error("{0} \"{1}\" goes on to \"{2}\", which is not there; it holds its last pose", where, clip.name,
                 clip.next);
    }
  }
  std::string initial = Text(declaration->Initial());
  if (!initial.empty() && !known(initial)) {
    log::Error("{0} \"{1}\" is not there to play first", where, initial);
    initial.clear();
  }
  ClipPlayer& player = node.Add<ClipPlayer>();
  ClipPlayers::Load(player, std::move(list), std::move(initial));
}

void RegisterClipTypes() {
  // Qt keeps its types for the life of the process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static std::once_flag registered;
  std::call_once(registered, [] {
    RegisterQmlType<ClipsDeclaration>("Coral.Kit", "Clips");
    RegisterQmlType<ClipDeclaration>("Coral.Kit", "Clip");
    RegisterQmlType<TrackDeclaration>("Coral.Kit", "Track");
  });
  // The engine's own components that a template names in a `Behaviour`.
  RegisterComponents<Trigger>();
}

}  // namespace frame
}  // namespace coral
