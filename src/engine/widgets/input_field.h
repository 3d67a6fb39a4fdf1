// A line of text that the player edits. It has the keyboard while it is the selected node.
#pragma once

#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/widgets/selectable.h"

namespace coral::ui {

class InputField final : public Selectable {
 public:
  std::string Text() const;
  // The modes below apply to this text as to a typed one.
  void SetText(std::string_view text);
  void SetPlaceholder(std::string_view text);

  // In UTF-16 units and in UTF-8 bytes; 0 is no limit. No character is cut in two.
  void SetCharacterLimit(int limit);
  void SetByteLimit(int limit);

  // With the new text, whether the player or the code changed it.
  Signal<const std::string&> changed;
  // When it gives up the keyboard: on Enter, on Escape or on a press elsewhere.
  Signal<const std::string&> edit_ended;

 private:
  void Configure(const Value& fields) override;
  void OnDisable() override;
  void BeginEditing();
  void EndEditing();
  void GiveUpSelection();

  bool focused_ = false;
};

}  // namespace coral::ui
