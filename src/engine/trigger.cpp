#include "engine/trigger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "base/log.h"
#include "base/prefetch.h"
#include "engine/engine_state.h"
#include "engine/frame.h"
#include "engine/qt/pose.h"

namespace coral {
namespace {

// Below this many square world units a box has collapsed, as a node of scale 0 does, and touches nothing.
constexpr float kLeastArea = 1e-8f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A trigger's box in the world: a parallelogram, by its four corners, the normals of its two edges and its own shadow
// on each normal, all worked out once for a box rather than again for every box that it is tried against, and the
// rectangle around it for the sweep.
struct Shape {
  Vec2 low{};
  Vec2 high{};
  // From the first corner along the edges u and v: the first, u, v and both.
  std::array<Vec2, 4> corners{};
  // The normals of u and v, turned a quarter anticlockwise.
  std::array<Vec2, 2> axes{};
  float own_low[2]{};
  float own_high[2]{};
  // The trigger's serial, node and kind, copied so that the sweep reads them beside the box instead of from every
  // trigger in turn, which in a crowded sea lie far apart in memory.
  uint64_t serial = 0;
  Trigger* trigger = nullptr;
  const Node* node = nullptr;
  bool sensor = false;
  // Whether a component of the node would hear an enter, and a stay, when the box was found, and whether the node
  // hears only some triggers' contacts.
  bool hears_enter = false;
  bool hears_stay = false;
  bool hears_only = false;
  // Where the trigger was in the step's list, where the delivery looks for it first.
  uint32_t listed = 0;

  Vec2 U() const { return {axes[0].y, -axes[0].x}; }
  Vec2 V() const { return {axes[1].y, -axes[1].x}; }

  bool Covers(Vec2 point) const {
    const Vec2 u = U();
    const Vec2 v = V();
    const float area = Cross(u, v);
    const Vec2 from = point - corners[0];
    const float along_u = Cross(from, v) / area;
    const float along_v = Cross(u, from) / area;
    return along_u >= 0 && along_u <= 1 && along_v >= 0 && along_v <= 1;
  }

  // The lowest and highest of the corners' shadows on an axis: the first corner's, and what each edge adds to it
  // where it goes back or forward along the axis.
  std::pair<float, float> Shadow(Vec2 axis) const {
    const float first = glm::dot(corners[0], axis);
    const float along_u = glm::dot(U(), axis);
    const float along_v = glm::dot(V(), axis);
    return {first + std::min(along_u, 0.0f) + std::min(along_v, 0.0f),
            first + std::max(along_u, 0.0f) + std::max(along_v, 0.0f)};
  }
};

// A trigger without a box of its own takes its node's rectangle, moved by its centre.
Rect NodeBox(const Node& node, Vec2 centre) {
  Rect box = node.LocalRect();
  box.x += centre.x;
  box.y += centre.y;
  return box;
}

// The node's box in the world; nothing for a box that has collapsed.
std::optional<Shape> ShapeOf(const Node& node, Rect box, StageMaps& maps) {
  Vec2 corners[] = {{box.x, box.y}, {box.x + box.width, box.y}, {box.x, box.y + box.height}};
  node.LocalToWorld(corners, maps);
  const Vec2 origin = corners[0];
  const Vec2 u = corners[1] - origin;
  const Vec2 v = corners[2] - origin;
  const float area = Cross(u, v);
  if (!std::isfinite(area) || std::abs(area) <= kLeastArea) return {};
  Shape shape{.corners = {origin, origin + u, origin + v, origin + u + v}, .axes = {Vec2{-u.y, u.x}, Vec2{-v.y, v.x}}};
  shape.low = shape.high = shape.corners[0];
  for (int corner = 1; corner < 4; ++corner) {
    shape.low = glm::min(shape.low, shape.corners[corner]);
    shape.high = glm::max(shape.high, shape.corners[corner]);
  }
  for (int edge = 0; edge < 2; ++edge) {
    std::tie(shape.own_low[edge], shape.own_high[edge]) = shape.Shadow(shape.axes[edge]);
  }
  return shape;
}

// Separating axes: two parallelograms are apart when the shadows of their corners on the normal of some edge are.
// Touching edges do not count.
bool Overlap(const Shape& a, const Shape& b) {
  for (int edge = 0; edge < 2; ++edge) {
    const auto [b_low, b_high] = b.Shadow(a.axes[edge]);
    if (a.own_high[edge] <= b_low || b_high <= a.own_low[edge]) return false;
  }
  for (int edge = 0; edge < 2; ++edge) {
    const auto [a_low, a_high] = a.Shadow(b.axes[edge]);
    if (a_high <= b.own_low[edge] || b.own_high[edge] <= a_low) return false;
  }
  return true;
}

}  // namespace

// The triggers that are enabled on active nodes, their fixed step and their lookups.
class Physics {
 public:
  // A node that is to go at the end of the frame, or lies in one that is, takes part in nothing more. The parents
  // are walked by pointer: a weak handle for each step would cost more than the walk.
  static bool Doomed(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent_) {
      if (at->doomed_) return true;
    }
    return false;
  }

  static bool Takes(const Trigger& trigger) {
    return trigger.Enabled() && trigger.GetNode().ActiveInHierarchy() && !Doomed(trigger.GetNode());
  }

  static void Add(Trigger& trigger) {
    if (trigger.listed_at_ >= 0) return;
    auto& listed = List();
    trigger.listed_at_ = static_cast<int32_t>(listed.size());
    listed.push_back({.trigger = &trigger, .node = &trigger.GetNode(), .serial = trigger.serial_});
    Copy(trigger);
  }

  // No hook runs while the list is walked, so a trigger can leave at once; the last one takes its place, as the
  // list's order matters to nothing.
  static void Remove(Trigger& trigger) {
    if (trigger.listed_at_ < 0) return;
    auto& listed = List();
    Listed& place = listed[static_cast<size_t>(std::exchange(trigger.listed_at_, -1))];
    if (&place != &listed.back()) {
      place = listed.back();
      place.trigger->listed_at_ = static_cast<int32_t>(&place - listed.data());
    }
    listed.pop_back();
  }

  // What the step reads of the trigger's own fields, once they have changed.
  static void Copy(const Trigger& trigger) {
    if (trigger.listed_at_ < 0) return;
    Listed& listed = List()[static_cast<size_t>(trigger.listed_at_)];
    listed.own_box = trigger.box_.has_value();
    listed.box = trigger.box_.value_or(Rect{});
    listed.centre = trigger.centre_;
    listed.sensor = trigger.sensor_;
    listed.hears_only = trigger.hears_only_;
  }

  // One destroyed while contacts are delivered is written down, so that no contact found before reaches it.
  static void Destroyed(Trigger& trigger) {
    Remove(trigger);
    if (Lists().delivering > 0) Gone().push_back(&trigger);
  }

  static uint64_t NewSerial() { return ++Lists().last_serial; }

  static void Step() {
    Found found = TakeFound();
    FindContacts(found);
    const Delivery delivery;
    const uint64_t& attached_now = EngineState::Get().components_attached;
    const uint64_t attached = attached_now;
    for (const uint32_t at : found.order) {
      const Pair& pair = found.pairs[at];
      // Most contacts in a crowded sea are stays that nothing hears. Until a hook attaches a component, no node
      // gains a listener, so those found unheard are let go without looking at their triggers again.
      if (!pair.heard && attached_now == attached) continue;
      const Shape& sensor = found.shapes[pair.sensor];
      const Shape& other = found.shapes[pair.other];
      Deliver({sensor.trigger, other.trigger, sensor.serial, other.serial, pair.enter, sensor.listed, other.listed});
    }
    GiveBack(std::move(found));
  }

  static Ref<Trigger> Pick(Vec2 world_point, Layer layer) {
    Trigger* nearest = nullptr;
    float nearest_z = 0;
    StageMaps maps;
    for (const Listed& listed : List()) {
      Trigger* trigger = listed.trigger;
      const Node& node = *listed.node;
      if (node.GetLayer() != layer || !Takes(*trigger)) continue;
      const auto shape = ShapeOf(node, trigger->Box(), maps);
      if (!shape || !shape->Covers(world_point)) continue;
      const float z = node.Position().z;
      if (nearest == nullptr || z < nearest_z || (z == nearest_z && trigger->serial_ < nearest->serial_)) {
        nearest = trigger;
        nearest_z = z;
      }
    }
    return nearest;
  }

 private:
  // A sensor's box and another box that touch, by their places in the step's shapes, and whether the pair is new
  // since the last step and whether either side would hear it when it was found.
  struct Pair {
    uint32_t sensor;
    uint32_t other;
    bool enter;
    bool heard;
  };

  // One sensor touching one other trigger in this step, as both were when it was found. The triggers are held by
  // pointer: one destroyed before its contact is delivered is in Gone(), and the contact is dropped.
  struct Contact {
    Trigger* sensor;
    Trigger* other;
    uint64_t sensor_serial;
    uint64_t other_serial;
    bool enter;
    // Where each was in the list when the contact was found.
    uint32_t sensor_listed;
    uint32_t other_listed;
  };

  // What a step found: the boxes, the pairs that touch in the order in which the sweep met them, and their places
  // there in the order of the contacts. A pair's place is a quarter of the pair, and the pairs outnumber the boxes:
  // ordered by their places, they are written once in each step rather than twice.
  struct Found {
    std::vector<Shape> shapes;
    std::vector<Pair> pairs;
    std::vector<uint32_t> order;
  };

  // What a step reads of a trigger, in one list for all of them: in a crowded sea the triggers lie far apart in
  // memory, and each spans several lines. A trigger is listed from its OnEnable to its OnDisable, which is while it
  // is enabled on an active node, and what it holds of the trigger's fields is copied again whenever they change.
  struct Listed {
    Trigger* trigger;
    const Node* node;
    uint64_t serial;
    // Whether a component of the node hears an enter and a stay, as worked out when the node's components were as
    // `heard_stamp` says. A component that stops wanting contacts never wants them again, so what is written here
    // can only be more than the node hears, which the delivery finds out and writes down.
    uint64_t heard_stamp = 0;
    // The trigger's own box, if it has one; its node's rectangle moved by `centre` otherwise.
    Rect box{};
    Vec2 centre{};
    bool own_box = false;
    bool sensor = false;
    bool hears_enter = false;
    bool hears_stay = false;
    // Whether the node hears only the contacts of the triggers that the trigger names.
    bool hears_only = false;
  };

  static std::vector<Listed>& List() { return Lists().triggers; }

  // The trigger's entry, while it is listed.
  static Listed* ListedOf(const Trigger& trigger) {
    return trigger.listed_at_ < 0 ? nullptr : &List()[static_cast<size_t>(trigger.listed_at_)];
  }

  // What touched in the last step, by the serials of the sensor and the other trigger, in the order of the contacts:
  // each sensor's serial with how many others it touched, once for all of them, and the others' serials. A trigger
  // that is hidden and shown again, or disabled and enabled, takes a new serial, so no pair that it was in is found
  // again and it meets everything anew.
  struct Touched {
    std::vector<std::pair<uint64_t, uint32_t>> sensors;
    std::vector<uint64_t> others;
  };

  static Touched& LastTouched() { return Lists().touched; }

  // What the last steps found and delivered, emptied, for the next to fill, so that a step writes into memory that
  // the last one used instead of into new blocks. A hook may run another step inside this one, which takes its own.
  static std::vector<Found>& SpareFinds() { return Lists().finds; }

  static Found TakeFound() {
    auto& spare = SpareFinds();
    if (spare.empty()) return {};
    Found found = std::move(spare.back());
    spare.pop_back();
    return found;
  }

  static void GiveBack(Found found) {
    constexpr size_t kMostSpare = 4;
    auto& spare = SpareFinds();
    if (spare.size() >= kMostSpare) return;
    found.shapes.clear();
    found.pairs.clear();
    found.order.clear();
    spare.push_back(std::move(found));
  }

  // The triggers that were destroyed while this step's contacts were delivered: few, and mostly none.
  static std::vector<Trigger*>& Gone() { return Lists().gone; }

  // A step's contacts are checked against the triggers destroyed since it found them; a step that a hook runs
  // inside another finds its own, and what goes while it runs is gone for the outer one too.
  static bool Alive(const Trigger* trigger) {
    const auto since = Gone().begin() + static_cast<std::ptrdiff_t>(Lists().gone_from);
    return std::find(since, Gone().end(), trigger) == Gone().end();
  }

  class Delivery {
   public:
    Delivery() : outer_from_(Lists().gone_from) {
      Lists().gone_from = Gone().size();
      ++Lists().delivering;
    }
    ~Delivery() {
      Lists().gone_from = outer_from_;
      if (--Lists().delivering == 0) Gone().clear();
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

   private:
    size_t outer_from_;
  };

  // Sweeps the boxes from left to right, keeping those that still reach the sweep line, and gives the pairs in the
  // order of the sensors' serials and then the others'.
  static void FindContacts(Found& found) {
    Sweep& sweep = Lists().sweep;
    std::vector<Sweep::Start>& starts = sweep.starts;
    std::vector<uint32_t>& reaching_sensors = sweep.reaching_sensors;
    std::vector<uint32_t>& reaching_others = sweep.reaching_others;
    std::vector<uint32_t>& sensors = sweep.sensors;
    std::vector<uint32_t>& rank_of = sweep.rank_of;
    std::vector<uint32_t>& firsts = sweep.firsts;
    std::vector<uint32_t>& next = sweep.next;
    std::vector<Shape>& shapes = found.shapes;
    std::vector<Pair>& pairs = found.pairs;
    starts.clear();
    reaching_sensors.clear();
    reaching_others.clear();
    sensors.clear();
    // Each trigger's node, then its parent and pose, then the entry of the layer that draws it, each found through
    // the one before: asked for a level at a time for all the triggers, they come side by side.
    for (const Listed& listed : List()) Prefetch(listed.node);
    for (const Listed& listed : List()) {
      Prefetch(listed.node->parent_);
      Prefetch(listed.node->pose_.get());
    }
    for (const Listed& listed : List()) listed.node->pose_->PrefetchEntry();
    StageMaps maps;
    for (Listed& listed : List()) {
      // Listed, the trigger is enabled on an active node.
      if (Doomed(*listed.node)) continue;
      if (auto shape =
              ShapeOf(*listed.node, listed.own_box ? listed.box : NodeBox(*listed.node, listed.centre), maps)) {
        shape->serial = listed.serial;
        shape->trigger = listed.trigger;
        shape->node = listed.node;
        shape->listed = static_cast<uint32_t>(&listed - List().data());
        shape->sensor = listed.sensor;
        shape->hears_enter = Hears(listed, true);
        shape->hears_stay = Hears(listed, false);
        shape->hears_only = listed.hears_only;
        const auto index = static_cast<uint32_t>(shapes.size());
        starts.push_back({shape->low.x, index});
        if (shape->sensor) sensors.push_back(index);
        shapes.push_back(*shape);
      }
    }
    std::ranges::sort(starts, [&](const Sweep::Start& a, const Sweep::Start& b) {
      return a.low_x < b.low_x || (a.low_x == b.low_x && shapes[a.shape].serial < shapes[b.shape].serial);
    });

    // Only a sensor and a trigger that is none make a pair, so each box is tried against the boxes of the other kind
    // that still reach the sweep line. A box that no longer reaches it never will again, as the line only moves on,
    // so each list is cut down when it is walked.
    for (const Sweep::Start& start : starts) {
      const Shape& shape = shapes[start.shape];
      auto& other_kind = shape.sensor ? reaching_others : reaching_sensors;
      std::erase_if(other_kind, [&](uint32_t earlier) { return shapes[earlier].high.x <= start.low_x; });
      for (const uint32_t earlier : other_kind) {
        const Shape& before = shapes[earlier];
        if (before.high.y <= shape.low.y || shape.high.y <= before.low.y) continue;
        // Boxes of one node never meet each other.
        if (before.node == shape.node || !Overlap(before, shape)) continue;
        pairs.push_back(before.sensor ? Pair{earlier, start.shape, false, false}
                                      : Pair{start.shape, earlier, false, false});
      }
      (shape.sensor ? reaching_sensors : reaching_others).push_back(start.shape);
    }

    // In the order of the sensors' serials, then the others': the pairs' places are dealt out to their sensors, taken
    // in the order of their serials, and each sensor's few are sorted by the other's serial, which costs far less than
    // a sort of all of them.
    std::ranges::sort(sensors, {}, [&](uint32_t shape) { return shapes[shape].serial; });
    rank_of.resize(shapes.size());
    for (uint32_t rank = 0; rank < sensors.size(); ++rank) rank_of[sensors[rank]] = rank;
    firsts.assign(sensors.size() + 1, 0);
    for (const Pair& pair : pairs) ++firsts[rank_of[pair.sensor] + 1];
    for (size_t rank = 1; rank < firsts.size(); ++rank) firsts[rank] += firsts[rank - 1];
    next.assign(firsts.begin(), firsts.end() - 1);
    std::vector<uint32_t>& order = found.order;
    order.resize(pairs.size());
    for (uint32_t at = 0; at < pairs.size(); ++at) order[next[rank_of[pairs[at].sensor]]++] = at;
    const auto other_serial = [&](uint32_t at) { return shapes[pairs[at].other].serial; };
    for (size_t rank = 0; rank + 1 < firsts.size(); ++rank) {
      std::ranges::sort(order.begin() + firsts[rank], order.begin() + firsts[rank + 1], {}, other_serial);
    }

    // The pairs come in the order of the last step's, so one walk down both tells an enter from a stay. What touches
    // now is all that is remembered; a pair that came apart enters again when it meets.
    Touched& touched = LastTouched();
    // The last step's sensor at hand, where its others start, and the first of them not yet passed.
    size_t last_sensor = 0;
    size_t first_other = 0;
    size_t last_other = 0;
    for (const uint32_t at : order) {
      Pair& pair = pairs[at];
      const Shape& sensor = shapes[pair.sensor];
      const Shape& other = shapes[pair.other];
      while (last_sensor < touched.sensors.size() && touched.sensors[last_sensor].first < sensor.serial) {
        last_other = first_other += touched.sensors[last_sensor++].second;
      }
      bool touched_before = false;
      if (last_sensor < touched.sensors.size() && touched.sensors[last_sensor].first == sensor.serial) {
        const size_t end = first_other + touched.sensors[last_sensor].second;
        while (last_other < end && touched.others[last_other] < other.serial) ++last_other;
        touched_before = last_other < end && touched.others[last_other] == other.serial;
      }
      pair.enter = !touched_before;
      const bool sensor_hears = pair.enter ? sensor.hears_enter : sensor.hears_stay;
      const bool other_hears = pair.enter ? other.hears_enter : other.hears_stay;
      pair.heard = (sensor_hears && Told(sensor.hears_only, *sensor.trigger, *other.trigger)) ||
                   (other_hears && Told(other.hears_only, *other.trigger, *sensor.trigger));
    }
    touched.sensors.clear();
    touched.others.clear();
    for (const uint32_t at : order) {
      const uint64_t sensor = shapes[pairs[at].sensor].serial;
      if (touched.sensors.empty() || touched.sensors.back().first != sensor) touched.sensors.emplace_back(sensor, 0);
      ++touched.sensors.back().second;
      touched.others.push_back(other_serial(at));
    }
  }

  // The trigger's entry while it is listed with that serial, looked for first where it was when its contact was found,
  // so that the trigger itself, which lies apart from the list, is not read: only the trigger holds an entry that names
  // it, and a trigger shown again takes a new serial. One destroyed in this step is not read at all.
  static Listed* ListedAs(Trigger* trigger, uint64_t serial, uint32_t was_at) {
    auto& list = List();
    if (was_at < list.size() && list[was_at].trigger == trigger && list[was_at].serial == serial) return &list[was_at];
    if (!Alive(trigger)) return nullptr;
    Listed* listed = ListedOf(*trigger);
    return listed != nullptr && listed->serial == serial ? listed : nullptr;
  }

  // Most nodes have nothing that hears a contact; a component that never did stops being asked.
  static bool Wants(const Component& component, bool enter) {
    return !component.retired_ && (enter ? component.wants_trigger_enter_ : component.wants_trigger_stay_);
  }

  static bool Heard(const Node& node, bool enter) {
    return std::ranges::any_of(node.components_, [enter](const auto& component) { return Wants(*component, enter); });
  }

  // What the node's components heard when they were last looked at, unless one was attached since: the step reads
  // it for every trigger, and the components of each lie apart in memory.
  static bool Hears(Listed& listed, bool enter) {
    if (listed.heard_stamp != listed.node->components_stamp_) {
      listed.hears_enter = Heard(*listed.node, true);
      listed.hears_stay = Heard(*listed.node, false);
      listed.heard_stamp = listed.node->components_stamp_;
    }
    return enter ? listed.hears_enter : listed.hears_stay;
  }

  // What a node hears now, written down for the next step. What it was last found not to hear it does not hear.
  // Whether a trigger's node is told of a contact with the other, by the copy of whether it hears only some, so that
  // the trigger itself is read only for those that do.
  static bool Told(bool hears_only, const Trigger& trigger, const Trigger& other) {
    return !hears_only || trigger.Hears(other);
  }

  static bool HeardNow(Listed& listed, bool enter) {
    if (!Hears(listed, enter)) return false;
    const bool heard = Heard(*listed.node, enter);
    (enter ? listed.hears_enter : listed.hears_stay) = heard;
    return heard;
  }

  static void Deliver(const Contact& contact) {
    // A contact whose trigger has been destroyed, hidden, disabled or shown again since it was found is dropped, as
    // one that nothing hears is.
    Listed* sensor = ListedAs(contact.sensor, contact.sensor_serial, contact.sensor_listed);
    Listed* other = ListedAs(contact.other, contact.other_serial, contact.other_listed);
    if (sensor == nullptr || other == nullptr) return;
    const bool sensor_told = Told(sensor->hears_only, *contact.sensor, *contact.other);
    const bool other_told = Told(other->hears_only, *contact.other, *contact.sensor);
    const bool sensor_hears = sensor_told && HeardNow(*sensor, contact.enter);
    if (!(other_told && HeardNow(*other, contact.enter)) && !sensor_hears) return;
    // Listed, both are enabled on active nodes; an earlier contact's hook may have doomed one.
    if (Doomed(*sensor->node) || Doomed(*other->node)) return;
    // The hooks may move the entries, but not a trigger to another node.
    const Node& other_node = *other->node;
    if (sensor_told) Tell(*sensor->node, *contact.other, contact.enter);
    // The contact has happened: the other node hears of it as long as both triggers are there.
    if (other_told && Alive(contact.sensor) && Alive(contact.other)) Tell(other_node, *contact.sensor, contact.enter);
  }

  // Only the components that want the contact when it is told are held, mostly one: a component that stops wanting
  // one never wants it again, so none that a hook on the way could make want it is left out.
  static void Tell(const Node& listener, Trigger& other, bool enter) {
    Ref<Component> first;
    std::vector<Ref<Component>> more;
    for (const auto& component : listener.components_) {
      if (!Wants(*component, enter)) continue;
      if (first) {
        more.emplace_back(component.get());
      } else {
        first = component.get();
      }
    }
    if (!first) return;
    if (!Call(first, other, enter)) return;
    for (const Ref<Component>& component : more) {
      if (!Call(component, other, enter)) return;
    }
  }

  // False once the other trigger has gone, which ends the telling.
  static bool Call(const Ref<Component>& component, Trigger& other, bool enter) {
    if (!Alive(&other)) return false;
    if (!component || !Wants(*component, enter) || !component->Enabled() || !component->GetNode().ActiveInHierarchy())
      return true;
    // One capture, which the function wrapper holds without an allocation of its own.
    struct Hook {
      Component& component;
      Trigger& other;
      bool enter;
    } hook{*component, other, enter};
    frame::Guarded(enter ? "a trigger's enter" : "a trigger's stay", [&hook] {
      if (hook.enter) {
        hook.component.OnTriggerEnter(hook.other);
      } else {
        hook.component.OnTriggerStay(hook.other);
      }
    });
    return true;
  }

  // What the sweep works in, kept from step to step as the finds are. No hook runs inside the sweep, so a step that a
  // hook runs inside another cannot find it in use.
  struct Sweep {
    struct Start {
      float low_x;
      uint32_t shape;
    };
    std::vector<Start> starts;
    std::vector<uint32_t> reaching_sensors;
    std::vector<uint32_t> reaching_others;
    std::vector<uint32_t> sensors;
    // For each shape that is a sensor, its rank among the sensors; for each rank, where its pairs start.
    std::vector<uint32_t> rank_of;
    std::vector<uint32_t> firsts;
    std::vector<uint32_t> next;
  };

 public:
  struct Kept final : EngineState::Part {
    static constexpr EngineState::Slot kSlot = EngineState::Slot::Triggers;
    std::vector<Listed> triggers;
    Touched touched;
    std::vector<Found> finds;
    std::vector<Trigger*> gone;
    Sweep sweep;
    uint64_t last_serial = 0;
    // How many steps are delivering their contacts: a hook may run another.
    int delivering = 0;
    size_t gone_from = 0;
  };

 private:
  static Kept& Lists() { return EngineState::Get().Of<Kept>(); }
};

Trigger::~Trigger() { Physics::Destroyed(*this); }

Rect Trigger::Box() const { return box_ ? *box_ : NodeBox(GetNode(), centre_); }

void Trigger::SetBox(Rect box) {
  box_ = box;
  Physics::Copy(*this);
}

void Trigger::SetSensor(bool sensor) {
  sensor_ = sensor;
  Physics::Copy(*this);
}

void Trigger::HearOnly(std::span<const Ref<Trigger>> others) {
  hears_only_ = true;
  heard_.clear();
  for (const Ref<Trigger>& other : others) {
    if (other) heard_.push_back(other);
  }
  Physics::Copy(*this);
}

void Trigger::HearAll() {
  hears_only_ = false;
  heard_.clear();
  Physics::Copy(*this);
}

bool Trigger::Hears(const Trigger& other) const {
  return !hears_only_ || std::ranges::any_of(heard_, [&](const Ref<Trigger>& heard) { return heard.Get() == &other; });
}

Ref<Trigger> Trigger::Pick(Vec2 world_point, Layer layer) { return Physics::Pick(world_point, layer); }

void Trigger::Configure(const Value& fields) {
  sensor_ = fields["sensor"].AsBool();
  if (!fields["centre"].IsNull()) centre_ = fields["centre"].As<Vec2>();
  // An unset `size` property reads as 0 by 0, which means the node's rectangle.
  const Vec2 size = fields["size"].IsNull() ? Vec2(0) : fields["size"].As<Vec2>();
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0 || size.y < 0) {
    log::Error("{0}: a trigger of size {1} by {2} takes the node's rectangle", GetNode().Path(), size.x, size.y);
  } else if (size != Vec2(0)) {
    box_ = Rect{centre_.x - size.x / 2, centre_.y - size.y / 2, size.x, size.y};
  }
  Physics::Copy(*this);
}

void Trigger::OnEnable() {
  serial_ = Physics::NewSerial();
  Physics::Add(*this);
}

void Trigger::OnDisable() {
  Physics::Remove(*this);
  serial_ = 0;
}

namespace frame {

void StepPhysics() { Physics::Step(); }
std::unique_ptr<EngineState::Part> MakeTriggers() { return std::make_unique<Physics::Kept>(); }

}  // namespace frame
}  // namespace coral
