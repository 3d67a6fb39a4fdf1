// A box in the x-y plane. In each fixed step every sensor is tested against every trigger that is no sensor.
#pragma once

#include <cstdint>
#include <optional>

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
};

}  // namespace coral
