// The show of an own seat's turntable, which both its forms play: a disc of multiples spins and stops on the server's
// multiple, a column of degrees scrolls to the server's degree, and the product counts up in a box that drops into
// view. The player may start it early with its button; otherwise it starts by itself. A form names its parts and
// adds its own steps around the show, and how it ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween.h"
#include "framework/ui/panel.h"
#include "room/screens/wheels/turntable_rows.h"
#include "room/screens/wheels/turntable_start.h"

namespace coral {

class DynamicInfinityList;

class TurntableRun : public Panel {
 public:
  static constexpr int32_t TEN_THOUSAND = 10'000;

  // Where the show has come to: the disc's angle, the degree in the column's marked row, and the result line.
  float DiscAngle() const;
  float MarkedDegree() const;
  int32_t IndexOfMultiple() const { return _idxMultiple; }
  bool Started() const { return start_.Started(); }

  float DelayTime = 0.8f;
  float StayTime = 0.8f;
  int32_t DiscTurns = 1;
  float DiscTime = 3;
  float DeclineTime = 0.5f;
  float TurnTime = 1.5f;
  float MultipleMoveTime = 0.2f;
  float DegreeMoveTime = 0.2f;
  float ValueChangeTime = 1;
  int32_t ScrollTurns = 3;
  float CentralAngle = 22.5f;
  // The column's marked row, counted from the top of its window.
  int32_t MarkedRow = 2;

 protected:
  // The paths of a form's parts, and how far its result box drops.
  struct Parts {
    std::string disc;
    std::string box;
    std::string multiple;
    std::string degree;
    std::string button;
    float box_drop = 0;
  };

  explicit TurntableRun(Parts parts) : parts_(std::move(parts)) {}

  void Configure(const Value& fields) override;

  // Reads the rows of the fish, fills the disc and the column, and arms the show.
  void Begin(int32_t configId, int32_t multiple, int32_t degree, std::function<void()> action);

  // A form's own steps: before the disc spins, as it stops, once the product is shown, and the last one.
  virtual void BeforeSpin(Tween& /*show*/) {}
  virtual void AsDiscStops() {}
  virtual void AfterReveal(Tween& /*show*/) {}
  virtual Tween Ending() = 0;
  // Once, when the show is over; `action` is the caller's.
  virtual void Finish(const std::function<void()>& action) = 0;
  // The column as it is made, before it is filled.
  virtual void PrepareColumn(DynamicInfinityList& /*column*/) {}

  // Ends the show without finishing it.
  void Abandon();

  int32_t _multiple = 0;
  // The degree as ten-thousandths.
  int32_t _degreeInput = 0;
  Tween quence;

 private:
  void setAnimation();
  void endAnimation();

  Parts parts_;
  Ref<DynamicInfinityList> DynamicScript;
  std::vector<Ref<Node>> txtNumArray;
  int32_t _idxDegree = -1;
  int32_t _idxMultiple = -1;
  // The fish's multiples and degrees.
  TurntableRows rows_;
  std::function<void()> action;
  TurntableStart start_;
  bool ended_ = false;
};

}  // namespace coral
