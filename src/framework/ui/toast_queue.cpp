#include "framework/ui/toast_queue.h"

#include <algorithm>

#include "content/assets/object_pool_manager.h"
#include "framework/core/time_helper.h"
#include "framework/ui/notices/hint_message.h"

namespace coral {
namespace {

// A toast that has been up this long holds back no other.
constexpr uint64_t kPatienceMs = 5000;

}  // namespace

void ToastQueue::Add(std::string_view text, Node& parent) {
  if (text.empty() || std::ranges::find(waiting_, text) != waiting_.end()) return;
  parent_ = parent;
  waiting_.emplace_back(text);
  if (!showing_ || time_helper::GetServerTimestamp() - shown_at_ms_ >= kPatienceMs) ShowNext();
}

void ToastQueue::Update() {
  // Emptying the pools destroys the toast, which then never reports its end.
  if (showing_ && !toast_) ShowNext();
}

void ToastQueue::ShowNext() {
  showing_ = !waiting_.empty();
  if (!showing_) return;
  const std::string text = std::move(waiting_.front());
  waiting_.pop_front();
  shown_at_ms_ = time_helper::GetServerTimestamp();
  toast_ = Pools().Spawn("UIPrefab/popupTipsUI", *parent_);
  if (toast_) toast_->GetOrAdd<HintMessage>().SetHintContent(text, WhileAlive(*this, [this] { ShowNext(); }));
}

}  // namespace coral
