// Keeps replies of the HTTP threads waiting until a test lets them go.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace coral::sandbox {

class ReplyHold {
 public:
  // From now on the replies whose subject contains `fragment` wait.
  void Hold(std::string fragment);
  void Release();
  // Called by a route; returns once its reply may go.
  void Pass(std::string_view subject);
  // The routes waiting in Pass now.
  int Waiting() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> fragment_;
  int waiting_ = 0;
};

}  // namespace coral::sandbox
