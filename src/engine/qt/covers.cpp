#include "engine/qt/covers.h"

#include <QVector4D>

#include <QEvent>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListProperty>
#include <QQuickTransform>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/log.h"
#include "engine/qt/pose.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/strip_item.h"
#include "engine/widgets/qt/pixel_grid.h"
#include "engine/widgets/qt/plate_item.h"

namespace coral {
namespace {

// Where an item comes in the window's drawing: at each level from the stage down, its stacking value and its place
// among its siblings, as Qt orders the children it draws.
using PaintKey = std::vector<std::pair<qreal, int>>;

PaintKey KeyOf(const QQuickItem& item, const QQuickItem& top) {
  PaintKey key;
  for (const QQuickItem* at = &item; at && at != &top; at = at->parentItem()) {
    const QQuickItem* parent = at->parentItem();
    if (!parent) return {};
    const QList<QQuickItem*> siblings = parent->childItems();
    key.emplace_back(at->z(), static_cast<int>(siblings.indexOf(const_cast<QQuickItem*>(at))));
  }
  std::ranges::reverse(key);
  return key;
}

// Whether `first` is drawn before `second` among the same parent's children.
bool DrawnBefore(const QQuickItem& first, const QQuickItem& second) {
  const QList<QQuickItem*> siblings = first.parentItem()->childItems();
  if (first.z() != second.z()) return first.z() < second.z();
  return siblings.indexOf(const_cast<QQuickItem*>(&first)) < siblings.indexOf(const_cast<QQuickItem*>(&second));
}

bool Within(const QQuickItem& item, const QQuickItem& ancestor) {
  for (const QQuickItem* at = &item; at; at = at->parentItem()) {
    if (at == &ancestor) return true;
  }
  return false;
}

qreal EffectiveOpacity(const QQuickItem& item) {
  qreal opacity = 1;
  for (const QQuickItem* at = &item; at; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

// A stand-in's texture is drawn the way up that the window is drawn (which the stand-in itself shows the right way up),
// so that an edge through the middles of a row of pixels, as a bubble's at a half pixel, leaves that row on the same
// side of it in both; mirrored, as Qt draws a texture for shaders, the snapshot showed or left out such a row where the
// window did the other. The takes that our dimming shader samples are drawn as Qt hands them to shaders.
constexpr int kItemMirroring = 0;    // ShaderEffectSource.NoMirroring
constexpr int kShaderMirroring = 2;  // ShaderEffectSource.MirrorVertically

// Drawn pixel for pixel where what they stand for is, each pixel sampled at its texel's middle: without filtering they
// show the same, and cost less for every pixel of the window.
constexpr const char* kEffectQml = R"(import QtQuick
ShaderEffectSource {
  live: false; hideSource: true; visible: false; smooth: false; textureMirroring: ShaderEffectSource.NoMirroring
}
)";

}  // namespace

// Leaves out the frame that Qt asks for as it syncs the takes of a frame, unless the engine asked for one since.
class Covers::RequestFilter : public QObject {
 public:
  explicit RequestFilter(Covers& covers) : covers_(covers) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || !covers_.drop_request_) return QObject::eventFilter(watched, event);
    covers_.drop_request_ = false;
    return true;
  }

 private:
  Covers& covers_;
};

Covers::Covers(QQuickItem& stage, QQmlEngine& qml) : stage_(stage) {
  effect_component_ = std::make_unique<QQmlComponent>(&qml);
  effect_component_->setData(kEffectQml, QUrl());
  // The snapshot stands beside the stage, and shows only while it does.
  QObject::connect(&stage_, &QQuickItem::visibleChanged, &guard_, [this] {
    for (QPointer<QQuickItem>& picture : pictures_) picture->setVisible(stage_.isVisible() && !parts_.empty());
    for (QPointer<StripItem>& strip : strips_) strip->setVisible(stage_.isVisible() && !parts_.empty());
    if (apart_) {
      for (Stand& part : parts_) part.effect->setVisible(stage_.isVisible() && !dimmed_apart_);
    }
    for (size_t at = 0; at < dimmed_.size(); ++at) {
      dimmed_[at]->setVisible(stage_.isVisible() && dimmed_apart_ && at < dimmed_shown_);
    }
  });
}

Covers::~Covers() {
  for (QPointer<QQuickItem>& item : pointer_off_) {
    if (item) item->setEnabled(true);
  }
  for (Stand& stand : hidden_) Park(stand.effect);
  for (Stand& part : parts_) ParkPart(part);
  ParkPictures();
  Park(scrim_hider_.effect);
  for (QPointer<QQuickItem>& take : dimmed_takes_) Park(take);
  for (QPointer<QQuickItem>& effect : parked_) delete effect.data();
  delete holder_.data();
  for (QPointer<StripItem>& picture : dimmed_) delete picture.data();
  for (QPointer<StripItem>& strip : strips_) delete strip.data();
}

void Covers::Add(QQuickItem& item, Kind kind) { covers_.push_back({&item, kind}); }

void Covers::AddMoving(QQuickItem& item) { moving_.emplace_back(&item); }

void Covers::AddEffect(QQuickItem& effect) { effects_.emplace_back(&effect); }

// Whether the content or the indicator of any list that is drawn live (not within `drawn_apart`, what the snapshot
// holds or an opaque cover hides) moved since the last update. A list under the scrim moves with the rest of it.
bool Covers::ListsMoved(const std::vector<QQuickItem*>& drawn_apart) {
  std::erase_if(moving_, [](const QPointer<QQuickItem>& item) { return item.isNull(); });
  std::vector<QPointF> at;
  for (const QPointer<QQuickItem>& moving : moving_) {
    if (std::ranges::any_of(drawn_apart, [&](const QQuickItem* item) { return Within(*moving, *item); })) continue;
    for (const QQuickItem* child : moving->childItems()) at.push_back(child->position());
  }
  const bool moved = at != lists_at_;
  lists_at_ = std::move(at);
  return moved;
}

std::optional<QVector4D> Covers::EvenDim(const QQuickItem& scrim) {
  const QVariant colour = scrim.property("color");
  if (!colour.canConvert<QColor>() || !scrim.property("gradient").value<QJSValue>().isUndefined()) return std::nullopt;
  if (std::ranges::any_of(scrim.childItems(), [](const QQuickItem* child) { return child->isVisible(); })) {
    return std::nullopt;
  }
  const QColor rgba = colour.value<QColor>();
  const auto alpha = static_cast<float>(rgba.alphaF());
  return QVector4D(static_cast<float>(rgba.redF()) * alpha, static_cast<float>(rgba.greenF()) * alpha,
                   static_cast<float>(rgba.blueF()) * alpha, alpha);
}

int Covers::HiddenCount() const { return static_cast<int>(hidden_.size()); }

// The part of the window that the stage shows, in window coordinates.
static QRectF Shown(const QQuickItem& stage) {
  const QQuickWindow* window = stage.window();
  if (!window) return {};
  return stage.mapRectToScene(stage.boundingRect()) & QRectF(0, 0, window->width(), window->height());
}

// The same on the window's whole pixels, where the takes of what lies under a scrim stand.
static QRectF ShownOnPixels(const QQuickItem& stage) {
  const QQuickWindow* window = stage.window();
  return window ? Covers::OnPixels(Shown(stage), window->effectiveDevicePixelRatio()) : QRectF();
}

bool Covers::CoversTheWindow(const QQuickItem& item, Kind kind) const {
  if (!item.isVisible() || item.window() != stage_.window() || !Within(item, stage_)) return false;
  if (kind == Kind::Opaque && EffectiveOpacity(item) < 1) return false;
  return Spans(item.mapRectToScene(item.boundingRect()), Shown(stage_));
}

bool Covers::Spans(const QRectF& cover, const QRectF& shown) {
  // Far less than any pixel's middle lies from the window's edge, and far more than the single precision of Qt's maps
  // leaves off: at 1280 by 800 a backdrop filling the window maps to 1279.99996 by 799.99997 pixels.
  constexpr qreal kHair = 1.0 / 256;
  return !shown.isEmpty() && cover.adjusted(-kHair, -kHair, kHair, kHair).contains(shown);
}

// What is drawn before the cover, as whole items in the order they are drawn: at each level from the stage down to
// the cover, the siblings drawn before the level's item. Only the own contents of the cover's ancestors are left.
std::vector<QQuickItem*> Covers::Under(QQuickItem& cover) const {
  std::vector<std::vector<QQuickItem*>> levels;
  for (QQuickItem* at = &cover; at != &stage_; at = at->parentItem()) {
    std::vector<QQuickItem*> level;
    for (QQuickItem* sibling : at->parentItem()->childItems()) {
      if (sibling != at && sibling->isVisible() && sibling->opacity() > 0 && DrawnBefore(*sibling, *at)) {
        level.push_back(sibling);
      }
    }
    std::ranges::stable_sort(level, [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    levels.push_back(std::move(level));
  }
  std::vector<QQuickItem*> under;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level)
    under.insert(under.end(), level->begin(), level->end());
  return under;
}

bool Covers::InOneSnapshot(const QQuickItem& cover) const {
  if (EffectiveOpacity(cover) < 1) return false;
  for (const QQuickItem* at = cover.parentItem(); at && at != &stage_; at = at->parentItem()) {
    if (at->flags().testFlag(QQuickItem::ItemHasContents)) return false;
  }
  return true;
}

QQuickItem* Covers::MakeEffect(QQuickItem& source, QQuickItem& parent) {
  QQuickItem* effect = nullptr;
  while (!effect && !parked_.empty()) {
    effect = parked_.back().data();
    parked_.pop_back();
  }
  if (!effect) {
    effect = qobject_cast<QQuickItem*>(effect_component_->create());
    if (!effect) {
      log::Error("the stand-in of a covered item could not be made: {0}",
                 effect_component_->errorString().toStdString());
      return nullptr;
    }
    effects_.emplace_back(effect);
  }
  effect->setParentItem(&parent);
  effect->setProperty("sourceItem", QVariant::fromValue(&source));
  return effect;
}

void Covers::ParkPart(Stand& part) {
  Park(part.effect);
  for (QPointer<QQuickItem>& take : part.more) Park(take);
  part.more.clear();
}

// A take drawn into its texture in the next frame. Qt asks the window for one more frame as it syncs a take that is
// due, which would draw the window again as it stands: that frame is left out (`RequestFilter`), as is the one that Qt
// asks for after a frame whose checks asked for items to be drawn again in it (`PixelGrid::DrawAgain`).
void Covers::Schedule(QQuickItem& take) {
  QMetaObject::invokeMethod(&take, "scheduleUpdate");
  takes_scheduled_ = true;
  // A take of the holder draws the parts' textures as they are; any other draws what a part stands for.
  if (take.property("sourceItem").value<QQuickItem*>() != holder_.data()) parts_drawn_ = true;
}

void Covers::FrameAsked() { drop_request_ = false; }

// Made once and kept for the next cover, as screens come and go.
void Covers::Park(QPointer<QQuickItem>& effect) {
  if (!effect) return;
  effect->setProperty("sourceItem", QVariant::fromValue<QQuickItem*>(nullptr));
  // Whatever it stands for next, it takes the whole of it unless told otherwise: the picture never sets a part.
  effect->setProperty("sourceRect", QRectF());
  effect->setProperty("textureSize", QSize());
  effect->setProperty("textureMirroring", kItemMirroring);
  effect->setOpacity(1);
  effect->setVisible(false);
  parked_.push_back(effect);
  effect = nullptr;
}

void Covers::HideOnly(const std::vector<QQuickItem*>& items) {
  std::vector<Stand> kept;
  for (Stand& stand : hidden_) {
    if (stand.source && stand.effect && std::ranges::find(items, stand.source.data()) != items.end()) {
      kept.push_back(std::move(stand));
    } else {
      Park(stand.effect);
    }
  }
  hidden_ = std::move(kept);
  for (QQuickItem* item : items) {
    if (std::ranges::find(hidden_, item, [](const Stand& stand) { return stand.source.data(); }) != hidden_.end()) {
      continue;
    }
    if (QQuickItem* effect = MakeEffect(*item, *stage_.parentItem())) hidden_.push_back({item, effect});
  }
}

QRectF Covers::WithoutScale(QQuickItem& item, QRectF at) {
  const QQuickItem* parent = item.parentItem();
  if (!parent) return at;
  const auto undo = [&at](QPointF origin, qreal x, qreal y) {
    if (x == 0 || y == 0 || (x == 1 && y == 1)) return;
    at = QRectF(origin.x() + (at.left() - origin.x()) / x, origin.y() + (at.top() - origin.y()) / y, at.width() / x,
                at.height() / y)
             .normalized();
  };
  if (item.scale() != 1) undo(item.mapToScene(item.transformOriginPoint()), item.scale(), item.scale());
  QQmlListProperty<QQuickTransform> transforms = item.transform();
  for (qsizetype i = 0; i < transforms.count(&transforms); ++i) {
    const auto* pose = qobject_cast<const PoseTransform*>(transforms.at(&transforms, i));
    if (!pose) continue;
    const PoseValues& values = pose->Values();
    // The pose scales about its pivot, moved by its offset (y up).
    const QPointF pivot(values.pivot.x() * item.width() + values.offset.x,
                        values.pivot.y() * item.height() - values.offset.y);
    undo(parent->mapToScene(item.position() + pivot), values.scale.x, values.scale.y);
  }
  return at;
}

std::vector<const QQuickItem*> Covers::Over(const QQuickItem& scrim) {
  std::vector<const QQuickItem*> over;
  const QQuickItem* parent = scrim.parentItem();
  if (!parent) return over;
  for (const QQuickItem* sibling : parent->childItems()) {
    if (sibling == &scrim || !sibling->isVisible() || !DrawnBefore(scrim, *sibling)) continue;
    over.push_back(sibling);
    if (sibling->flags().testFlag(QQuickItem::ItemHasContents) || sibling->property("opaqueArea").isValid()) continue;
    for (const QQuickItem* child : sibling->childItems()) {
      if (child->isVisible()) over.push_back(child);
    }
  }
  return over;
}

// The part of the window that an opaque item drawn over the scrim hides wholly, in whole pixels a pixel inside its
// edge, or nothing: the middle of a screen's panel (`opaqueArea`, in the item's own coordinates). `throughout`, when
// asked, is the part of it that the same item hides at its own scale too, with every scale between it and the stage
// undone about its origin: what it hides all through a screen's opening, as the screen shrinks from its outer scale to
// its own, and its closing, as it grows again.
QRectF Covers::Hole(const QQuickItem& dimming, QRectF* throughout, std::vector<QRectF>* more) const {
  if (throughout) *throughout = QRectF();
  if (more) more->clear();
  const QQuickItem* parent = dimming.parentItem();
  if (!parent) return {};
  const QRectF shown = ShownOnPixels(stage_);
  const auto inside = [&shown](const QRectF& at) {
    const QPointF top_left(std::ceil(at.left() + 1), std::ceil(at.top() + 1));
    const QPointF bottom_right(std::floor(at.right() - 1), std::floor(at.bottom() - 1));
    return QRectF(top_left, bottom_right) & shown;
  };
  const std::vector<const QQuickItem*> over = Over(dimming);
  QRectF hole;
  for (const QQuickItem* sibling : over) {
    const QRectF area = sibling->property("opaqueArea").toRectF();
    if (area.isEmpty() || EffectiveOpacity(*sibling) < 1) continue;
    bool mapped = false;
    const QTransform to_scene = sibling->itemTransform(nullptr, &mapped);
    if (!mapped || to_scene.type() > QTransform::TxScale) continue;
    const QRectF at = to_scene.mapRect(area);
    const QRectF hidden = inside(at);
    if (hidden.width() * hidden.height() <= hole.width() * hole.height()) continue;
    hole = hidden;
    if (more) {
      // The item's other opaque parts, the first of its list being the one above.
      more->clear();
      const QVariantList areas = sibling->property("opaqueAreas").toList();
      for (qsizetype at_area = 1; at_area < areas.size(); ++at_area) {
        const QRectF part = inside(to_scene.mapRect(areas[at_area].toRectF()));
        if (!part.isEmpty() && !hole.contains(part)) more->push_back(part);
      }
    }
    if (!throughout) continue;
    QRectF own = at;
    for (QQuickItem* up = const_cast<QQuickItem*>(sibling); up && up != &stage_; up = up->parentItem()) {
      own = WithoutScale(*up, own);
    }
    *throughout = inside(own) & hole;
  }
  return hole;
}

std::vector<QRectF> Covers::Strips(const QRectF& shown, const QRectF& hole) {
  if (hole.isEmpty()) return {shown};
  std::vector<QRectF> strips = {QRectF(shown.left(), shown.top(), shown.width(), hole.top() - shown.top()),
                                QRectF(shown.left(), hole.bottom(), shown.width(), shown.bottom() - hole.bottom()),
                                QRectF(shown.left(), hole.top(), hole.left() - shown.left(), hole.height()),
                                QRectF(hole.right(), hole.top(), shown.right() - hole.right(), hole.height())};
  std::erase_if(strips, [](const QRectF& strip) { return strip.isEmpty(); });
  return strips;
}

std::vector<QRectF> Covers::Pieces(const QRectF& strip, const std::vector<QRectF>& holes) {
  std::vector<QRectF> pieces = {strip};
  for (const QRectF& hole : holes) {
    std::vector<QRectF> cut;
    for (const QRectF& piece : pieces) {
      const QRectF hidden = piece & hole;
      if (hidden.isEmpty()) {
        cut.push_back(piece);
        continue;
      }
      const std::vector<QRectF> around = hidden == piece ? std::vector<QRectF>() : Strips(piece, hidden);
      cut.insert(cut.end(), around.begin(), around.end());
    }
    pieces = std::move(cut);
  }
  return pieces;
}

QRectF Covers::OnPixels(const QRectF& at, qreal ratio) {
  if (!(ratio > 0)) return at;
  const auto whole = [ratio](qreal units) { return std::round(units * ratio) / ratio; };
  return QRectF(QPointF(whole(at.left()), whole(at.top())), QPointF(whole(at.right()), whole(at.bottom())));
}

QSize Covers::TexturePixels(const QRectF& at, qreal ratio) {
  if (at.isEmpty() || !(ratio > 0)) return {};
  return {static_cast<int>(std::lround(at.width() * ratio)), static_cast<int>(std::lround(at.height() * ratio))};
}

void Covers::ParkPictures() {
  for (QPointer<QQuickItem>& picture : pictures_) Park(picture);
  pictures_.clear();
  for (QPointer<StripItem>& strip : strips_) {
    strip->setVisible(false);
    strip->SetSource(nullptr);
  }
}

// The holder drawn in the window pixel for pixel, over each strip one texture; `moved` when any was made or moved.
// Each texture is drawn by a strip of its own, without blending where the lobby's opaque sea lies under it all, and
// around what else the panel hides (`more`), in one draw.
void Covers::ShowPictures(const std::vector<QRectF>& strips, const QRectF& shown, const std::vector<QRectF>& more,
                          bool& moved) {
  const qreal ratio = stage_.window()->effectiveDevicePixelRatio();
  while (pictures_.size() > strips.size()) {
    Park(pictures_.back());
    pictures_.pop_back();
  }
  while (pictures_.size() < strips.size()) {
    QQuickItem* picture = MakeEffect(*holder_, *stage_.parentItem());
    if (!picture) return;
    pictures_.emplace_back(picture);
    moved = true;
  }
  while (strips_.size() < pictures_.size()) {
    auto* strip = new StripItem(stage_.parentItem());
    strip->SetFlipped(true);
    strip->setZ(stage_.z());
    strip->stackBefore(&stage_);
    strips_.emplace_back(strip);
  }
  for (size_t at = 0; at < strips.size(); ++at) {
    QQuickItem& picture = *pictures_[at];
    const QRectF source_rect = strips[at].translated(-shown.topLeft());
    if (picture.position() != strips[at].topLeft() || picture.size() != strips[at].size() ||
        picture.property("sourceRect").toRectF() != source_rect) {
      picture.setPosition(strips[at].topLeft());
      picture.setSize(strips[at].size());
      picture.setProperty("sourceRect", source_rect);
      picture.setProperty("textureSize", TexturePixels(strips[at], ratio));
      moved = true;
    }
    // Shown by its strip: left visible, as an effect source out of sight shows what it hides, and wholly faded.
    picture.setOpacity(0);
    picture.setVisible(stage_.isVisible());
    StripItem& strip = *strips_[at];
    if (strip.Source() != &picture) strip.SetSource(&picture);
    if (strip.position() != strips[at].topLeft() || strip.size() != strips[at].size()) {
      strip.setPosition(strips[at].topLeft());
      strip.setSize(strips[at].size());
    }
    std::vector<QRectF> pieces = Pieces(strips[at], more);
    if (pieces.size() == 1 && pieces.front() == strips[at]) pieces.clear();
    for (QRectF& piece : pieces) piece.translate(-strips[at].topLeft());
    strip.SetPieces(std::move(pieces));
    strip.SetOpaque(backed_ != nullptr);
    strip.setVisible(stage_.isVisible());
  }
  for (size_t at = strips.size(); at < strips_.size(); ++at) {
    strips_[at]->setVisible(false);
    strips_[at]->SetSource(nullptr);
  }
}

void Covers::Snapshot(const std::vector<QQuickItem*>& items, double now, bool resting, QQuickItem* moving_scrim,
                      const QRectF& hole, const std::vector<QRectF>& more) {
  const bool apart = moving_scrim != nullptr;
  // The parts that stand as they stood keep their textures; those after the first change are made again, and all of
  // them as they go from the window into the holder.
  size_t same = 0;
  while (apart == apart_ && same < parts_.size() && same < items.size() && parts_[same].source == items[same] &&
         parts_[same].effect) {
    ++same;
  }
  apart_ = apart;
  const bool changed = same != parts_.size() || same != items.size();
  for (size_t at = same; at < parts_.size(); ++at) ParkPart(parts_[at]);
  parts_.resize(same);
  if (items.empty()) {
    ParkPictures();
    picture_due_ = false;
    DimApart(nullptr);
    return;
  }
  if (apart) {
    SnapshotApart(items, same, now, resting);
    DimApart(moving_scrim);
    return;
  }
  DimApart(nullptr);
  if (!holder_) {
    holder_ = new QQuickItem();
    holder_->setParentItem(stage_.parentItem());
  }
  std::vector<QQuickItem*> fresh;
  for (size_t at = same; at < items.size(); ++at) {
    QQuickItem* effect = MakeEffect(*items[at], *holder_);
    if (!effect) return;
    effect->setVisible(true);
    // In the holder, in the order of what they stand for.
    effect->setZ(static_cast<qreal>(at));
    parts_.push_back({items[at], effect});
    fresh.push_back(effect);
  }
  if (changed) {
    holder_->stackBefore(&stage_);
    for (QPointer<StripItem>& strip : strips_) strip->stackBefore(&stage_);
  }
  // Pixel for pixel over the part of the window that the stage shows.
  const QRectF shown = ShownOnPixels(stage_);
  bool moved = holder_->position() != shown.topLeft() || holder_->size() != shown.size();
  if (moved) {
    holder_->setPosition(shown.topLeft());
    holder_->setSize(shown.size());
  }
  // The pictures may be made afresh, as they are parked while the scrim moves; they are taken again from the parts as
  // they stand when one moves with the hole.
  bool pictures_moved = false;
  const std::vector<QRectF> strips = Strips(shown, hole);
  const qreal ratio = stage_.window()->effectiveDevicePixelRatio();
  ShowPictures(strips, shown, more, pictures_moved);
  if (pictures_.empty()) return;
  // The parts are not taken again while the pictures still wait for the last take: each frame at rest does one half.
  const bool due = resting && !picture_due_ && (now - last_snapshot_ >= kSnapshotSeconds || now < last_snapshot_);
  bool taken = false;
  for (Stand& part : parts_) {
    // Each part is taken over the strips alone, at their places in the holder: what the panel hides is neither drawn
    // into the parts nor shown.
    while (part.more.size() + 1 > strips.size()) {
      Park(part.more.back());
      part.more.pop_back();
    }
    bool made = false;
    while (part.more.size() + 1 < strips.size()) {
      QQuickItem* take = MakeEffect(*part.source, *holder_);
      if (!take) return;
      take->setVisible(true);
      take->setZ(part.effect->z());
      part.more.emplace_back(take);
      made = true;
    }
    bool part_moved = false;
    for (size_t at = 0; at < strips.size(); ++at) {
      QQuickItem& take = at == 0 ? *part.effect : *part.more[at - 1];
      const QRectF in_holder = strips[at].translated(-shown.topLeft());
      const QRectF source_rect = part.source->mapRectFromScene(strips[at]);
      if (take.position() != in_holder.topLeft() || take.size() != in_holder.size() ||
          take.property("sourceRect").toRectF() != source_rect) {
        take.setPosition(in_holder.topLeft());
        take.setSize(in_holder.size());
        take.setProperty("sourceRect", source_rect);
        take.setProperty("textureSize", TexturePixels(strips[at], ratio));
        part_moved = true;
      }
    }
    const bool part_fresh = std::ranges::find(fresh, part.effect.data()) != fresh.end() || made;
    if (moved || part_moved || due || part_fresh) {
      Schedule(*part.effect);
      for (QPointer<QQuickItem>& take : part.more) Schedule(*take);
      taken = true;
    }
    moved = moved || part_moved;
  }
  // Taken again only as time passes, the parts and the pictures that hold them are drawn in frames of their own, so
  // that neither frame costs as much as drawing what they stand for live. The parts lie in the holder, which the
  // pictures keep from the window, and so are drawn only as a picture draws the holder, unless they are drawn as the
  // frame's rendering begins (`TakeDueParts`). The pictures wait while a finger is down or a list moves, showing the
  // take before, so that no frame of a drag draws them: a drag that starts a frame after the list came to rest would
  // begin with that frame.
  const bool only_due = due && !changed && !moved;
  const bool pictures_now = (picture_due_ && resting) || pictures_moved || (taken && !only_due);
  if (pictures_now) {
    for (QPointer<QQuickItem>& picture : pictures_) Schedule(*picture);
  }
  picture_due_ = (taken && only_due) || (picture_due_ && !pictures_now);
  if (taken && only_due) {
    for (Stand& part : parts_) {
      due_parts_.emplace_back(part.effect);
      due_parts_.insert(due_parts_.end(), part.more.begin(), part.more.end());
    }
  }
  if (due) {
    last_snapshot_ = now;
    ++retakes_;
  }
}

// While the scrim moves, each item under it is drawn from a texture of its own straight into the window, beside the
// stage and before it: its first take costs the window one picture more than drawing it live, and each frame after it
// the picture alone.
void Covers::SnapshotApart(const std::vector<QQuickItem*>& items, size_t same, double now, bool resting) {
  ParkPictures();
  picture_due_ = false;
  const QRectF shown = ShownOnPixels(stage_);
  const bool due = resting && (now - last_snapshot_ >= kSnapshotSeconds || now < last_snapshot_);
  bool taken = false;
  for (size_t at = same; at < items.size(); ++at) {
    QQuickItem* effect = MakeEffect(*items[at], *stage_.parentItem());
    if (!effect) return;
    effect->setZ(stage_.z());
    effect->stackBefore(&stage_);
    parts_.push_back({items[at], effect});
  }
  for (size_t at = 0; at < parts_.size(); ++at) {
    Stand& part = parts_[at];
    const QRectF source_rect = part.source->mapRectFromScene(shown);
    const bool part_moved = at >= same || part.effect->position() != shown.topLeft() ||
                            part.effect->size() != shown.size() ||
                            part.effect->property("sourceRect").toRectF() != source_rect;
    if (part_moved) {
      part.effect->setPosition(shown.topLeft());
      part.effect->setSize(shown.size());
      part.effect->setProperty("sourceRect", source_rect);
      part.effect->setProperty("textureSize", TexturePixels(shown, stage_.window()->effectiveDevicePixelRatio()));
    }
    part.effect->setVisible(stage_.isVisible() && !dimmed_apart_);
    if (part_moved || due) Schedule(*part.effect);
    taken = taken || part_moved;
  }
  // A part taken afresh is as new as one taken again: the next take waits as long.
  if (taken || due) last_snapshot_ = now;
  if (due) ++retakes_;
  parts_taken_ = taken || due;
}

// A scrim of one colour dims every pixel alike wherever it moves: over one part, the part is drawn dimmed in its
// place and the scrim is not drawn, which saves the window a picture's worth of pixels in each frame of the motion.
// The part is taken in strips around what the screen's opaque panel hides in every frame of its motion, as far as
// that can be told (`Hole`), and each strip is drawn around what the panel hides in the frame: the panel covers most
// of the window while its screen pops up from its outer scale, and what it hides need be neither taken nor drawn.
// Where the panel no longer hides all that was left out, the strips are taken again around what it hides now, so
// that no pixel that was not taken is ever shown.
void Covers::DimApart(QQuickItem* scrim) {
  std::optional<QVector4D> dim;
  if (scrim && parts_.size() == 1 && parts_.front().effect && InOneSnapshot(*scrim)) dim = EvenDim(*scrim);
  const bool was_dimmed = dimmed_apart_;
  dimmed_apart_ = dim.has_value();
  if (!dim) {
    ParkDimmed();
    if (!was_dimmed) return;
    Park(scrim_hider_.effect);
    scrim_hider_.source = nullptr;
    // Parts still drawn apart show themselves again, under the scrim drawn live.
    if (apart_) {
      for (Stand& part : parts_) part.effect->setVisible(stage_.isVisible());
    }
    return;
  }
  Stand& part = parts_.front();
  const QRectF shown(part.effect->position(), part.effect->size());
  QRectF throughout;
  std::vector<QRectF> more;
  const QRectF hole = Hole(*scrim, &throughout, &more);
  const bool kept = was_dimmed && !parts_taken_ && !dimmed_takes_.empty() &&
                    dimmed_takes_.front()->property("sourceItem").value<QQuickItem*>() == part.source.data() &&
                    (dimmed_hole_.isEmpty() || hole.contains(dimmed_hole_));
  if (!kept) {
    dimmed_hole_ = throughout;
    const std::vector<QRectF> strips = Strips(shown, dimmed_hole_);
    while (dimmed_takes_.size() > strips.size()) {
      Park(dimmed_takes_.back());
      dimmed_takes_.pop_back();
    }
    while (dimmed_takes_.size() < strips.size()) {
      QQuickItem* take = MakeEffect(*part.source, *stage_.parentItem());
      if (!take) break;
      dimmed_takes_.emplace_back(take);
    }
    for (size_t at = 0; at < dimmed_takes_.size(); ++at) {
      QQuickItem& take = *dimmed_takes_[at];
      take.setProperty("sourceItem", QVariant::fromValue(part.source.data()));
      take.setProperty("textureMirroring", kShaderMirroring);
      take.setPosition(strips[at].topLeft());
      take.setSize(strips[at].size());
      take.setProperty("sourceRect", part.source->mapRectFromScene(strips[at]));
      take.setProperty("textureSize", TexturePixels(strips[at], stage_.window()->effectiveDevicePixelRatio()));
      Schedule(take);
    }
  }
  // Each take drawn around what the panel hides in this frame, which holds what was left out and often more, in one
  // draw.
  while (dimmed_.size() < dimmed_takes_.size()) {
    dimmed_.emplace_back(new StripItem(stage_.parentItem()));
  }
  std::vector<QRectF> holes = {hole};
  holes.insert(holes.end(), more.begin(), more.end());
  dimmed_shown_ = dimmed_takes_.size();
  for (size_t at = 0; at < dimmed_.size(); ++at) {
    StripItem& picture = *dimmed_[at];
    if (at >= dimmed_shown_) {
      picture.setVisible(false);
      picture.SetSource(nullptr);
      continue;
    }
    QQuickItem* take = dimmed_takes_[at].data();
    const QRectF strip(take->position(), take->size());
    if (picture.Source() != take) {
      picture.SetSource(take);
      picture.setZ(part.effect->z());
      picture.stackAfter(part.effect);
    }
    if (picture.position() != strip.topLeft() || picture.size() != strip.size()) {
      picture.setPosition(strip.topLeft());
      picture.setSize(strip.size());
    }
    std::vector<QRectF> pieces = Pieces(strip, holes);
    // A strip wholly under the panel draws nothing.
    if (pieces.empty()) {
      picture.setVisible(false);
      continue;
    }
    if (pieces.size() == 1 && pieces.front() == strip) pieces.clear();
    for (QRectF& piece : pieces) piece.translate(-strip.topLeft());
    picture.SetPieces(std::move(pieces));
    picture.SetDim(*dim);
    picture.SetOpaque(backed_ && Within(*backed_, *part.source));
    picture.setVisible(stage_.isVisible());
  }
  part.effect->setVisible(false);
  if (scrim_hider_.source != scrim || !scrim_hider_.effect) {
    Park(scrim_hider_.effect);
    scrim_hider_ = {scrim, MakeEffect(*scrim, *stage_.parentItem())};
  }
}

void Covers::ParkDimmed() {
  for (QPointer<QQuickItem>& take : dimmed_takes_) Park(take);
  dimmed_takes_.clear();
  dimmed_shown_ = 0;
  for (QPointer<StripItem>& picture : dimmed_) {
    picture->setVisible(false);
    picture->SetSource(nullptr);
  }
  dimmed_hole_ = QRectF();
}

// As the frame's rendering begins, before anything draws the holder: the parts taken again as time passed are drawn
// into their textures in this frame, where nothing else would draw them. The engine's render loop is the basic one, so
// this runs on the thread that updates the covers, between two updates.
void Covers::TakeDueParts() {
  for (const QPointer<QQuickItem>& part : due_parts_) {
    if (!part || !part->isTextureProvider()) continue;
    const QSGTextureProvider* provider = part->textureProvider();
    if (auto* texture = provider ? qobject_cast<QSGDynamicTexture*>(provider->texture()) : nullptr) {
      texture->updateTexture();
    }
  }
  due_parts_.clear();
}

void Covers::Update(double now, bool snapshots, bool held) {
  std::erase_if(covers_, [](const Cover& cover) { return cover.item.isNull(); });
  due_parts_.clear();
  drop_request_ = false;
  // The software scene graph draws a snapshot from the tree as it stood before the frame's changes were taken in, a
  // frame late; it draws what lies under a scrim live.
  QQuickWindow* window = stage_.window();
  snapshots = snapshots && window && window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
  if (snapshots && window != rendering_window_) {
    QObject::disconnect(rendering_);
    if (rendering_window_ && request_filter_) rendering_window_->removeEventFilter(request_filter_.get());
    rendering_window_ = window;
    rendering_ = QObject::connect(
        window, &QQuickWindow::beforeRendering, &guard_, [this] { TakeDueParts(); }, Qt::DirectConnection);
    QObject::disconnect(swapped_);
    swapped_ = QObject::connect(window, &QQuickWindow::frameSwapped, &guard_, [this, window] {
      // The frame drew what its checks asked to be drawn again, as it drew what its takes took.
      auto* grid = window->findChild<ui::PixelGrid*>(QString(), Qt::FindDirectChildrenOnly);
      const bool drawn_again = grid && grid->TakeDrawnAgain();
      drop_request_ = takes_scheduled_ || drawn_again;
      takes_scheduled_ = false;
      parts_drawn_ = false;
    });
    if (!request_filter_) request_filter_ = std::make_unique<RequestFilter>(*this);
    window->installEventFilter(request_filter_.get());
  }
  // The topmost cover of each kind over the whole window.
  QQuickItem* opaque = nullptr;
  QQuickItem* dimming = nullptr;
  PaintKey opaque_key, dimming_key;
  // The topmost scrim over the whole window that keeps the pointer from what lies under it, snapshots or not.
  QQuickItem* blocking = nullptr;
  PaintKey blocking_key;
  for (const Cover& cover : covers_) {
    if (!CoversTheWindow(*cover.item, cover.kind)) continue;
    PaintKey key = KeyOf(*cover.item, stage_);
    if (cover.kind == Kind::Dimming && (!blocking || blocking_key < key)) {
      blocking = cover.item;
      blocking_key = key;
    }
    if (cover.kind == Kind::Dimming && !snapshots) continue;
    QQuickItem*& top = cover.kind == Kind::Opaque ? opaque : dimming;
    PaintKey& top_key = cover.kind == Kind::Opaque ? opaque_key : dimming_key;
    if (!top || top_key < key) {
      top = cover.item;
      top_key = std::move(key);
    }
  }
  // An opaque cover over the scrim hides all that the scrim dims.
  if (opaque && dimming && dimming_key < opaque_key) dimming = nullptr;
  const NodeAttached* blocking_attached = blocking ? NodeAttached::Of(*blocking) : nullptr;
  KeepPointerOff(blocking_attached && blocking_attached->blocks_pointer ? Under(*blocking)
                                                                        : std::vector<QQuickItem*>());

  // A scrim is taken into the snapshot once it stands still. While its screen pops up or goes, the scrim moves with
  // it and is drawn live, over what it dims drawn from textures of its own.
  bool still = false;
  if (dimming) {
    const QRectF place = dimming->mapRectToScene(dimming->boundingRect());
    still = dimming == last_dimming_ && place == last_dimming_place_;
    last_dimming_ = dimming;
    last_dimming_place_ = place;
  } else {
    last_dimming_ = nullptr;
  }

  std::vector<QQuickItem*> hidden;
  if (opaque) hidden = Under(*opaque);
  std::vector<QQuickItem*> snapshot;
  if (dimming) {
    for (QQuickItem* item : Under(*dimming)) {
      const bool within_hidden = std::ranges::any_of(hidden, [&](const QQuickItem* h) { return Within(*item, *h); });
      if (!within_hidden) snapshot.push_back(item);
    }
    // The scrim goes into the snapshot too when nothing is drawn between it and what it dims and nothing above it
    // fades it.
    if (still && !snapshot.empty() && InOneSnapshot(*dimming)) snapshot.push_back(dimming);
  }
  // An opaque cover under the scrim, drawn into the snapshot, leaves none of its pixels transparent.
  backed_ = opaque && std::ranges::any_of(snapshot, [&](const QQuickItem* item) { return Within(*opaque, *item); })
                ? opaque
                : nullptr;
  std::vector<QQuickItem*> drawn_apart = hidden;
  drawn_apart.insert(drawn_apart.end(), snapshot.begin(), snapshot.end());
  const bool resting = !ListsMoved(drawn_apart) && !held;
  HideOnly(hidden);
  std::vector<QRectF> more;
  const QRectF hole = dimming && still ? Hole(*dimming, nullptr, &more) : QRectF();
  Snapshot(snapshot, now, resting, still ? nullptr : dimming, hole, more);
  if (window) TellUnseen(*window);
}

// Qt looks for the items under the pointer at each press and move, mapping every visible and enabled item on its way
// (the engine takes the pointer itself, so that no item of Qt's grabs it and the search is made again at every move
// of a drag); what lies under a scrim that keeps the pointer from it takes none, and is disabled for Qt while it does,
// which Qt's search passes over. An item that holds the focus keeps it, and stays enabled.
void Covers::KeepPointerOff(const std::vector<QQuickItem*>& items) {
  const QQuickWindow* window = stage_.window();
  const QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
  std::vector<QPointer<QQuickItem>> kept;
  for (QPointer<QQuickItem>& item : pointer_off_) {
    if (!item) continue;
    if (std::ranges::find(items, item.data()) != items.end() && !(focus && Within(*focus, *item))) {
      kept.push_back(item);
    } else {
      item->setEnabled(true);
    }
  }
  for (QQuickItem* item : items) {
    if (!item->isEnabled() || (focus && Within(*focus, *item))) continue;
    item->setEnabled(false);
    kept.emplace_back(item);
  }
  pointer_off_ = std::move(kept);
}

// What the next frame draws in no picture: what an opaque cover hides, and what the snapshot holds unless a take of it
// is drawn before then (one scheduled in this update, or in one since the last frame was drawn). A raster item in
// there that a move would draw again waits until a frame shows it, which a take of its part does.
void Covers::TellUnseen(QQuickWindow& window) {
  std::vector<QQuickItem*> unseen;
  for (const Stand& stand : hidden_) {
    if (stand.source && stand.effect) unseen.push_back(stand.source);
  }
  if (!parts_drawn_) {
    for (const Stand& part : parts_) {
      if (part.source && part.effect) unseen.push_back(part.source);
    }
  }
  // A window without a grid has no raster item drawn on it yet, and the first drawing of one is afresh.
  if (auto* grid = window.findChild<ui::PixelGrid*>(QString(), Qt::FindDirectChildrenOnly)) grid->Unseen(unseen);
  if (auto* folds = window.findChild<ui::PlateFolds*>(QString(), Qt::FindDirectChildrenOnly)) {
    folds->Unseen(unseen);
    std::erase(effects_, nullptr);
    std::vector<QQuickItem*> drawn_apart;
    for (const QPointer<QQuickItem>& effect : effects_) {
      if (effect->window() != &window || !effect->property("hideSource").toBool()) continue;
      if (auto* source = effect->property("sourceItem").value<QQuickItem*>()) drawn_apart.push_back(source);
    }
    folds->DrawnApart(drawn_apart);
  }
}

}  // namespace coral
