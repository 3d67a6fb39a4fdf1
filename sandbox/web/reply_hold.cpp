/*
 * Blocks threads in Pass while their subject contains the held fragment; Hold and Release change
 * the fragment and wake them to check again.
 */
#include "sandbox/web/reply_hold.h"

namespace coral::sandbox {

void ReplyHold::Hold(std::string fragment) {
  const std::lock_guard lock(mutex_);
  // There is one fragment at a time, so a new one frees threads that only the old one held.
  fragment_ = std::move(fragment);
  changed_.notify_all();
}

void ReplyHold::Release() {
  const std::lock_guard lock(mutex_);
  fragment_.reset();
  changed_.notify_all();
}

void ReplyHold::Pass(std::string_view subject) {
  std::unique_lock lock(mutex_);
  const auto may_go = [&] { return !fragment_ || subject.find(*fragment_) == std::string_view::npos; };
  if (may_go()) return;
  ++waiting_;
  changed_.wait(lock, may_go);
  --waiting_;
}

int ReplyHold::Waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_;
}

}  // namespace coral::sandbox
