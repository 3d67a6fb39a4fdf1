/*
 * Turns selection of the node into keyboard focus for its editor and reports edits through
 * signals. Select begins editing and Deselect ends it, while an accepted edit and disabling go
 * through GiveUpSelection. The text lives in the node's properties; only the focus flag is kept
 * here.
 */
#include "engine/widgets/input_field.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickItem>

#include "base/log.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/widgets/properties.h"
#include "engine/widgets/qt/input_bridge.h"

namespace coral::ui {
namespace {

QQuickItem& Editor(const InputField& field) { return *Properties(field).Get("editor").value<QQuickItem*>(); }
InputBridge& Bridge(const InputField& field) { return *Properties(field).Get("bridge").value<InputBridge*>(); }

}  // namespace

void InputField::Configure(const Value& /*fields*/) {
  Node& node = GetNode();
  node.OnPointer(PointerKind::Select, *this, [this](const PointerEvent&) { BeginEditing(); });
  node.OnPointer(PointerKind::Deselect, *this, [this](const PointerEvent&) { EndEditing(); });
  node.OnPointer(PointerKind::Down, *this, [this](const PointerEvent& event) {
    // The caret is placed in the item's own coordinates, so the press goes from screen to world to
    // item.
    const double x = WorldToItem(GetNode(), screen::ToWorld(event.position)).x;
    QMetaObject::invokeMethod(&GetNode().Item(), "placeCaret", Q_ARG(double, x));
  });

  // Qt calls these, and no exception may pass through it.
  InputBridge& bridge = Bridge(*this);
  QObject::connect(&bridge, &InputBridge::edited,
                   WhileAlive(*this, [this] { log::Guard([this] { changed.Raise(Text()); }); }));
  QObject::connect(&bridge, &InputBridge::accepted,
                   WhileAlive(*this, [this] { log::Guard([this] { GiveUpSelection(); }); }));
}

std::string InputField::Text() const { return Properties(*this).Text("text"); }

void InputField::SetText(std::string_view text) {
  QString allowed = QString::fromUtf8(text);
  int caret = static_cast<int>(allowed.size());
  // The text passes through the bridge's validation before it is stored, with the caret at its
  // end, counted in UTF-16 units.
  Bridge(*this).validate(allowed, caret);
  Properties(*this).Set("text", allowed);
}

void InputField::SetPlaceholder(std::string_view text) { Properties(*this).SetText("placeholder", text); }
void InputField::SetCharacterLimit(int limit) { Properties(*this).SetNumber("characterLimit", limit); }
void InputField::SetByteLimit(int limit) { Properties(*this).SetNumber("byteLimit", limit); }

void InputField::OnDisable() { GiveUpSelection(); }

void InputField::BeginEditing() {
  if (!Interactable()) return;
  focused_ = true;
  Editor(*this).forceActiveFocus();
}

void InputField::EndEditing() {
  // Lets editing end once: GiveUpSelection calls this even when a Deselect has already done so.
  if (!focused_) return;
  focused_ = false;
  // Commits what an input method is still composing while the editor has focus, so that the text
  // raised below can include it.
  QGuiApplication::inputMethod()->commit();
  Editor(*this).setFocus(false);
  edit_ended.Raise(Text());
}

void InputField::GiveUpSelection() {
  // Another node's selection is left alone.
  if (input::Selected().Get() == &GetNode()) input::Select(nullptr);
  EndEditing();
}

}  // namespace coral::ui
