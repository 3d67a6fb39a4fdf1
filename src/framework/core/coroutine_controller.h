// The host of tasks that outlive whatever started them, the connection's two loops among them.
#pragma once

#include "framework/core/ddol_singleton.h"

namespace coral {

// Keeps the wait screen open while the count is above 0. The common module connects it.
class WaitCounter {
 public:
  virtual ~WaitCounter() = default;
  virtual void AddWaits(int count) = 0;
};

class CoroutineController final : public DDOLSingleton<CoroutineController> {
 public:
  // Starting either loop stops the one of its kind that runs.
  void StartAliveCor(Task keep_alive);
  void StopAliveCor();
  // The wait screen is open from the start to the stop.
  void StartReconnetCor(Task reconnect);
  void StopReconnetCor();

 private:
  // Its tasks end with its node; the loops of the connection say so in the log.
  void OnDisable() override;
  void SetReconnecting(bool reconnecting);

  TaskHandle alive_;
  TaskHandle reconnect_;
  bool is_reconnecting_ = false;
};

inline CoroutineController& TaskHost() { return CoroutineController::Instance(); }

}  // namespace coral
