// The HTTP server behind the web API, the content and the geolocation. Routes run on its own threads.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace coral::sandbox {

inline constexpr char kLoopback[] = "127.0.0.1";

// The members of a query or a form, in the order of their keys.
using Parameters = std::map<std::string, std::string>;

struct WebRequest {
  std::string path;
  Parameters parameters;
  // The first and the last byte of a ranged request; a range that runs to the end has no last.
  std::optional<size_t> range_first;
  std::optional<size_t> range_last;
};

struct WebReply {
  int status = 200;
  std::string content_type = "application/octet-stream";
  std::string body{};
  std::map<std::string, std::string> headers{};
  // Promises the whole body, but closes the connection half way through it.
  bool cut = false;
  // Above 0: sends the body a byte at a time, this many milliseconds apart, and then more bytes without end, until the
  // client goes or the server stops.
  int trickle_ms = 0;
};

inline constexpr char kJsonContentType[] = "application/json;charset=utf-8";

class HttpServer {
 public:
  using Route = std::function<WebReply(const WebRequest&)>;

  // Takes the port, any free one for 0. Throws when it cannot.
  explicit HttpServer(int port);
  ~HttpServer();

  // Serves the paths that match the regular expression. Routes are added before Start, and the first match wins.
  void Get(const std::string& pattern, Route route);
  void Post(const std::string& pattern, Route route);

  void Start();
  // Waits for the routes that are running.
  void Stop();

  // Scheme, host and port.
  std::string Origin() const;
  // While it is down, every request gets the status 503.
  void SetDown(bool down) { down_ = down; }

 private:
  struct Listener;

  std::unique_ptr<Listener> listener_;
  int port_;
  std::atomic<bool> down_ = false;
  // Ends the replies that would trickle for ever.
  std::atomic<bool> stopping_ = false;
};

}  // namespace coral::sandbox
