#include "engine/qt/layer_runs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/widgets/qt/sprite_layer_item.h"

namespace coral {

LayerRuns::LayerRuns(QQuickItem& holder) : holder_(&holder) { ItemsChanged(); }

LayerRuns::~LayerRuns() = default;

bool LayerRuns::IsRunLayer(const QQuickItem* item) const {
  return std::ranges::any_of(layers_, [item](const auto& layer) { return layer.data() == item; });
}

void LayerRuns::ItemsChanged(const QQuickItem* leaving) {
  drawn_.clear();
  if (!holder_) return;
  for (QQuickItem* child : holder_->childItems()) {
    if (child != leaving && !IsRunLayer(child)) drawn_.push_back({child, static_cast<float>(child->z()), false});
  }
  std::ranges::stable_sort(drawn_, {}, &Drawn::z);
  if (holder_->flags().testFlag(QQuickItem::ItemHasContents)) {
    // Qt draws the children below z 0 first, then the holder's own picture, then the others.
    const auto at = std::ranges::find_if(drawn_, [](const Drawn& drawn) { return drawn.z >= 0; });
    drawn_.insert(at, Drawn{nullptr, 0, true});
  }
  for (size_t run = 0; run < layers_.size(); ++run) {
    if (layers_[run]) Place(static_cast<int>(run));
  }
}

int LayerRuns::RunOf(float z, const ListedBefore& drawn_before) const {
  const auto first_level = std::ranges::lower_bound(drawn_, z, {}, &Drawn::z);
  auto run = static_cast<int>(first_level - drawn_.begin());
  // Those of the same z come in the order of the list, so those listed before it come first.
  for (auto at = first_level; at != drawn_.end() && at->z == z; ++at) {
    if (!at->own_picture && !(at->item && drawn_before(*at->item))) break;
    ++run;
  }
  return run;
}

ui::SpriteLayerItem& LayerRuns::Layer(int run) {
  const auto index = static_cast<size_t>(std::max(run, 0));
  if (layers_.size() <= index) layers_.resize(index + 1);
  if (!layers_[index]) {
    if (!holder_) throw std::logic_error("the item that held the sprite layers has been deleted");
    // In the holder's own coordinates, which are then the layer's.
    auto* layer = new ui::SpriteLayerItem;
    layer->setParent(holder_.data());
    layer->setParentItem(holder_.data());
    layers_[index] = layer;
    Place(static_cast<int>(index));
  }
  return *layers_[index];
}

// A run lies right after the child drawn before it, at its z, where Qt would draw the run's first instance: Qt
// keeps the order of the list among children of one z, so every other child lands on the same side of the layer as
// of that child. The first run lies so before the first child.
void LayerRuns::Place(int run) {
  ui::SpriteLayerItem& layer = *layers_[static_cast<size_t>(run)];
  if (drawn_.empty()) return;
  const auto before = static_cast<size_t>(std::clamp(run, 1, static_cast<int>(drawn_.size()))) - 1;
  const Drawn& bound = run == 0 ? drawn_.front() : drawn_[before];
  if (bound.own_picture) {
    // Nothing lies below the holder's own picture but the first run; after it, the run goes before the children of
    // z 0.
    layer.setZ(run == 0 ? -1 : 0);
    if (run == 0) return;
    for (size_t next = before + 1; next < drawn_.size() && drawn_[next].z == 0; ++next) {
      if (drawn_[next].item) {
        layer.stackBefore(drawn_[next].item);
        return;
      }
    }
    return;
  }
  if (!bound.item) return;
  layer.setZ(bound.z);
  if (run == 0) {
    layer.stackBefore(bound.item);
  } else {
    layer.stackAfter(bound.item);
  }
}

}  // namespace coral
