#include "sandbox/web/http_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "base/format.h"

namespace coral::sandbox {
namespace {

constexpr int kHttpServiceUnavailable = 503;

WebRequest Read(const httplib::Request& request) {
  WebRequest read{request.path, {request.params.begin(), request.params.end()}, {}, {}};
  if (!request.ranges.empty()) {
    const auto [first, last] = request.ranges.front();
    if (first >= 0) read.range_first = first;
    if (first >= 0 && last >= 0) read.range_last = last;
  }
  return read;
}

// A byte of a trickling reply, and then the pause after it in slices, so that a stopping server need not wait long.
bool Trickle(const std::string& body, size_t offset, int pause_ms, const std::atomic<bool>& stopping,
             httplib::DataSink& sink) {
  constexpr int kSliceMs = 20;
  const char byte = offset < body.size() ? body[offset] : ' ';
  if (stopping || !sink.is_writable() || !sink.write(&byte, 1)) return false;
  for (int waited = 0; waited < pause_ms && !stopping; waited += kSliceMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kSliceMs, pause_ms - waited)));
  }
  return !stopping;
}

void Write(const WebReply& reply, httplib::Response& response, const std::atomic<bool>& stopping) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  if (reply.trickle_ms > 0) {
    return response.set_chunked_content_provider(
        reply.content_type,
        [body = reply.body, pause_ms = reply.trickle_ms, &stopping](size_t offset, httplib::DataSink& sink) {
          return Trickle(body, offset, pause_ms, stopping, sink);
        });
  }
  if (!reply.cut) return response.set_content(reply.body, reply.content_type);

  response.set_content_provider(reply.body.size(), reply.content_type,
                                [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

httplib::Server::Handler Serve(HttpServer::Route route, const std::atomic<bool>& down,
                               const std::atomic<bool>& stopping) {
  return [route = std::move(route), &down, &stopping](const httplib::Request& request, httplib::Response& response) {
    Write(down ? WebReply{.status = kHttpServiceUnavailable} : route(Read(request)), response, stopping);
    // The route has dealt with the range, or chosen not to; the library would cut the body again.
    const_cast<httplib::Request&>(request).ranges.clear();
  };
}

}  // namespace

struct HttpServer::Listener {
  httplib::Server server;
  std::thread thread;
};

HttpServer::HttpServer(int port) : listener_(std::make_unique<Listener>()), port_(port) {
  auto& server = listener_->server;
  // An idle connection that is kept alive would hold up Stop.
  server.set_keep_alive_max_count(1);
  server.set_tcp_nodelay(true);
  // By default the library shares its port, and two sandboxes would take turns at answering.
  server.set_socket_options([](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  if (port == 0) port_ = server.bind_to_any_port(kLoopback);
  if (port_ < 0 || (port != 0 && !server.bind_to_port(kLoopback, port))) {
    throw std::runtime_error(Format("cannot listen on {0}:{1}", kLoopback, port));
  }
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Get(const std::string& pattern, Route route) {
  listener_->server.Get(pattern, Serve(std::move(route), down_, stopping_));
}

void HttpServer::Post(const std::string& pattern, Route route) {
  listener_->server.Post(pattern, Serve(std::move(route), down_, stopping_));
}

void HttpServer::Start() {
  listener_->thread = std::thread([this] { listener_->server.listen_after_bind(); });
  // A server that is not running yet would ignore Stop.
  while (!listener_->server.is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
  if (!listener_->thread.joinable()) return;
  stopping_ = true;
  listener_->server.stop();
  listener_->thread.join();
}

std::string HttpServer::Origin() const { return Format("http://{0}:{1}", kLoopback, port_); }

}  // namespace coral::sandbox
