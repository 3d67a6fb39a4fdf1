// The game server's door: it takes connections, cuts frames and hands each request to the feature that handles it.
// Everything happens in Poll, on the caller's thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "base/random.h"
#include "net/protocol/frame.h"
#include "sandbox/session.h"

namespace coral::sandbox {

// Thrown by a handler to answer with this error code and nothing else.
struct Refusal {
  int errcode;
};

// A poor network and a busy server, by chance, for tests of a player who meets them: each request of the game's
// modules may wait, be refused with the code that every reply has a text for, or end its connection unanswered.
// Waiting keeps each connection's order. All chances are 0 by default.
struct Faults {
  double delay_chance = 0;
  double longest_delay_seconds = 0;
  double refuse_chance = 0;
  double drop_chance = 0;
  uint64_t seed = 1;
};

class Gate {
 public:
  using Handler = std::function<void(Session&, const SharedMessage& request)>;

  // `on_leave` hears of each signed-in session that ends.
  Gate(bool record_requests, std::function<void(Session&)> on_leave);

  void Poll();
  // Throws when the request already has a handler.
  void AddHandler(const MessageType& request, Handler handler);
  // Frames of a module that the protocol does not know, such as an inner game's: their protocol id and body.
  using RawHandler = std::function<void(Session&, uint16_t protocol, std::span<const uint8_t> body)>;
  void AddRawHandler(uint16_t module, RawHandler handler) { raw_handlers_[module] = std::move(handler); }
  // An earlier session of the account ends first, with the disconnect notice of this code.
  void SignIn(Session& session, Account& account, uint8_t displaced_code);

  // Null while the account is offline.
  Session* SessionOf(const Account& account) const;
  // Does nothing while the account is offline.
  void Push(const Account& account, const WireMessage auto& message) {
    if (Session* session = SessionOf(account)) session->Send(message);
  }
  // To everybody who is signed in.
  void Broadcast(const WireMessage auto& message) { BroadcastBytes(EncodeFrame(WithCounts(message))); }
  void BroadcastBytes(std::span<const uint8_t> bytes);

  // Answers the port, which is a new one each time.
  int Listen() { return listener_.emplace().Port(); }
  void StopListening() { listener_.reset(); }
  // Every connection, signed in or not.
  void DropAll();
  void KickAll(uint8_t code);
  size_t ConnectionCount() const { return sessions_.size(); }

  // What Sandbox offers to tests by type.
  void Answer(const MessageType& request, SharedMessage reply) { planned_[&request].push_back(std::move(reply)); }
  void Refuse(const MessageType& request, int errcode);
  void Hold(const MessageType& request) { held_.insert(&request); }
  void Release(const MessageType& request);
  const std::vector<SharedMessage>& Received(const MessageType& request) { return received_[&request]; }
  // From here on, on the clock that `now_ms` reads; the faults end with Faults{}, and what waits is then served.
  void SetFaults(const Faults& faults, std::function<int64_t()> now_ms);
  // For tests: hears what every connection sends from here on.
  void WatchSends(Session::SendWatcher watcher) { send_watcher_ = std::move(watcher); }

 private:
  void Receive(Session& session);
  void Dispatch(Session& session, const SharedMessage& request);
  void Handle(Session& session, const SharedMessage& request);
  void SignOut(Session& session);

  const bool record_requests_;
  // A frame that the protocol does not know, for the module's raw handler; false when there is none.
  bool HandleRaw(Session& session, std::span<const uint8_t> frame);

  // Serves what has waited long enough, and drops what waits for a connection that has ended.
  void ServeDelayed();
  // What the faults make of a request that is about to be handled; true when it has been dealt with.
  bool Faulted(Session& session, const SharedMessage& request);

  const std::function<void(Session&)> on_leave_;
  Faults faults_;
  std::function<int64_t()> now_ms_;
  std::unique_ptr<Random> fault_random_;
  struct Delayed {
    Session* session;
    SharedMessage request;
    int64_t due_ms;
  };
  std::deque<Delayed> delayed_;
  std::map<uint16_t, RawHandler> raw_handlers_;
  Session::SendWatcher send_watcher_;
  uint64_t accepted_ = 0;
  std::optional<TcpListener> listener_;
  std::vector<std::unique_ptr<Session>> sessions_;
  std::map<const MessageType*, Handler> handlers_;
  std::map<const MessageType*, std::deque<SharedMessage>> planned_;
  std::set<const MessageType*> held_;
  std::map<const MessageType*, std::vector<SharedMessage>> received_;
};

}  // namespace coral::sandbox
