// A box in the x-y plane. In each fixed step every sensor is tested against every trigger that is no sensor.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/component.h"

namespace coral {

class Trigger final : public Component {
 public:
  ~Trigger() override;

  // In local canvas units around the pivot, y up. Unless the template or a caller says otherwise, the node's rectangle
  // (moved by the template's `centre`).
  Rect Box() const;
  void SetBox(Rect box);

  bool IsSensor() const { return sensor_; }
  void SetSensor(bool sensor);

  // The node hears contacts with these triggers alone, until told otherwise: with any other the trigger still
  // touches, enters and stays as before, and that other's node hears it, but this one's does not. A sensor that passes
  // most of what it touches spares the step from telling its node of each. Kept while the trigger is hidden; one of
  // them that is destroyed is heard no more.
  void HearOnly(std::span<const Ref<Trigger>> others);
  // Every contact again, as a trigger starts.
  void HearAll();
  bool Hears(const Trigger& other) const;

  // The nearest trigger on that layer which covers the world point.
  static Ref<Trigger> Pick(Vec2 world_point, Layer layer);

 private:
  friend class Physics;

  void Configure(const Value& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  std::optional<Rect> box_;
  Vec2 centre_{};
  bool sensor_ = false;
  // New at each showing: it orders the contacts, and makes others forget that they touched this trigger.
  uint64_t serial_ = 0;
  // Its place in the contact step's list while it is enabled on an active node, and -1 otherwise.
  int32_t listed_at_ = -1;
  bool hears_only_ = false;
  std::vector<Ref<Trigger>> heard_;
};

}  // namespace coral
