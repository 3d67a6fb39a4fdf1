#include "net/waiting_replies.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace coral {

void WaitingReplies::Add(const MessageType& reply, ReplyCallback callback, WaitScreen wait) {
  waiters_.push_back({&reply, std::move(callback), wait});
  CountWait(wait, +1);
}

void WaitingReplies::dispatchResponse(const SharedMessage& reply) {
  const auto found = std::ranges::find(waiters_, &reply.Type(), &Waiter::reply);
  if (found == waiters_.end()) return;
  const Waiter waiter = std::move(*found);
  waiters_.erase(found);
  Answer(waiter, reply);
}

void WaitingReplies::dispatchResponseQueueWithNull() {
  for (const Waiter& waiter : std::exchange(waiters_, {})) {
    try {
      Answer(waiter, {});
    } catch (const std::exception& error) {
      Log::Error("一般情况下这个报错可以忽略。监听的ack对象是可能为空的，这里注意一下：\n{0}", error.what());
    }
  }
}

void WaitingReplies::Clear(const MessageType& reply) {
  auto held = std::ranges::count_if(
      waiters_, [&](const Waiter& waiter) { return waiter.reply == &reply && waiter.wait == WaitScreen::Yes; });
  std::erase_if(waiters_, [&](const Waiter& waiter) { return waiter.reply == &reply; });
  for (; held > 0; --held) CountWait(WaitScreen::Yes, -1);
}

void WaitingReplies::CountWait(WaitScreen wait, int32_t delta) const {
  if (wait == WaitScreen::Yes && wait_counter_) wait_counter_(delta);
}

void WaitingReplies::Answer(const Waiter& waiter, const SharedMessage& reply) const {
  CountWait(waiter.wait, -1);
  waiter.callback(reply);
}

}  // namespace coral
