/*
 * Turns a pointer's place on the track into a value, keeps that value in the item's properties,
 * and shows it as the fill amount of an optional image node.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/properties.h"

namespace coral::ui {

void Slider::Configure(const Value& /*fields*/) {
  if (!Properties(*this).Flag("draggable")) return;
  for (const PointerKind kind : {PointerKind::Down, PointerKind::BeginDrag, PointerKind::Drag, PointerKind::EndDrag}) {
    GetNode().OnPointer(kind, *this, [this](const PointerEvent& event) { MoveTo(event); });
  }
}

float Slider::GetValue() const { return Properties(*this).Number("value"); }
float Slider::MinValue() const { return Properties(*this).Number("from"); }
float Slider::MaxValue() const { return Properties(*this).Number("to"); }

void Slider::SetValue(float value) {
  // The lower bound is applied last, so it wins should the two be reversed.
  value = std::max(MinValue(), std::min(value, MaxValue()));
  const bool differs = value != GetValue();
  Properties(*this).SetNumber("value", value);
  Fill();
  if (differs) changed.Raise(value);
}

void Slider::SetFillNode(Node& fill) {
  fill_ = fill;
  Fill();
}

void Slider::Fill() {
  if (fill_) fill_->Require<Image>().SetFillAmount((GetValue() - MinValue()) / (MaxValue() - MinValue()));
}

void Slider::MoveTo(const PointerEvent& event) {
  const float inset = Properties(*this).Number("inset");
  const float track = GetNode().Size().x - 2 * inset;
  if (!Interactable() || track <= 0) return;
  const float x = WorldToItem(GetNode(), screen::ToWorld(event.position)).x;
  // With a width of 220 and an inset of 10, an x of 60 gives 50 / 200, a quarter of the range. A
  // pointer beyond the track extrapolates, and SetValue brings the result back to the bound.
  SetValue(std::lerp(MinValue(), MaxValue(), (x - inset) / track));
}

}  // namespace coral::ui
