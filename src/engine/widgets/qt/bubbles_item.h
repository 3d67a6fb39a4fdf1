// Bubbles that rise through the item again and again, each wobbling from side to side on its way: the item places
// its children, the bubbles, by their `index` from its phase, which runs from 0 to 1. Placed here rather than by a
// binding of each bubble's, a sea's bubbles cost a frame a few multiplications instead of three scripts each.
// While no picture of the window shows them (a lobby under a screen's scrim, which its snapshot stands for, or under
// an opaque sea), they wait where they stand as the phase runs on, and the first frame that shows them again (a take
// of the snapshot, the cover gone) places them where the phase has them before it is drawn: moved in every frame of a
// scroll that no picture showed, they cost Qt's sync their moves and the window's checks a look at each.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace coral::ui {

class PixelGrid;

class BubblesItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal phase READ Phase WRITE SetPhase NOTIFY phaseChanged)

 public:
  qreal Phase() const { return phase_; }
  void SetPhase(qreal phase);

 Q_SIGNALS:
  void phaseChanged();

 private:
  struct Bubble {
    QPointer<QQuickItem> item;
    int index;
  };

  void itemChange(ItemChange change, const ItemChangeData& value) override;
  // The window's pixel grid was told what the next frame shows.
  void Told();
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Place(Bubble& bubble) const;
  void PlaceAll();

  qreal phase_ = 0;
  // The grid that tells what the window's frames show, once one is there.
  QPointer<PixelGrid> grid_;
  // The last frame told of showed none of the bubbles: the engine's clock moves the phase before the frame's own word
  // comes, and the word then places them if they show after all.
  bool unseen_ = false;
  // The bubbles stand where an earlier phase put them.
  bool behind_ = false;
  std::vector<Bubble> bubbles_;
};

}  // namespace coral::ui
