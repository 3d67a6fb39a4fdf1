// Keeps its object where another one is: a template sets the object to follow.
#pragma once

#include "engine/component.h"

namespace coral {

class SyncTelvane final : public Component {
 public:
  Ref<Node> sync_target;

 private:
  void Configure(const Value& fields) override;
  void Update() override;
};

}  // namespace coral
