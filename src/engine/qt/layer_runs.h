// The sprite layers that draw an item's itemless children. Qt draws an item's children by their z and, at equal z,
// in the order of its list; where an item of another kind lies between two itemless children in that order, each
// is drawn by a layer on its own side of that item, so that a fish nearer than an effect is drawn above it and one
// farther off below it.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <vector>

namespace coral {

namespace ui {
class SpriteLayerItem;
}

class LayerRuns {
 public:
  explicit LayerRuns(QQuickItem& holder);
  ~LayerRuns();
  LayerRuns(const LayerRuns&) = delete;
  LayerRuns& operator=(const LayerRuns&) = delete;

  // Which run an itemless child of that z belongs to: the number of the holder's other children drawn before it.
  // `drawn_before` tells, for one of those of the same z, whether it comes first in the list; it is asked only then.
  using ListedBefore = std::function<bool(const QQuickItem& item)>;
  int RunOf(float z, const ListedBefore& drawn_before) const;
  // The layer of a run, made on first use and placed among the holder's children where the run lies.
  ui::SpriteLayerItem& Layer(int run);

  // The holder's other children have changed: which they are, their z or their order. The layers move to their new
  // places; the caller then puts each itemless child into its run again. A child about to go may be left out.
  void ItemsChanged(const QQuickItem* leaving = nullptr);

 private:
  // One of the holder's other children, or the holder's own picture, in the order Qt draws them.
  struct Drawn {
    QPointer<QQuickItem> item;
    float z;
    bool own_picture;
  };

  bool IsRunLayer(const QQuickItem* item) const;
  void Place(int run);

  QPointer<QQuickItem> holder_;
  std::vector<Drawn> drawn_;
  std::vector<QPointer<ui::SpriteLayerItem>> layers_;
};

}  // namespace coral
