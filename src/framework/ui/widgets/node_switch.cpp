/*
 * Turns a toggle change or a button click into two passes over lists of nodes named in the
 * configured fields. Both components read those fields at the event itself, so nothing is switched
 * before the first one arrives.
 */
#include "framework/ui/widgets/node_switch.h"

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"

namespace coral {
namespace {

void SetActive(const Value& nodes, bool active) {
  for (const Value& element : nodes.AsList()) {
    if (const auto node = element.AsRef<Node>()) node->SetActive(active);
  }
}

void SetOpaque(const Value& nodes, bool opaque) {
  for (const Value& element : nodes.AsList()) {
    const auto node = element.AsRef<Node>();
    // An element that yields no node is skipped, and the rest of the list still changes.
    if (!node) continue;
    node->SetAlpha(opaque ? 1 : 0);
    node->SetPointerEnabled(opaque);
  }
}

}  // namespace

void ToggleHelper::Awake() {
  GetNode().Require<ui::Toggle>().changed.Connect(*this, [this](bool on) {
    SetActive(fields_["showWhenIsOn"], on);
    SetActive(fields_["hideWhenIsOn"], !on);
  });
}

void UIOperate::Start() {
  GetNode().Require<ui::Button>().clicked.Connect(*this, [this] { OnClick(); });
}

void UIOperate::OnClick() const {
  if (fields_["isCanvasGroup"].AsBool()) {
    SetOpaque(fields_["show_WindowC"], true);
    SetOpaque(fields_["hide_WindowC"], false);
  } else {
    SetActive(fields_["show_Window"], true);
    // Hiding runs second, so a node named in both lists ends up hidden.
    SetActive(fields_["hide_Window"], false);
  }
}

}  // namespace coral
