// A port on the loopback at which a connect neither succeeds nor fails: its queue is full, so the system ignores
// whoever else knocks.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace coral::test {

class SilentPort {
 public:
  SilentPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* any = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, any, size) || listen(listener_, 0) || getsockname(listener_, any, &size) ||
        connect(filler_, any, size)) {
      throw std::runtime_error("cannot set up a silent port");
    }
    number = ntohs(address.sin_port);
  }
  ~SilentPort() {
    close(filler_);
    close(listener_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;

  uint16_t number = 0;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int filler_ = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace coral::test
