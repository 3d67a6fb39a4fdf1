// Everything outside the client, on the loopback: web API, content server, geolocation, gate, hall and room.
// docs/sandbox.md describes it. All of it belongs to the thread that calls Poll, unless its header says otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/date_time.h"
#include "base/random.h"
#include "base/type_name.h"
#include "content/tables/table_set.h"
#include "platform/settings.h"
#include "sandbox/events.h"
#include "sandbox/gate.h"
#include "sandbox/identities.h"
#include "sandbox/ledger.h"
#include "sandbox/roster.h"
#include "sandbox/web/content_server.h"
#include "sandbox/web/http_server.h"
#include "sandbox/web/web_api.h"

namespace coral::sandbox {

class Feature;

template <class Request>
concept HasReply = WireMessage<typename Request::Ack>;

struct Options {
  // The content server's document root. The sandbox's tables are those of the package in it.
  std::filesystem::path content_folder{};
  // Where to read the tables' JSON files instead.
  std::filesystem::path tables_folder{};
  // Of the HTTP server; 0 takes any free one.
  int port = 0;
  // The keys and secrets that are shared with the client.
  Settings settings{};
  // It must outlive the sandbox. Null is the process's clock.
  const Clock* clock = nullptr;
  uint64_t seed = 1;
  // Keeps every request for Received, which a long game cannot afford.
  bool record_requests = true;
  // Stands for the SMS service. It is called on an HTTP thread.
  Identities::SmsSender send_sms{};
  // Begins the addresses that a player is shown and nobody here fetches: the invitation link and the pay pages, and the
  // codes that carry them. Empty is the HTTP server's own origin. Tests give one that does not change with the port
  // that their sandbox took, so that a screen draws the same in every run.
  std::string link_origin{};
};

class Sandbox {
 public:
  // Listens from here on. Throws when the port is taken or the tables cannot be read.
  explicit Sandbox(const Options& options);
  ~Sandbox();

  // Serves what has reached the gate, runs the timers that are due and ticks the features. Never blocks.
  void Poll();

  // What a client needs to find this sandbox.
  const Settings& ClientSettings() const { return settings_; }
  // What the links shown to players begin with.
  const std::string& LinkOrigin() const { return link_origin_; }

  HttpServer& Http() { return http_; }
  WebApi& Web() { return web_; }
  ContentServer& Content() { return content_; }
  Gate& GetGate() { return gate_; }
  Identities& GetIdentities() { return identities_; }
  Roster& GetRoster() { return roster_; }
  Ledger& GetLedger() { return ledger_; }
  Events& GetEvents() { return events_; }
  Random& GetRandom() { return random_; }
  TableSet& Tables() { return tables_; }

  // A feature, by its class or by an interface that it implements. Throws when there is none.
  template <class T>
  T& Get() const {
    for (const auto& feature : features_) {
      if (auto* wanted = dynamic_cast<T*>(feature.get())) return *wanted;
    }
    throw std::logic_error("sandbox: no feature " + TypeName<T>());
  }
  template <class T>
  void Add() {
    features_.push_back(std::make_shared<T>(*this));
  }
  // Calls a hook of each feature in turn. What one throws is logged.
  void ForEachFeature(const std::function<void(Feature&)>& call);

  int64_t NowMs() const { return GetClock().UnixMs(); }
  uint32_t NowSeconds() const { return static_cast<uint32_t>(NowMs() / 1000); }
  DateTime Now() const { return DateTime::FromUnixMs(NowMs()); }
  // The number of the local day. Day 0 is a Monday, so `Today() / 7` numbers the weeks.
  int64_t Today() const;
  // Runs the action in the first Poll that is at least this much later.
  void After(double seconds, std::function<void()> action);

  // For tests.

  // The account that signed in last; before any has, the one that the first will get.
  Account& Player() { return last_signed_in_ ? *last_signed_in_ : roster_.Newcomer(); }
  void NoteSignIn(Account& account) { last_signed_in_ = &account; }
  // To everybody who is signed in.
  void Push(const WireMessage auto& message) { gate_.Broadcast(message); }
  void PushBytes(std::span<const uint8_t> bytes) { gate_.BroadcastBytes(bytes); }

  // The next such request gets this reply, or only this error code, and its handler does not run.
  template <HasReply Request>
  void Answer(typename Request::Ack reply) {
    gate_.Answer(MessageType::Of<Request>(), WithCounts(std::move(reply)));
  }
  template <HasReply Request>
  void Refuse(int errcode) {
    gate_.Refuse(MessageType::Of<Request>(), errcode);
  }
  // Such requests wait, unhandled, while others pass them. Release handles them in the order in which they came.
  template <WireMessage Request>
  void Hold() {
    gate_.Hold(MessageType::Of<Request>());
  }
  template <WireMessage Request>
  void Release() {
    gate_.Release(MessageType::Of<Request>());
  }
  // Every such request so far, held ones included, oldest first.
  template <WireMessage Request>
  std::vector<Request> Received() {
    std::vector<Request> requests;
    for (const SharedMessage& request : gate_.Received(MessageType::Of<Request>()))
      requests.push_back(*request.As<Request>());
    return requests;
  }

  // Both end every connection in the next Poll: without a word, or with the disconnect notice.
  void Drop() { gate_.DropAll(); }
  void Kick(uint8_t code) { gate_.KickAll(code); }
  // The web API goes on naming the gate, but nobody answers there until Listen.
  void StopListening() { gate_.StopListening(); }
  void Listen() { web_.SetGatePort(gate_.Listen()); }
  // Delays, refusals and dropped connections by chance, on the sandbox's clock; Faults{} ends them.
  void SetFaults(const Faults& faults) {
    gate_.SetFaults(faults, [this] { return GetClock().MonotonicMs(); });
  }
  std::string LastSmsCode() const { return identities_.LastSmsCode(); }
  // The web and content requests that a hold keeps unanswered now.
  int HeldReplies() const { return web_.HeldReplies() + content_.HeldReplies(); }

 private:
  const Clock& GetClock() const { return clock_ ? *clock_ : Clock::Get(); }
  void ServeHttp();

  const Clock* clock_;
  Settings settings_;
  std::string link_origin_;
  Random random_;
  Identities identities_;
  ContentServer content_;
  TableSet tables_;
  Roster roster_;
  Events events_;
  Gate gate_;
  Ledger ledger_;
  HttpServer http_;
  WebApi web_;
  std::multimap<int64_t, std::function<void()>> timers_;
  std::vector<std::shared_ptr<Feature>> features_;
  Account* last_signed_in_ = nullptr;
};

// Adds every feature of features/all_features.cpp.
void AddAllFeatures(Sandbox& sandbox);

}  // namespace coral::sandbox
