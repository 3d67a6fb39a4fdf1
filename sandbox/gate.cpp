/*
 * Takes connections and turns their bytes into handled requests, one Poll at a time. Receive cuts
 * frames and decodes them, Dispatch parks a held request or lets Faulted drop, refuse or delay it,
 * and Handle sends a planned answer or runs the registered handler. A frame that does not decode
 * goes from Receive straight to its module's raw handler, past holds, faults and planned answers.
 * Sessions are owned here and bound to accounts by SignIn, while the delay queue keeps bare
 * pointers to them, so Poll's order of clearing matters.
 */
#include "sandbox/gate.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"

namespace coral::sandbox {
namespace {

// The one error code that every reply has a text for.
constexpr int kTryLater = -1;

// The code travels as a signed byte, so it has to lie between -128 and 127.
SharedMessage ErrorReply(const MessageType& reply_type, int errcode) {
  SharedMessage reply(reply_type);
  reply.SetErrcode(static_cast<int8_t>(errcode));
  return reply;
}

void SendError(Session& session, const MessageType& request, int errcode) {
  if (request.Reply()) session.SendAsItIs(*ErrorReply(*request.Reply(), errcode));
}

}  // namespace

Gate::Gate(bool record_requests, std::function<void(Session&)> on_leave)
    : record_requests_(record_requests), on_leave_(std::move(on_leave)) {}

void Gate::Poll() {
  while (auto socket = listener_ ? listener_->Accept() : nullptr) {
    Session& session = *sessions_.emplace_back(std::make_unique<Session>(std::move(socket)));
    session.serial_ = ++accepted_;
    session.watcher_ = &send_watcher_;
  }
  ServeDelayed();
  for (const auto& session : sessions_) Receive(*session);
  // Leaving waits until every session has been read. A closing session can stay in the list for
  // several polls, but SignOut clears its account, so on_leave_ hears of it once.
  for (const auto& session : sessions_) {
    if (session->closing_) SignOut(*session);
  }
  // Must come before the sessions are erased, because the test reads through the queue's bare
  // pointers.
  std::erase_if(delayed_, [](const Delayed& waiting) { return waiting.session->IsOver(); });
  std::erase_if(sessions_, [](const auto& session) { return session->IsOver(); });
}

void Gate::AddHandler(const MessageType& request, Handler handler) {
  if (!handlers_.emplace(&request, std::move(handler)).second) {
    throw std::logic_error("sandbox: two handlers for " + request.Name());
  }
}

// The session leaves its own account first. Otherwise signing in again to the same account would
// find this very session as the earlier one and kick it. The earlier session is signed out at
// once, not at the next Poll, so an account has one session at a time.
void Gate::SignIn(Session& session, Account& account, uint8_t displaced_code) {
  SignOut(session);
  if (Session* earlier = SessionOf(account)) {
    earlier->Kick(displaced_code);
    SignOut(*earlier);
  }
  session.account_ = &account;
}

void Gate::SignOut(Session& session) {
  if (!session.IsSignedIn()) return;
  // Called while the account is still set, so that the listener can see who is leaving.
  on_leave_(session);
  session.account_ = nullptr;
  session.group = 0;
}

Session* Gate::SessionOf(const Account& account) const {
  for (const auto& session : sessions_) {
    if (session->account_ == &account) return session.get();
  }
  return nullptr;
}

void Gate::BroadcastBytes(std::span<const uint8_t> bytes) {
  for (const auto& session : sessions_) {
    if (session->IsSignedIn()) session->SendBytes(bytes);
  }
}

void Gate::DropAll() {
  for (const auto& session : sessions_) session->Close();
}

void Gate::KickAll(uint8_t code) {
  for (const auto& session : sessions_) session->Kick(code);
}

// The request must have a reply type, as it is dereferenced here without a check.
void Gate::Refuse(const MessageType& request, int errcode) { Answer(request, ErrorReply(*request.Reply(), errcode)); }

void Gate::Release(const MessageType& request) {
  // Lifted first, or Dispatch would park the same requests again. Each session's queue is emptied
  // before it is walked, since requests of types still held go back into it, in their old order.
  held_.erase(&request);
  for (const auto& session : sessions_) {
    for (const SharedMessage& held : std::exchange(session->held_, {})) Dispatch(*session, held);
  }
}

void Gate::Receive(Session& session) {
  TcpSocket& socket = *session.socket_;
  socket.Poll();
  for (auto bytes = socket.Receive(); !bytes.empty(); bytes = socket.Receive()) session.incoming_.Append(bytes);
  // A closing session is still drained above, but its frames are no longer read.
  if (session.closing_) return;
  try {
    while (const auto frame = session.incoming_.Next()) {
      const SharedMessage request = DecodeFrame(*frame);
      if (!request && HandleRaw(session, *frame)) continue;
      if (!request) throw std::runtime_error("a message that the protocol does not have");
      if (record_requests_) received_[&request.Type()].push_back(request);
      Dispatch(session, request);
    }
    // Next also yields nothing for a broken stream, so that case is told apart from a frame still
    // incomplete.
    if (session.incoming_.IsBroken()) throw std::runtime_error("a frame of an impossible length");
  } catch (const std::exception& error) {
    log::Error("sandbox: closing a connection: {0}", error.what());
    session.Close();
  }
  if (socket.GetState() == TcpSocket::State::Closed) session.Close();
}

bool Gate::HandleRaw(Session& session, std::span<const uint8_t> frame) {
  constexpr size_t kHeader = 8;  // the length, the module and the protocol
  if (frame.size() < kHeader) return false;
  // Little-endian: the bytes 34 12 (hex) read as 0x1234. The module is at byte 4 and the protocol
  // at byte 6.
  const auto word = [&](size_t at) { return static_cast<uint16_t>(frame[at] | frame[at + 1] << 8); };
  const auto handler = raw_handlers_.find(word(4));
  if (handler == raw_handlers_.end()) return false;
  // Answering true swallows the frame, where false would make Receive close the connection.
  if (!session.IsSignedIn()) return true;
  handler->second(session, word(6), frame.subspan(kHeader));
  return true;
}

void Gate::SetFaults(const Faults& faults, std::function<int64_t()> now_ms) {
  faults_ = faults;
  now_ms_ = std::move(now_ms);
  fault_random_ = std::make_unique<Random>(faults.seed);
  ServeDelayed();
}

void Gate::ServeDelayed() {
  const int64_t now = now_ms_ ? now_ms_() : 0;
  // With no chance of delay left, the whole queue is served whatever its due times, which is how
  // SetFaults(Faults{}) flushes it.
  const bool waiting_ends = faults_.delay_chance <= 0;
  while (!delayed_.empty() && (waiting_ends || delayed_.front().due_ms <= now)) {
    Delayed next = std::move(delayed_.front());
    delayed_.pop_front();
    if (!next.session->closing_) {
      // Goes to Handle and not Dispatch, so a request that has waited is not held or delayed a
      // second time.
      Handle(*next.session, next.request);
      for (const SharedMessage& notice : std::exchange(next.session->after_reply_, {})) {
        next.session->SendAsItIs(*notice);
      }
    }
  }
}

bool Gate::Faulted(Session& session, const SharedMessage& request) {
  const MessageType& type = request.Type();
  // The handshake and the login stay sound, or a test would never get past them.
  if (!fault_random_ || type.mid == kGateModule || !type.Reply()) return false;
  const bool behind_others =
      std::ranges::any_of(delayed_, [&](const Delayed& waiting) { return waiting.session == &session; });
  Random& chance = *fault_random_;
  if (chance.Chance(faults_.drop_chance)) {
    session.Close();
    return true;
  }
  // A request behind waiting ones is not refused at once, as its answer would overtake theirs. It
  // joins the queue below instead.
  if (chance.Chance(faults_.refuse_chance) && !behind_others) {
    SendError(session, type, kTryLater);
    return true;
  }
  if (behind_others || chance.Chance(faults_.delay_chance)) {
    const int64_t now = now_ms_ ? now_ms_() : 0;
    const int64_t wait = std::llround(chance.Unit() * faults_.longest_delay_seconds * 1000);
    const int64_t after_last = delayed_.empty() ? now : delayed_.back().due_ms;
    // Due times never fall along the queue, so ServeDelayed need only look at the front. At 1000
    // ms with a wait of 500 the request is due at 1500, or at 1800 if the last one waits until
    // then.
    delayed_.push_back({&session, request, std::max(now + wait, after_last)});
    return true;
  }
  return false;
}

void Gate::Dispatch(Session& session, const SharedMessage& request) {
  if (session.closing_) return;
  if (held_.contains(&request.Type())) return session.held_.push_back(request);
  if (Faulted(session, request)) return;
  Handle(session, request);
  for (const SharedMessage& notice : std::exchange(session.after_reply_, {})) session.SendAsItIs(*notice);
}

void Gate::Handle(Session& session, const SharedMessage& request) {
  const MessageType& type = request.Type();
  // A planned answer is used once, in the order given, and comes before the handler and the
  // sign-in check.
  if (auto& planned = planned_[&type]; !planned.empty()) {
    session.SendAsItIs(*planned.front());
    return planned.pop_front();
  }

  const auto handler = handlers_.find(&type);
  if (handler == handlers_.end()) return log::Error("sandbox: nothing handles {0}", type.Name());
  // The gate's own module is let through signed out, since signing in goes through it.
  if (type.mid != kGateModule && !session.IsSignedIn()) return SendError(session, type, kTryLater);
  try {
    handler->second(session, request);
  } catch (const Refusal& refusal) {
    // Refusal is not a std::exception, so it needs its own catch. Either way the connection stays
    // open.
    SendError(session, type, refusal.errcode);
  } catch (const std::exception& error) {
    log::Error("sandbox: the handler of {0} failed: {1}", type.Name(), error.what());
    SendError(session, type, kTryLater);
  }
}

}  // namespace coral::sandbox
