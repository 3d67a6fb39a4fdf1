// A pop-up that a screen shows over itself, such as its rules. While it shows, the back key closes it as its close
// button would and leaves the screen under it open: one press takes away one layer.
#pragma once

#include <string>

#include "engine/component.h"

namespace coral {

class PopUpPanel final : public Component {
 public:
  // The one shown on top within the screen, or none.
  static Ref<PopUpPanel> ShownWithin(const Node& screen);

  // Presses its close button, so that the screen hears of it as of a tap.
  void Close();

 private:
  // `closeName`: the close button, by name below the pop-up.
  void Configure(const Value& fields) override;

  std::string close_name_;
};

}  // namespace coral
