// Holds the request that the message box shows.
#pragma once

#include "framework/core/base_module.h"
#include "framework/ui/message_box_request.h"

namespace coral {

class MessageBoxModule final : public BaseModule {
 public:
  // Runs the action that belongs to the way in which the box was closed.
  void Send(bool is_confirm);

  MessageBoxRequest request;
};

}  // namespace coral
