/*
 * Wires the sandbox's parts together, starts them and drives them. The constructor loads the
 * tables, builds what depends on them, starts the features, and only then opens the gate and the
 * HTTP routes. From there Poll does the work in a fixed order: gate traffic, due timers, feature
 * ticks.
 */
#include "sandbox/sandbox.h"

#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "content/tables/config_package.h"
#include "sandbox/feature.h"
#include "sandbox/scrambling.h"

namespace coral::sandbox {
namespace {

constexpr char kWebApiPath[] = "/router/rest";
constexpr int64_t kMsPerDay = 24 * 60 * 60 * 1000;

TableSet LoadTables(const Options& options, const ContentServer& content) {
  if (!options.tables_folder.empty()) return TableSet::FromFolder(options.tables_folder);
  const auto package = content.Read(kConfigPackageLocation);
  if (!package) throw std::runtime_error("cannot read " + (options.content_folder / kConfigPackageLocation).string());
  return TableSet::FromPackage(*package);
}

WebReply Geolocate(const WebRequest&) {
  return {.content_type = kJsonContentType, .body = ToJson(ValueMap{{"ip", kLoopback}, {"addr", "珊瑚海 本机"}})};
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters: LoadTables
// reads through content_, the roster needs tables_ and random_, and web_ asks http_ for an origin
// whose port is known only once it is bound.
Sandbox::Sandbox(const Options& options)
    : clock_(options.clock),
      settings_(options.settings),
      random_(options.seed),
      identities_(options.seed, options.send_sms),
      content_(options.content_folder),
      tables_(LoadTables(options, content_)),
      roster_(tables_, random_),
      gate_(options.record_requests,
            [this](Session& session) { ForEachFeature([&](Feature& feature) { feature.OnLogout(session); }); }),
      ledger_(tables_, gate_, events_),
      http_(options.port),
      web_(settings_, identities_, content_, http_.Origin(),
           options.link_origin.empty() ? http_.Origin() : options.link_origin) {
  link_origin_ = web_.LinkOrigin();
  settings_.web_api_url = http_.Origin() + kWebApiPath;
  settings_.geolocation_url = http_.Origin();
  AddAllFeatures(*this);
  ForEachFeature(&Feature::OnStart);
  // The gate's port reaches the web API before HTTP starts, so no client can be told a port that
  // is not set yet.
  Listen();
  ServeHttp();
}

Sandbox::~Sandbox() {
  // Stop waits for running routes, and a route held back in Pass would never return, so both holds
  // are lifted first.
  web_.Release();
  content_.Release();
  http_.Stop();
}

void Sandbox::ServeHttp() {
  http_.Post(kWebApiPath, std::bind_front(&WebApi::Serve, &web_));
  http_.Get("/ipJson\\.jsp", Geolocate);
  // Matches every path, so it has to come after the geolocation route: the first match wins.
  http_.Get("/.*", std::bind_front(&ContentServer::Serve, &content_));
  http_.Start();
}

void Sandbox::Poll() {
  gate_.Poll();
  // Read once, so a timer that an action sets for a later time waits for another Poll. Each timer
  // is taken out of the map before it runs, which lets its action add timers freely.
  const int64_t now = GetClock().MonotonicMs();
  while (!timers_.empty() && timers_.begin()->first <= now) log::Guard(timers_.extract(timers_.begin()).mapped());
  ForEachFeature(&Feature::OnTick);
}

void Sandbox::ForEachFeature(const std::function<void(Feature&)>& call) {
  for (const auto& feature : features_) log::Guard([&] { call(*feature); });
}

int64_t Sandbox::Today() const { return Now().MsSince(DateTime()) / kMsPerDay; }

void Sandbox::After(double seconds, std::function<void()> action) {
  // Rounds to the nearest millisecond, so 1.5 becomes 1500. Actions due at the same millisecond
  // run in the order they were added.
  timers_.emplace(GetClock().MonotonicMs() + std::llround(seconds * 1000), std::move(action));
}

}  // namespace coral::sandbox
