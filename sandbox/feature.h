// The base of everything that the sandbox's game server does. See "How to add a feature" in docs/sandbox.md.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/value.h"
#include "sandbox/sandbox.h"
#include "sandbox/wire_items.h"

namespace coral::sandbox {

// Unless the condition holds, ends the handler with a reply that carries only this error code.
inline void Require(bool condition, int errcode) {
  if (!condition) throw Refusal{errcode};
}

// Whether a list of ids that a player's state keeps (fetched rewards, opened chests) holds the id.
inline bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::ranges::find(list, id) != list.end(); }

class Feature {
 public:
  explicit Feature(Sandbox& sandbox) : sandbox_(sandbox) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;
  virtual ~Feature() = default;

  // Once every feature exists: the place to seed data that involves another.
  virtual void OnStart() {}
  // In every Poll.
  virtual void OnTick() {}
  // Puts this feature's members into the login reply's extra parameters.
  virtual void AddLoginExtras(Account&, ValueMap& /*extras*/) {}
  // The reply has not gone yet, so notices for the new profile need SendAfterReply.
  virtual void OnLogin(Session&) {}
  // However the session ends.
  virtual void OnLogout(Session&) {}
  virtual void OnJoinGroup(Session&, int32_t /*group*/) {}
  virtual void OnQuitGroup(Session&, int32_t /*group*/) {}

 protected:
  // Handles a request. The handler takes the Session or the Account, then the request if it wants it, and returns
  // the request's Ack; for a message that has no reply it returns nothing.
  template <WireMessage Request, class Handler>
  void On(Handler handler);
  template <class Self, class Reply, class Who, class Request>
  void On(Reply (Self::*handler)(Who&, const Request&)) {
    On<Request>(std::bind_front(handler, static_cast<Self*>(this)));
  }

  template <class Event>
  void Subscribe(std::function<void(Account&, const Event&)> listener) {
    sandbox_.GetEvents().Subscribe<Event>(std::move(listener));
  }
  void Publish(Account& account, const auto& event) { sandbox_.GetEvents().Publish(account, event); }

  // Like Account::State, but it starts afresh at midnight.
  template <class T>
  T& Daily(Account& account) const {
    auto& [day, state] = account.State<std::pair<int64_t, T>>();
    if (std::exchange(day, sandbox_.Today()) != sandbox_.Today()) state = T();
    return state;
  }

  // The shorthands that nearly every feature needs.
  template <class Row>
  const Table<Row>& TableOf() const {
    return sandbox_.Tables().Get<Row>();
  }
  void Give(Account& account, const Items& items, Notify notify = Notify::Yes) {
    sandbox_.GetLedger().Give(account, items, notify);
  }
  [[nodiscard]] bool Take(Account& account, const Items& price, Notify notify = Notify::Yes) {
    return sandbox_.GetLedger().Take(account, price, notify);
  }
  void Push(const Account& account, const WireMessage auto& message) { sandbox_.GetGate().Push(account, message); }

  Sandbox& sandbox_;

 private:
  template <class Request, class Handler>
  static auto Call(Handler& handler, Session& session, [[maybe_unused]] const Request& request) {
    if constexpr (std::is_invocable_v<Handler&, Session&, const Request&>) {
      return handler(session, request);
    } else if constexpr (std::is_invocable_v<Handler&, Account&, const Request&>) {
      return handler(session.Player(), request);
    } else if constexpr (std::is_invocable_v<Handler&, Session&>) {
      return handler(session);
    } else {
      return handler(session.Player());
    }
  }
};

template <WireMessage Request, class Handler>
void Feature::On(Handler handler) {
  auto handle = [handler = std::move(handler)](Session& session, const SharedMessage& request) mutable {
    if constexpr (HasReply<Request>) {
      const typename Request::Ack reply = Call(handler, session, *request.As<Request>());
      session.Send(reply);
    } else {
      Call(handler, session, *request.As<Request>());
    }
  };
  sandbox_.GetGate().AddHandler(MessageType::Of<Request>(), std::move(handle));
}

}  // namespace coral::sandbox
