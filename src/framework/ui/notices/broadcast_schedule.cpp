/*
 * Sorts incoming notices into a queue shown once and a list of repeats ordered by next showing,
 * and hands them out one at a time. Receive converts the server's seconds to milliseconds, which
 * is the unit TakeNext and IsRepeatDue expect.
 */
#include "framework/ui/notices/broadcast_schedule.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "net/protocol/platform/notices.h"

namespace coral {
namespace {

uint64_t ToMs(const Value& seconds) {
  // Some 35,000 years: as good as for ever, and sums of such times do not overflow.
  constexpr uint64_t kLongest = uint64_t{1} << 40;
  return std::min(seconds.AsUInt64(), kLongest) * 1000;
}

ValueList ReadArray(const std::string& json, size_t least_size) {
  ValueList elements = ParseJson(json).value_or(Value()).AsList();
  // Receive catches this, and as it reads the fields before changing either container, a bad
  // notice leaves both as they were.
  if (elements.size() < least_size) throw ValueError(Format("it is no JSON array of {0} elements", least_size));
  return elements;
}

}  // namespace

bool BroadcastSchedule::Receive(const Broadcast& broadcast) {
  try {
    if (broadcast->type == kCancelBroadcast) {
      const int id = ReadArray(broadcast->content, 1)[0].AsInt();
      // Removes every repeat with this id, as Schedule does not replace an earlier one.
      std::erase_if(repeats_, [id](const auto& repeat) { return repeat.id == id; });
      return false;
    }
    if (broadcast->type == kRepeatingBroadcast) {
      const ValueList fields = ReadArray(broadcast->content, kRepeatingBroadcastText + 1);
      const uint64_t start_ms = ToMs(fields[1]);
      Schedule({fields[0].AsInt(), start_ms, start_ms + ToMs(fields[2]), ToMs(fields[3]), broadcast});
    } else {
      once_.push_back(broadcast);
    }
    return true;
  } catch (const ValueError& error) {
    log::Error("skipped a broadcast of type {0}: {1}", broadcast->type, error.what());
    return false;
  }
}

bool BroadcastSchedule::IsRepeatDue(uint64_t now_ms) const {
  return !repeats_.empty() && repeats_.front().timestamp <= now_ms;
}

Broadcast BroadcastSchedule::TakeNext(uint64_t now_ms) {
  if (IsRepeatDue(now_ms)) {
    CircleBroadcastMessage repeat = repeats_.front();
    repeats_.erase(repeats_.begin());
    // Steps from the planned time, not from now, so showings that were held up follow one another.
    // A start of 100 s, a duration of 60 and an interval of 30 give showings at 100, 130 and 160;
    // the end itself counts. An interval of 0 gives one showing.
    repeat.timestamp += repeat.step_ms;
    if (repeat.step_ms > 0 && repeat.timestamp <= repeat.end_ms) Schedule(repeat);
    return repeat.ntf;
  }
  if (once_.empty()) return nullptr;
  Broadcast next = std::move(once_.front());
  once_.pop_front();
  return next;
}

void BroadcastSchedule::Schedule(CircleBroadcastMessage repeat) {
  // Among equal times the new one goes last, so repeats due together take turns.
  const auto place = std::ranges::upper_bound(repeats_, repeat.timestamp, {}, &CircleBroadcastMessage::timestamp);
  repeats_.insert(place, std::move(repeat));
}

}  // namespace coral
