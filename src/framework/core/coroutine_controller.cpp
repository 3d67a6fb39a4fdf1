/*
 * Runs the keep-alive and the reconnect loop, each under a handle of its own, and ties the wait
 * screen's count to the reconnection.
 */
#include "framework/core/coroutine_controller.h"

#include "base/log.h"
#include "framework/core/service.h"

namespace coral {

void CoroutineController::StartAliveCor(Task keep_alive) {
  StopAliveCor();
  alive_ = StartTask(std::move(keep_alive));
}

void CoroutineController::StopAliveCor() { alive_.Stop(); }

void CoroutineController::StartReconnetCor(Task reconnect) {
  reconnect_.Stop();
  // Set before the task starts, since its first step may call StopReconnetCor; set afterwards, it
  // would mark an ended reconnection as running.
  SetReconnecting(true);
  reconnect_ = StartTask(std::move(reconnect));
  // Its first step may already have ended the reconnection.
  if (!is_reconnecting_) reconnect_.Stop();
}

void CoroutineController::StopReconnetCor() {
  reconnect_.Stop();
  SetReconnecting(false);
}

void CoroutineController::OnDisable() {
  if (alive_.IsRunning()) log::Info("net: the keep-alive stops, with the host of the connection's loops");
  if (reconnect_.IsRunning()) log::Info("net: the reconnect loop stops, with the host of the connection's loops");
}

void CoroutineController::SetReconnecting(bool reconnecting) {
  // Only a change reaches the counter: a restart while reconnecting adds nothing, so the single -1
  // of the stop matches the single +1.
  if (std::exchange(is_reconnecting_, reconnecting) == reconnecting) return;
  if (WaitCounter* counter = Service<WaitCounter>::Find()) counter->AddWaits(reconnecting ? 1 : -1);
}

}  // namespace coral
