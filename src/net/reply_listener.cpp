/*
 * Tells the player how a request ended; a reply without an error code counts as accepted.
 */
#include "net/reply_listener.h"

#include "framework/ui/game_controller.h"

namespace coral {

bool ToastIfRefused(const INetProtocol& reply) {
  if (reply.Errcode().value_or(0) == 0) return false;
  Controller().CreateHintMessageByResponseProtocol(reply);
  return true;
}

void ToastDone() { Toast("操作成功"); }

}  // namespace coral
