#include "sandbox/web/reply_hold.h"

namespace coral::sandbox {

void ReplyHold::Hold(std::string fragment) {
  const std::lock_guard lock(mutex_);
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
  changed_.wait(lock, [&] { return !fragment_ || subject.find(*fragment_) == std::string_view::npos; });
}

}  // namespace coral::sandbox
