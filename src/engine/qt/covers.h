// What the window need not draw again in every frame: what lies wholly under an opaque cover over the whole window
// (a screen's sea over the scene's) is left out, and what lies under a dimming cover over the whole window (a
// screen's scrim over the lobby), with the scrim, is drawn from one snapshot, taken again a few times a second,
// rather than drawn afresh.
#pragma once

#include <QVector4D>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class QQmlComponent;
class QQmlEngine;

namespace coral {

class StripItem;

class Covers {
 public:
  enum class Kind { Opaque, Dimming };
  // The snapshot of what lies under a scrim is taken again this often: the calm scene's pace, as the slow ambient
  // motion of a lobby under a scrim moves little.
  static constexpr double kSnapshotSeconds = 0.1;

  Covers(QQuickItem& stage, QQmlEngine& qml);
  Covers(const Covers&) = delete;
  Covers& operator=(const Covers&) = delete;
  ~Covers();

  // An item that covers what lies under it wherever it lies over the whole window.
  void Add(QQuickItem& item, Kind kind);
  // An item whose contents move as the player scrolls them: a list's window.
  void AddMoving(QQuickItem& item);
  // An effect source that a template makes: what it takes it may hide, drawing it from its texture, as the covers'
  // own stand-ins do.
  void AddEffect(QQuickItem& effect);

  // Before a frame is drawn: finds the topmost covers over the whole window and what lies under them, and hides or
  // snapshots that. Without snapshots (a scene that never rests, whose play must move in every frame) only what an
  // opaque cover hides is left out. While the player holds a finger down (`held`) or a list over the scrim moves, the
  // snapshot is not taken again: the slow motion under the scrim waits until the list rests, so that no frame of a
  // scroll takes it.
  void Update(double now, bool snapshots, bool held = false);

  // The premultiplied colour by which a scrim dims every pixel of the window alike wherever it stands, or nothing when
  // it may not: a rectangle of one colour without a gradient (a scrim overhangs the window, so that its edges never
  // show) and with nothing shown over it. While such a scrim moves with its screen over what lies under it in one
  // texture, the window draws that texture dimmed by this colour in the scrim's stead.
  static std::optional<QVector4D> EvenDim(const QQuickItem& scrim);

  // What is drawn over `scrim` and may hide a part of it: its later siblings, and the children of those that only
  // hold others, as the item that scales a dialog's panel to the window holds the panel.
  static std::vector<const QQuickItem*> Over(const QQuickItem& scrim);

  // Whether `cover`, a part of the window, spans `shown`, the part that the stage shows, but for a hair: what mapping
  // an item through its parents in single precision leaves off its edges.
  static bool Spans(const QRectF& cover, const QRectF& shown);

  // The part of `shown` (the part of the window that the stage shows) less `hole`, in up to four strips: the rows
  // above and below the hole across the whole width, and the parts of the hole's rows to its left and right; `shown`
  // whole without a hole.
  static std::vector<QRectF> Strips(const QRectF& shown, const QRectF& hole);
  // The part of `strip` that none of `holes` covers, in rectangles: the strip cut around each hole in turn, as
  // `Strips` cuts the window around one. What a panel hides besides its largest opaque part (its rounded ends' rows
  // between their corners) is cut from the strips so, and each strip still draws its pieces in one draw.
  static std::vector<QRectF> Pieces(const QRectF& strip, const std::vector<QRectF>& holes);

  // `at`, a part of the window, with each edge moved to the nearest edge between the window's pixels, at its ratio of
  // pixels to units: where a stage scaled to fit the window ends a fraction of a pixel inside it (its canvas
  // rounded to whole units on its long side), a take from there would lay its texels across the window's pixels.
  static QRectF OnPixels(const QRectF& at, qreal ratio);
  // The pixels of the texture that takes `at`, a part of the window, at the window's ratio of pixels to its units:
  // as many as the window has there, so that each texel falls on one pixel of the window as the take is drawn back
  // without filtering. Qt sizes a take by its source's own units, which under a stage scaled to a fraction of a pixel
  // a unit gave the take more texels than the window has pixels, and the take drawn back showed some of them and left
  // out the rest: the window unlike it drawn live wherever an edge or a gradient crossed.
  static QSize TexturePixels(const QRectF& at, qreal ratio);

  // `at`, a part of the window that `item` scales (by its node's pose or by its own scale), as it would stand with
  // those scales undone about their origins: the item's part of the window at its own scale.
  static QRectF WithoutScale(QQuickItem& item, QRectF at);

  // The engine asks for the window's next frame: it is drawn, whatever the last frame's takes left.
  void FrameAsked();

  // How many items the last update left out, as an opaque cover lies over them.
  int HiddenCount() const;
  // How many times the snapshot has been taken again as time passed.
  int Retakes() const { return retakes_; }

 private:
  struct Cover {
    QPointer<QQuickItem> item;
    Kind kind;
  };
  // Stands for one item under a cover: an effect source that keeps the item from being drawn in the window and, in
  // the snapshot, draws its texture where the item would be.
  struct Stand {
    QPointer<QQuickItem> source;
    QPointer<QQuickItem> effect;
    // In the snapshot, the takes of the strips after the first, which `effect` takes.
    std::vector<QPointer<QQuickItem>> more;
  };

  class RequestFilter;

  bool CoversTheWindow(const QQuickItem& item, Kind kind) const;
  std::vector<QQuickItem*> Under(QQuickItem& cover) const;
  bool InOneSnapshot(const QQuickItem& cover) const;
  QQuickItem* MakeEffect(QQuickItem& source, QQuickItem& parent);
  void HideOnly(const std::vector<QQuickItem*>& items);
  // `more`, when asked: the other parts of the window that the same item hides (`opaqueAreas`), as the hole is found.
  QRectF Hole(const QQuickItem& dimming, QRectF* throughout = nullptr, std::vector<QRectF>* more = nullptr) const;
  void ShowPictures(const std::vector<QRectF>& strips, const QRectF& shown, const std::vector<QRectF>& more,
                    bool& moved);
  void ParkPictures();
  // `moving_scrim`: the scrim moves, and the parts are drawn apart; `hole`: what an opaque panel hides, left undrawn,
  // and `more`, what else it hides, which the strips around the hole leave undrawn too.
  void Snapshot(const std::vector<QQuickItem*>& items, double now, bool resting, QQuickItem* moving_scrim,
                const QRectF& hole, const std::vector<QRectF>& more);
  void SnapshotApart(const std::vector<QQuickItem*>& items, size_t same, double now, bool resting);
  void DimApart(QQuickItem* scrim);
  void ParkDimmed();
  bool ListsMoved(const std::vector<QQuickItem*>& drawn_apart);
  void Park(QPointer<QQuickItem>& effect);
  void ParkPart(Stand& part);
  void TakeDueParts();
  void Schedule(QQuickItem& take);
  void TellUnseen(QQuickWindow& window);
  void KeepPointerOff(const std::vector<QQuickItem*>& items);

  QQuickItem& stage_;
  std::unique_ptr<QQmlComponent> effect_component_;
  std::vector<Cover> covers_;
  std::vector<QPointer<QQuickItem>> moving_;
  // Where the children of the lists' windows stood in the last update: their contents, their indicators.
  std::vector<QPointF> lists_at_;
  std::vector<Stand> hidden_;
  // The snapshot: each item under the scrim in a texture of its own (taken only when the snapshot is), all of them
  // in one holder, and the holder in the textures that the window draws in every frame: one, or the strips around
  // the part of the window that an opaque panel over the scrim hides.
  std::vector<Stand> parts_;
  // The parts are drawn in the window each for itself, without the holder, while the scrim moves.
  bool apart_ = false;
  // While the scrim moves over one part, the part is taken in strips around what an opaque panel over the scrim hides
  // all through the motion (`dimmed_hole_`, `dimmed_takes_`), each strip drawn dimmed by the scrim's colour around
  // what the panel hides in the frame (`dimmed_`, one a take, the first `dimmed_shown_` of them), and the scrim is kept
  // from the window (`scrim_hider_`).
  bool dimmed_apart_ = false;
  std::vector<QPointer<QQuickItem>> dimmed_takes_;
  std::vector<QPointer<StripItem>> dimmed_;
  size_t dimmed_shown_ = 0;
  QRectF dimmed_hole_;
  // The parts drawn apart were taken (afresh, moved or as time passed) in this update.
  bool parts_taken_ = false;
  Stand scrim_hider_;
  QPointer<QQuickItem> holder_;
  // The takes of the holder, one a strip, each drawn in the window by its strip item.
  std::vector<QPointer<QQuickItem>> pictures_;
  std::vector<QPointer<StripItem>> strips_;
  // The opaque cover that lies under all that the scrim dims, over the whole window: where it lies under a take, the
  // take is wholly opaque.
  QPointer<QQuickItem> backed_;
  std::vector<QPointer<QQuickItem>> parked_;
  // Every effect source in the window that may hide what it takes: the stand-ins made here, parked or not, and the
  // templates' own.
  std::vector<QPointer<QQuickItem>> effects_;
  double last_snapshot_ = -1;
  int retakes_ = 0;
  // The parts were taken again in an earlier frame, and the pictures are to follow once the lists rest.
  bool picture_due_ = false;
  // The parts taken again in this update, drawn into their textures as the frame's rendering begins.
  std::vector<QPointer<QQuickItem>> due_parts_;
  QPointer<QQuickWindow> rendering_window_;
  QMetaObject::Connection rendering_;
  // Takes were scheduled since the last frame was drawn; the frame that Qt asks for after the one that drew them is to
  // be left out, as is the one after a frame whose checks asked for items to be drawn again in it.
  bool takes_scheduled_ = false;
  // A take of what a part stands for was scheduled since the last frame was drawn.
  bool parts_drawn_ = false;
  bool drop_request_ = false;
  QMetaObject::Connection swapped_;
  std::unique_ptr<RequestFilter> request_filter_;
  // What lies under a scrim that keeps the pointer from it, disabled for Qt's search of the pointer's targets.
  std::vector<QPointer<QQuickItem>> pointer_off_;
  QPointer<QQuickItem> last_dimming_;
  QRectF last_dimming_place_;
  // Ends the connections to the stage with this object.
  QObject guard_;
};

}  // namespace coral
