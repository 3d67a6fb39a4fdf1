// On the hall's backdrop: shows the child of the current hall style, of which there is one a style.
#pragma once

#include "engine/component.h"

namespace coral {

class MainBgSet final : public Component {
  void Awake() override;
};

}  // namespace coral
