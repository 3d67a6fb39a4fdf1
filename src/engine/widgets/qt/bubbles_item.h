// Bubbles that rise through the item again and again, each wobbling from side to side on its way: the item places
// its children, the bubbles, by their `index` from its phase, which runs from 0 to 1. Placed here rather than by a
// binding of each bubble's, a sea's bubbles cost a frame a few multiplications instead of three scripts each.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace coral::ui {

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
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void Place(Bubble& bubble) const;
  void PlaceAll();

  qreal phase_ = 0;
  std::vector<Bubble> bubbles_;
};

}  // namespace coral::ui
