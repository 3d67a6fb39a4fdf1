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
  static constexpr int32_t kTenThousand = 10'000;

  // Where the show has come to: the disc's angle, the degree in the column's marked row, and the result line.
  float DiscAngle() const;
  float MarkedDegree() const;
  int32_t IndexOfMultiple() const { return idx_multiple_; }
  bool Started() const { return start_.Started(); }

  float delay_time = 0.8f;
  float stay_time = 0.8f;
  int32_t disc_turns = 1;
  float disc_time = 3;
  float decline_time = 0.5f;
  float turn_time = 1.5f;
  float multiple_move_time = 0.2f;
  float degree_move_time = 0.2f;
  float value_change_time = 1;
  int32_t scroll_turns = 3;
  float central_angle = 22.5f;
  // The column's marked row, counted from the top of its window.
  int32_t marked_row = 2;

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
  void Begin(int32_t config_id, int32_t multiple, int32_t degree, std::function<void()> action);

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

  int32_t multiple_ = 0;
  // The degree as ten-thousandths.
  int32_t degree_input_ = 0;
  Tween quence_;

 private:
  void SetAnimation();
  void EndAnimation();

  Parts parts_;
  Ref<DynamicInfinityList> dynamic_script_;
  std::vector<Ref<Node>> txt_num_array_;
  int32_t idx_degree_ = -1;
  int32_t idx_multiple_ = -1;
  // The fish's multiples and degrees.
  TurntableRows rows_;
  std::function<void()> action_;
  TurntableStart start_;
  bool ended_ = false;
};

}  // namespace coral
