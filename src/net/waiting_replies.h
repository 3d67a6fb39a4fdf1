// The requests of one connection that have not been answered yet, oldest first.
#pragma once

#include <deque>

#include "net/net_interfaces.h"

namespace coral {

// A request is taken off the list before its callback runs, so the callback may add and clear as it likes. However a
// request leaves the list, it gives back the wait count that it holds.
class WaitingReplies {
 public:
  void Add(const MessageType& reply, ReplyCallback callback, WaitScreen wait);
  // Answers the oldest request that waits for exactly this class, if there is one.
  void DispatchResponse(const SharedMessage& reply);
  // Tells every request that no reply will come.
  void DispatchResponseQueueWithNull();
  void Clear(const MessageType& reply);
  bool Has(const MessageType& reply) const;

 private:
  struct Waiter {
    const MessageType* reply;
    ReplyCallback callback;
    WaitScreen wait;
  };

  static void Answer(const Waiter& waiter, const SharedMessage& reply);

  std::deque<Waiter> waiters_;
};

}  // namespace coral
