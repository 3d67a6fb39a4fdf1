// The places, depths and opacities of many pictures in plain arrays, for one item to draw them all: the fish's,
// bullets' and nets' parts, which as one item each cost the scene graph far more than their pictures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace coral {

// A transform of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  static Affine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  // The identity for one that cannot be turned back, a scale of 0.
  Affine Inverted(bool* invertible = nullptr) const;
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const;
  Vec2 Map(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  friend bool operator==(const Affine&, const Affine&) = default;
};

// What a node's pose does about its pivot, a turn in three dimensions seen by an orthographic camera and a scale,
// in coordinates that run y down: x' = m[0] x + m[1] y, y' = m[2] x + m[3] y.
std::array<float, 4> PoseLinear(Quat rotation, Vec3 scale);

class SpriteLayer {
 public:
  using Id = int32_t;
  // The layer itself, as the parent of the instances' roots.
  static constexpr Id kLayer = -1;

  // What an item holds for its place and looks, in its parent's coordinates, y down. What clips and boxes read and
  // write every frame comes first, so that with the slot's own marks it lies in one cache line.
  struct Entry {
    // The item's place; its rotation, in degrees clockwise on the screen, and its scale, a factor.
    Vec2 place{0};
    float rotation = 0;
    float scale = 1;
    float opacity = 1;
    // Its size, and the point its own rotation and scale turn about, in fractions of the size.
    Vec2 size{0};
    Vec2 origin{0.5f};
    // Sorts among the siblings as an item's z does: smaller is drawn first.
    float z = 0;
    bool visible = true;
    // Whether the layer's item draws a picture for it.
    bool draws = false;
    // The node's pose, as its pose transform applies it before the rotation and scale: an offset in canvas units,
    // y up, and the linear part, about the pivot, in fractions of the size from the top left.
    Vec2 pose_offset{0};
    std::array<float, 4> pose_linear{1, 0, 0, 1};
    Vec2 pivot{0.5f};
  };

  // An entry as it is now: unlike its id, which a later Add may give out again once the entry goes, the handle then
  // names nothing.
  struct Handle {
    Id id = kLayer;
    uint32_t generation = 0;
  };

  // One picture to draw, in the order of drawing.
  struct Drawn {
    Id id;
    // From the entry's coordinates to the layer's.
    Affine to_layer;
    // With its parents'.
    float opacity;
    // The layer's clock when the map or the opacity last changed, or the entry was edited.
    uint64_t changed = 0;
  };

  // Appended as the parent's last child.
  Id Add(Id parent, const Entry& entry);
  Id Add(Id parent);
  // With everything below it. Its id, and theirs, may come back from a later Add.
  void Remove(Id id);
  // Appended as the new parent's last child.
  void SetParent(Id id, Id parent);
  // An index out of range means the nearer end.
  void SetSiblingIndex(Id id, int index);
  // Right after a sibling.
  void PlaceAfter(Id id, Id sibling);

  bool Contains(Id id) const;
  Id Parent(Id id) const { return slots_.at(Index(id)).parent; }
  const std::vector<Id>& Children(Id id) const;
  const Entry& Get(Id id) const { return slots_.at(Index(id)).entry; }
  // For changing it: what depends on it is worked out again when next asked.
  Entry& Edit(Id id);
  Handle HandleOf(Id id) const { return {id, slots_.at(Index(id)).generation}; }
  // Edit for the entry that the handle was taken for, while it is there; null once it has gone.
  Entry* Edit(Handle handle);
  // Asks for the entry's slot ahead of a walk that reads it (base/prefetch.h); nothing for an id it does not hold.
  void Prefetch(Id id) const;
  size_t Count() const { return slots_.size() - free_.size(); }

  // From the entry's coordinates to the layer's, through its parents.
  Affine ToLayer(Id id) const;
  // To those of an entry above it, or of the layer for kLayer; to the layer's for one that is not above it.
  Affine ToAncestor(Id id, Id ancestor) const;
  // From the entry's coordinates to its parent's.
  static Affine Local(const Entry& entry);

  // The pictures shown, in the order in which Qt would draw items in the same places: siblings by z and, at equal z,
  // in their order; the children below their parent's z first, then the parent, then the others. What is hidden, or
  // below something hidden, is left out.
  void Draw(std::vector<Drawn>& drawn) const;
  // The same list, kept from one call to the next: the order is worked out again only once an entry is added, goes,
  // moves among the entries or changes its depth, activity or whether it draws, and otherwise only the maps and
  // opacities of what was edited and what lies below it. Whoever draws it remembers Now() after each call, and draws
  // anew the pictures whose `changed` is later, or all of them once OrderChanged() is.
  const std::vector<Drawn>& Drawing();
  uint64_t OrderChanged() const { return order_changed_; }
  uint64_t Now() const { return clock_; }

 private:
  // An edit reads and writes the slot's first line alone: its marks and the entry's first fields. A frame after a
  // drawn one finds the entries out of the caches, so each line more is a miss more for every entry a clip moves.
  // The map to the layer follows the entry's pose in the second line, so that working it out for an entry at the top,
  // as the contact step does for every fish and bullet, reads and writes those two lines alone.
  struct alignas(64) Slot {
    // When the entry was last changed, and, further on, when its map to the layer was worked out.
    mutable uint64_t changed = 0;
    // How many entries have had the slot, this one too.
    uint32_t generation = 0;
    Id parent = kLayer;
    bool used = false;
    // Listed among the entries edited since the drawing was last brought up to date.
    bool edited = false;
    Entry entry;
    mutable uint64_t mapped = 0;
    mutable Affine to_layer;
    std::vector<Id> children;
    // Its own map, kept while the entry stays as it is.
    mutable uint64_t local_at = 0;
    mutable Affine local;
    // What the drawing's order was worked out from, and where the entry stands in it: its opacity with its parents',
    // its place in the list or -1, and whether it was reached at all, as nothing below a hidden entry is.
    float ordered_z = 0;
    bool ordered_visible = true;
    bool ordered_draws = false;
    bool in_order = false;
    float shown = 1;
    int32_t drawn_at = -1;
  };

  size_t Index(Id id) const;
  Entry& MarkEdited(Id id, Slot& slot);
  std::vector<Id>& ChildList(Id parent);
  void Unlink(Id id);
  void Free(Id id);
  void Restructured() { order_stale_ = true; }
  const Affine& LocalOf(const Slot& slot) const;
  // Calls visit(id, to_layer, opacity) for each entry shown, in the order of drawing.
  template <class Visit>
  void VisitChildren(const std::vector<Id>& children, const Affine& to_layer, float opacity, Visit& visit) const;
  template <class Visit>
  void VisitEntry(Id id, const Affine& parent_to_layer, float opacity, Visit& visit) const;
  bool OrderStale();
  void Reorder();
  void Remap(Id id, const Affine& parent_to_layer, float opacity);

  std::vector<Slot> slots_;
  std::vector<Id> free_;
  std::vector<Id> roots_;
  uint64_t clock_ = 1;
  std::vector<Id> edited_;
  std::vector<Drawn> drawing_;
  bool order_stale_ = true;
  uint64_t order_changed_ = 0;
};

}  // namespace coral
