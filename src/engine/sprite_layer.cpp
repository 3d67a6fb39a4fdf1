/*
 * Keeps a tree of sprite entries in reusable slots and turns it into a flat list of pictures in
 * drawing order, each with its map to the layer and its opacity. One counter, clock_, stamps edits
 * and cached maps alike, and a cache is good while its stamp is no older than the changes it
 * depends on. Edit marks an entry and queues it in edited_; Drawing then either walks the whole
 * tree again, when the order may differ, or remaps just the edited branches. Draw does the full
 * walk without using that kept list.
 */
#include "engine/sprite_layer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/format.h"
#include "base/prefetch.h"

namespace coral {

// The inner map is applied first, then this one. Moving by 10 times scaling by 2 takes x = 3 to
// 16; the other way round it gives 26.
Affine Affine::operator*(const Affine& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
          b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine Affine::Inverted(bool* invertible) const {
  const float determinant = a * d - b * c;
  if (invertible) *invertible = determinant != 0 && std::isfinite(determinant);
  // A map that flattens everything has no inverse, and the default map returned for it looks like
  // a valid one, so a caller that may meet such a map has to read `invertible`.
  if (determinant == 0 || !std::isfinite(determinant)) return {};
  const float ia = d / determinant;
  const float ib = -b / determinant;
  const float ic = -c / determinant;
  const float id = a / determinant;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

std::array<float, 4> PoseLinear(Quat rotation, Vec3 scale) {
  // Only the turn's x-y part shows; item coordinates run y down, the node's y up.
  const glm::mat3 turn = glm::mat3_cast(rotation);
  // The four numbers go row by row, while Affine takes them column by column, which is why Local
  // swaps the middle two. Flipping y on both sides negates the two mixed terms: a quarter turn
  // about z at scale 1 gives 0, 1, -1, 0.
  return {turn[0][0] * scale.x, -turn[1][0] * scale.y, -turn[0][1] * scale.x, turn[1][1] * scale.y};
}

namespace {

// What Qt's own mapping does with an item's rotation and scale about its transform origin.
Affine TurnAbout(Vec2 origin, float degrees, float scale) {
  if (degrees == 0 && scale == 1) return {};
  const double radians = degrees * std::numbers::pi / 180;
  // Qt's rotation rounds the quarter turns, so that they come out exact.
  double sine = std::sin(radians);
  double cosine = std::cos(radians);
  // Rounded before the scale is multiplied in, so that the scale keeps its fraction: 90 degrees at
  // scale 1.5 gives exactly 0 and 1.5.
  if (std::fmod(degrees, 90.0f) == 0) {
    sine = std::round(sine);
    cosine = std::round(cosine);
  }
  const auto a = static_cast<float>(cosine * scale);
  const auto b = static_cast<float>(sine * scale);
  const Affine turn{a, b, -b, a, 0, 0};
  return Affine::Translation(origin.x, origin.y) * turn * Affine::Translation(-origin.x, -origin.y);
}

}  // namespace

// Read from right to left: the entry's own rotation and scale about its origin come first, then
// the pose about the pivot, then the move to its place. Origin and pivot are fractions of the
// size, so a pivot of 0.5, 0.5 on a 100 by 40 entry lies at 50, 20. The pose's offset runs y up
// and is negated.
Affine SpriteLayer::Local(const Entry& entry) {
  Affine local = Affine::Translation(entry.place.x, entry.place.y);
  const std::array<float, 4>& m = entry.pose_linear;
  if (entry.pose_offset != Vec2(0) || m != std::array<float, 4>{1, 0, 0, 1}) {
    const Vec2 pivot = entry.pivot * entry.size;
    const Affine linear{m[0], m[2], m[1], m[3], 0, 0};
    local = local * Affine::Translation(entry.pose_offset.x + pivot.x, -entry.pose_offset.y + pivot.y) * linear *
            Affine::Translation(-pivot.x, -pivot.y);
  }
  return local * TurnAbout(entry.origin * entry.size, entry.rotation, entry.scale);
}

// Turns an id into a slot index and throws for one that is out of range or freed. An id whose slot
// has been taken by a newer entry passes; telling those apart takes a Handle.
size_t SpriteLayer::Index(Id id) const {
  if (id < 0 || static_cast<size_t>(id) >= slots_.size() || !slots_[static_cast<size_t>(id)].used) {
    throw std::out_of_range(Format("the sprite layer holds no entry {0}", id));
  }
  return static_cast<size_t>(id);
}

void SpriteLayer::Prefetch(Id id) const {
  if (id >= 0 && static_cast<size_t>(id) < slots_.size()) coral::Prefetch(&slots_[static_cast<size_t>(id)]);
}

bool SpriteLayer::Contains(Id id) const {
  return id >= 0 && static_cast<size_t>(id) < slots_.size() && slots_[static_cast<size_t>(id)].used;
}

const std::vector<SpriteLayer::Id>& SpriteLayer::Children(Id id) const {
  return id == kLayer ? roots_ : slots_.at(Index(id)).children;
}

std::vector<SpriteLayer::Id>& SpriteLayer::ChildList(Id parent) {
  return parent == kLayer ? roots_ : slots_[Index(parent)].children;
}

SpriteLayer::Id SpriteLayer::Add(Id parent, const Entry& entry) {
  // Checked before a slot is taken, so that a bad parent throws with the layer unchanged.
  if (parent != kLayer) Index(parent);
  Id id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<Id>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[static_cast<size_t>(id)];
  // The whole slot is replaced, which drops the former entry's children and cached maps. The
  // generation goes on counting, so that handles to the former entry no longer match.
  slot = Slot{.changed = ++clock_, .generation = slot.generation + 1, .parent = parent, .used = true, .entry = entry};
  ChildList(parent).push_back(id);
  Restructured();
  return id;
}

SpriteLayer::Id SpriteLayer::Add(Id parent) { return Add(parent, Entry()); }

Affine SpriteLayer::ToLayer(Id id) const {
  const Slot& slot = slots_.at(Index(id));
  // The cached map holds if nothing on the way up to the layer changed after it was made. An entry
  // mapped at 7 whose parent changed at 9 is mapped again, though it was not edited itself.
  bool fresh = slot.mapped >= slot.changed;
  for (Id above = slot.parent; fresh && above != kLayer; above = slots_[static_cast<size_t>(above)].parent) {
    fresh = slot.mapped >= slots_[static_cast<size_t>(above)].changed;
  }
  if (fresh) return slot.to_layer;
  // At the top the map is the entry's own, worked out here rather than kept apart as well: the entry is mostly
  // changed again before anything asks for its own map.
  slot.to_layer = slot.parent == kLayer ? Local(slot.entry) : ToLayer(slot.parent) * LocalOf(slot);
  // The entry stays in edited_ even so, and Drawing still brings its picture up to date.
  slot.mapped = clock_;
  return slot.to_layer;
}

// Multiplies each holder's map on from the left while climbing. An id given as its own ancestor
// yields the default map, and an ancestor that is not above the entry yields the map to the layer.
Affine SpriteLayer::ToAncestor(Id id, Id ancestor) const {
  Affine to_ancestor;
  for (Id at = id; at != ancestor && at != kLayer; at = slots_[Index(at)].parent) {
    to_ancestor = LocalOf(slots_[Index(at)]) * to_ancestor;
  }
  return to_ancestor;
}

SpriteLayer::Entry& SpriteLayer::Edit(Id id) { return MarkEdited(id, slots_.at(Index(id))); }

SpriteLayer::Entry* SpriteLayer::Edit(Handle handle) {
  if (handle.id < 0 || static_cast<size_t>(handle.id) >= slots_.size()) return nullptr;
  Slot& slot = slots_[static_cast<size_t>(handle.id)];
  // The generation rises when a slot is filled again, not when it is freed, so `used` covers the
  // time between.
  if (!slot.used || slot.generation != handle.generation) return nullptr;
  return &MarkEdited(handle.id, slot);
}

SpriteLayer::Entry& SpriteLayer::MarkEdited(Id id, Slot& slot) {
  slot.changed = ++clock_;
  // Queued once however often it is edited between two calls of Drawing. The stamp is set here,
  // before the caller writes, so later writes through a kept reference go unnoticed by maps cached
  // in the meantime: call Edit again for those.
  if (!std::exchange(slot.edited, true)) edited_.push_back(id);
  return slot.entry;
}

const Affine& SpriteLayer::LocalOf(const Slot& slot) const {
  if (slot.local_at < slot.changed) {
    slot.local = Local(slot.entry);
    slot.local_at = clock_;
  }
  return slot.local;
}

void SpriteLayer::Unlink(Id id) {
  std::vector<Id>& siblings = ChildList(slots_[Index(id)].parent);
  std::erase(siblings, id);
}

void SpriteLayer::Free(Id id) {
  Slot& slot = slots_[static_cast<size_t>(id)];
  // The children's list is emptied as a whole, so the children need no unlinking one by one. They
  // are freed first, and free_ is used from its end: after removing entry 2 with its child 5, the
  // next Add gets 2.
  for (const Id child : std::exchange(slot.children, {})) Free(child);
  slot.used = false;
  free_.push_back(id);
}

void SpriteLayer::Remove(Id id) {
  Index(id);
  Unlink(id);
  Free(id);
  Restructured();
}

void SpriteLayer::SetParent(Id id, Id parent) {
  Index(id);
  // Starts at the new parent itself, so that an entry put below itself is caught as well as one
  // put below its descendant. It also checks the parent's id before anything is changed.
  for (Id above = parent; above != kLayer; above = slots_[Index(above)].parent) {
    if (above == id) throw std::logic_error(Format("the sprite layer's entry {0} cannot go below itself", id));
  }
  // Has to come before the new parent is stored, since Unlink finds the list to leave through the
  // slot's parent.
  Unlink(id);
  Slot& slot = slots_[static_cast<size_t>(id)];
  slot.parent = parent;
  slot.changed = ++clock_;
  ChildList(parent).push_back(id);
  Restructured();
}

void SpriteLayer::SetSiblingIndex(Id id, int index) {
  std::vector<Id>& siblings = ChildList(slots_[Index(id)].parent);
  siblings.erase(std::ranges::find(siblings, id));
  // The index counts the siblings without the entry: moving a to 1 in a, b, c gives b, a, c, and
  // an index past the end puts it last.
  const auto at = static_cast<ptrdiff_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + at, id);
  Restructured();
}

void SpriteLayer::PlaceAfter(Id id, Id sibling) {
  std::vector<Id>& siblings = ChildList(slots_[Index(id)].parent);
  if (slots_[Index(sibling)].parent != slots_[Index(id)].parent) {
    throw std::logic_error(Format("the sprite layer's entries {0} and {1} are no siblings", id, sibling));
  }
  siblings.erase(std::ranges::find(siblings, id));
  siblings.insert(std::ranges::find(siblings, sibling) + 1, id);
  Restructured();
}

void SpriteLayer::Draw(std::vector<Drawn>& drawn) const {
  drawn.clear();
  auto visit = [this, &drawn](Id id, const Affine& to_layer, float opacity) {
    if (slots_[static_cast<size_t>(id)].entry.draws) drawn.push_back({id, to_layer, opacity});
  };
  VisitChildren(roots_, Affine(), 1, visit);
}

template <class Visit>
void SpriteLayer::VisitChildren(const std::vector<Id>& children, const Affine& to_layer, float opacity,
                                Visit& visit) const {
  // Most siblings share one z, and then their order is their list's.
  const auto by_z = [this](Id a, Id b) {
    return slots_[static_cast<size_t>(a)].entry.z < slots_[static_cast<size_t>(b)].entry.z;
  };
  if (std::ranges::is_sorted(children, by_z)) {
    for (const Id child : children) VisitEntry(child, to_layer, opacity, visit);
    return;
  }
  // A copy is sorted, as the list itself keeps the sibling order. The sort is stable: z values of
  // 2, 0, 0 are drawn second, third, first.
  std::vector<Id> sorted = children;
  std::ranges::stable_sort(sorted, by_z);
  for (const Id child : sorted) VisitEntry(child, to_layer, opacity, visit);
}

template <class Visit>
void SpriteLayer::VisitEntry(Id id, const Affine& parent_to_layer, float opacity, Visit& visit) const {
  const Slot& slot = slots_[static_cast<size_t>(id)];
  const Entry& entry = slot.entry;
  if (!entry.visible) return;
  const Affine to_layer = parent_to_layer * LocalOf(slot);
  const float shown = opacity * entry.opacity;
  const auto z_of = [this](Id child) { return slots_[static_cast<size_t>(child)].entry.z; };
  // Children with a negative z are drawn before the entry and the others after it: with children
  // at -1, 0 and 2, the entry comes second.
  const bool any_below = std::ranges::any_of(slot.children, [&](Id child) { return z_of(child) < 0; });
  if (!any_below) {
    visit(id, to_layer, shown);
    VisitChildren(slot.children, to_layer, shown, visit);
    return;
  }
  std::vector<Id> below;
  std::vector<Id> above;
  for (const Id child : slot.children) (z_of(child) < 0 ? below : above).push_back(child);
  VisitChildren(below, to_layer, shown, visit);
  visit(id, to_layer, shown);
  VisitChildren(above, to_layer, shown, visit);
}

const std::vector<SpriteLayer::Drawn>& SpriteLayer::Drawing() {
  if (OrderStale()) {
    Reorder();
  } else if (!edited_.empty()) {
    // The pictures remapped now are stamped later than anything their drawer saw.
    ++clock_;
    for (const Id id : edited_) {
      if (!Contains(id)) continue;
      const Slot& slot = slots_[static_cast<size_t>(id)];
      // A hidden entry, or one below it, was not reached by the last walk and has no place in the
      // list. Showing it again makes the order stale, and the new walk maps it.
      if (!slot.in_order) continue;
      // An edited entry above it maps it again with all that lies below that.
      bool above = false;
      for (Id up = slot.parent; !above && up != kLayer; up = slots_[static_cast<size_t>(up)].parent) {
        above = slots_[static_cast<size_t>(up)].edited;
      }
      if (above) continue;
      // What holds it is as it was when last mapped.
      if (slot.parent == kLayer) {
        Remap(id, Affine(), 1);
      } else {
        const Slot& parent = slots_[static_cast<size_t>(slot.parent)];
        Remap(id, parent.to_layer, parent.shown);
      }
    }
  }
  // The marks are cleared after the remapping, because the climb above reads them to skip entries
  // that an edited holder already covers.
  for (const Id id : edited_) {
    if (Contains(id)) slots_[static_cast<size_t>(id)].edited = false;
  }
  edited_.clear();
  return drawing_;
}

bool SpriteLayer::OrderStale() {
  if (order_stale_) return true;
  // Edit hands out a reference and cannot see what is written, so the values are compared with
  // those of the last walk. A z that went from 0 to 1 and back costs no new walk.
  return std::ranges::any_of(edited_, [this](Id id) {
    if (!Contains(id)) return false;
    const Slot& slot = slots_[static_cast<size_t>(id)];
    const Entry& entry = slot.entry;
    return entry.z != slot.ordered_z || entry.visible != slot.ordered_visible || entry.draws != slot.ordered_draws;
  });
}

void SpriteLayer::Reorder() {
  for (Slot& slot : slots_) {
    if (!slot.used) continue;
    slot.ordered_z = slot.entry.z;
    slot.ordered_visible = slot.entry.visible;
    slot.ordered_draws = slot.entry.draws;
    slot.in_order = false;
    slot.drawn_at = -1;
  }
  drawing_.clear();
  const uint64_t now = ++clock_;
  auto visit = [this, now](Id id, const Affine& to_layer, float opacity) {
    Slot& slot = slots_[static_cast<size_t>(id)];
    slot.in_order = true;
    // Kept in the slot as well as in the list, so that ToLayer finds it fresh and a later Remap of
    // a child can start from it.
    slot.to_layer = to_layer;
    slot.mapped = now;
    slot.shown = opacity;
    if (!slot.entry.draws) return;
    slot.drawn_at = static_cast<int32_t>(drawing_.size());
    drawing_.push_back({id, to_layer, opacity, now});
  };
  VisitChildren(roots_, Affine(), 1, visit);
  order_stale_ = false;
  order_changed_ = now;
}

void SpriteLayer::Remap(Id id, const Affine& parent_to_layer, float opacity) {
  Slot& slot = slots_[static_cast<size_t>(id)];
  if (!slot.entry.visible) return;
  slot.to_layer = parent_to_layer * LocalOf(slot);
  slot.mapped = clock_;
  slot.shown = opacity * slot.entry.opacity;
  // Overwrites the picture where it stands, which is right only while the order holds. For the
  // same reason the children can be taken in list order, whatever their z.
  if (slot.drawn_at >= 0) drawing_[static_cast<size_t>(slot.drawn_at)] = {id, slot.to_layer, slot.shown, clock_};
  for (const Id child : slot.children) Remap(child, slot.to_layer, slot.shown);
}

}  // namespace coral
