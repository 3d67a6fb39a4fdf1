/*
 * Pairs each arriving reply with the oldest request waiting for its class, and keeps the shared
 * wait count in step. Add takes one count for a request that shows the wait screen, and Answer or
 * Clear gives it back.
 */
#include "net/waiting_replies.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "framework/core/coroutine_controller.h"
#include "framework/core/service.h"

namespace coral {
namespace {

void AddWaits(int count) {
  if (WaitCounter* counter = Service<WaitCounter>::Find()) counter->AddWaits(count);
}

}  // namespace

void WaitingReplies::Add(const MessageType& reply, ReplyCallback callback, WaitScreen wait) {
  waiters_.push_back({&reply, std::move(callback), wait});
  if (wait == WaitScreen::Yes) AddWaits(+1);
}

void WaitingReplies::DispatchResponse(const SharedMessage& reply) {
  // Compares addresses, so a class must have a single MessageType object.
  const auto found = std::ranges::find(waiters_, &reply.Type(), &Waiter::reply);
  if (found == waiters_.end()) return;
  const Waiter waiter = std::move(*found);
  waiters_.erase(found);
  Answer(waiter, reply);
}

void WaitingReplies::DispatchResponseQueueWithNull() {
  // The list is emptied first, so requests added by these callbacks stay waiting.
  for (const Waiter& waiter : std::exchange(waiters_, {})) {
    try {
      Answer(waiter, {});
    } catch (const std::exception& error) {
      log::Error("一般情况下这个报错可以忽略。监听的ack对象是可能为空的，这里注意一下：\n{0}", error.what());
    }
  }
}

void WaitingReplies::Clear(const MessageType& reply) {
  const auto held = std::ranges::count_if(
      waiters_, [&](const Waiter& waiter) { return waiter.reply == &reply && waiter.wait == WaitScreen::Yes; });
  // Dropped callbacks are never called.
  std::erase_if(waiters_, [&](const Waiter& waiter) { return waiter.reply == &reply; });
  if (held > 0) AddWaits(-static_cast<int>(held));
}

bool WaitingReplies::Has(const MessageType& reply) const {
  return std::ranges::find(waiters_, &reply, &Waiter::reply) != waiters_.end();
}

void WaitingReplies::Answer(const Waiter& waiter, const SharedMessage& reply) {
  // Given back before the callback, which may throw.
  if (waiter.wait == WaitScreen::Yes) AddWaits(-1);
  waiter.callback(reply);
}

}  // namespace coral
