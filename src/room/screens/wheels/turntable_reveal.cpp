/*
 * Builds the steps that follow the disc's stop into the caller's sequence, without playing them.
 * Positions, texts and the product are worked out while building, so the column must already hold
 * its rows, whose height gives the scroll target.
 */
#include "room/screens/wheels/turntable_reveal.h"

#include <cmath>
#include <string>

#include "base/format.h"
#include "framework/ui/lists/dynamic_infinity_list.h"
#include "framework/ui/panel.h"
#include "room/screens/wheels/wheel_numbers.h"

namespace coral {
namespace {

constexpr float kRevealMultipleAside = -150;
constexpr Vec2 kRevealDegreeSlideFrom{400, 0};

}  // namespace

void TurntableReveal::AppendTo(Tween& sequence, Panel& owner) const {
  // Read before the label is moved to its slide start below; afterwards the resting place would be
  // lost.
  const Vec2 degree_home = degree.Offset();
  const float row = column.GetBlockSizeY();
  const std::string degree_text = WheelNumbers::DegreeText(degree_value);
  const int64_t product = WheelNumbers::ScaledMultiple(degree_value, multiple_value);
  // The callbacks run after a temporary TurntableReveal is gone, so they capture the node itself
  // and not this struct.
  Node& label = degree;
  Panel* panel = &owner;

  sequence.Append(owner.Animate(box).MoveLocalY(drop, times.decline).SetRelative().SetEase(Ease::OutBack));
  Node& rows = column.GetNode();
  sequence.Append(owner.Animate(rows)
                      .MoveOffset({rows.Offset().x, row * static_cast<float>(top_row)}, times.turn)
                      .SetEase(Ease::OutBack));
  sequence.Append(owner.Animate(multiple).MoveLocalX(kRevealMultipleAside, times.multiple_move).SetEase(Ease::Linear));
  sequence.AppendCallback([panel, &label, degree_text] { panel->SetText(label, Format("x{0}=", degree_text)); });
  degree.SetOffset(kRevealDegreeSlideFrom);
  sequence.Append(owner.Animate(degree).MoveOffset(degree_home, times.degree_move).SetEase(Ease::Linear));
  // For degree 15000 and multiple 30 the product is 45: halfway the label reads "x1.5=22", at the
  // end "x1.5=45".
  sequence.Append(Tween::Number(owner, 0, 1, times.value_change, [panel, &label, degree_text, product](float done) {
    panel->SetText(
        label, Format("x{0}={1}", degree_text, static_cast<int64_t>(std::floor(done * static_cast<double>(product)))));
  }));
}

}  // namespace coral
