// The server's notices that wait for the marquee: those to show once, and those that repeat.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace kxproto {
struct CLPFMessageBroadcastNtf;
}

namespace coral {

using Broadcast = std::shared_ptr<const kxproto::CLPFMessageBroadcastNtf>;

// Their contents are [id, start, duration, interval, text], in seconds of the server's clock, and [id].
inline constexpr int kRepeatingBroadcast = 12;
inline constexpr int kCancelBroadcast = 13;
inline constexpr size_t kRepeatingBroadcastText = 4;

class BroadcastSchedule {
 public:
  // Whether it added a notice. One that is malformed is logged and skipped.
  bool Receive(const Broadcast& broadcast);

  bool IsRepeatDue(uint64_t now_ms) const;
  // A repeat that is due goes before the others. Null when there is nothing to show now.
  Broadcast TakeNext(uint64_t now_ms);

 private:
  // Stands for all the showings of one notice that are still to come.
  struct CircleBroadcastMessage {
    int id;
    uint64_t timestamp;
    uint64_t end_ms;
    uint64_t step_ms;
    Broadcast ntf;
  };

  void Schedule(CircleBroadcastMessage repeat);

  std::deque<Broadcast> once_;
  // The earliest first.
  std::vector<CircleBroadcastMessage> repeats_;
};

}  // namespace coral
