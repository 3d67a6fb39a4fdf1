// HTTP and HTTPS requests. Certificates are always verified, and a loopback address never goes through a proxy.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/jobs.h"

namespace coral {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpProgress {
  // From 0 to 1; 0 while the length is unknown.
  float Fraction() const;

  int64_t received = 0;
  // The body's length as the server announced it, or 0.
  int64_t announced = 0;
};

struct HttpRequest {
  std::string url;
  // Makes it a POST. Only a GET follows redirects.
  std::optional<std::string> body;
  HttpHeaders headers;
  // Above 0, asks for the rest of the file from that byte on. An answer that is not that rest is an error.
  int64_t first_byte = 0;

  // For connecting and for the answer to begin, and then for each pause in it. 0 waits for ever.
  int timeout_ms = 20'000;
  int idle_timeout_ms = 60'000;
  // For the whole exchange, so that an answer that trickles without end ends too. Below 0 it is what the size
  // explains: HttpDeadlineMs of `timeout_ms` and `max_body_bytes`. 0 waits for ever.
  int64_t deadline_ms = -1;
  // The most that the response's `body` may hold, before and after it is unpacked.
  size_t max_body_bytes = size_t{256} << 20;

  std::function<void(HttpProgress)> on_progress;
  // Streams the body of a successful answer as it came, in place of collecting it. The progress counts the fragment in.
  std::function<void(std::string_view fragment, HttpProgress)> on_fragment;
  size_t max_fragment_bytes = 16 << 10;
};

// The time in which an answer of that many bytes comes whole over the slowest link that the game still serves, once it
// has begun within `begin_ms`.
int64_t HttpDeadlineMs(int begin_ms, size_t bytes);

struct HttpResponse {
  // A whole answer with a status from 200 to 299.
  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
  // Why it is not Ok(), for the log: the error, or "HTTP 404". Empty when it is.
  std::string Problem() const;
  // The name in any case. Empty when there is no such header.
  std::string Header(std::string_view name) const;

  // Why the exchange failed. Empty when a whole answer came, whatever its status.
  std::string error;
  // 0 when no answer began.
  int status = 0;
  HttpHeaders headers;
  // Unpacked, when its content encoding was gzip.
  std::string body;
};

// Blocks, and calls the request's callbacks on the calling thread. Within a job it ends promptly once that is
// cancelled.
HttpResponse SendHttp(const HttpRequest& request, const JobContext* job = nullptr);

// The same as a background job: the request's callbacks and `done` are called on the main thread.
Job StartHttp(Jobs& jobs, const Object& owner, HttpRequest request, std::function<void(HttpResponse)> done);

}  // namespace coral
