/*
 * Decides whether the test runs in a network namespace of its own, and switches that namespace's
 * loopback link up or down. NoPrivateNetwork gives the reason why there is none, or nothing when
 * there is one; SetPrivateLoopback asks it first and throws on a reason, so the machine's own link
 * is not touched.
 */
#include "tests/support/private_network.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace coral::test {
namespace {

// Set by private_network.sh: the namespace that the machine's own programs share, and why none could be made.
constexpr char kHostNetwork[] = "CORAL_HOST_NETWORK";
constexpr char kAbsent[] = "CORAL_PRIVATE_NETWORK_ABSENT";

// A namespace made for the test holds its loopback link and nothing else.
bool OnlyLoopback() {
  struct if_nameindex* links = if_nameindex();
  if (!links) return false;
  bool only = true;
  // The list ends with an entry whose index is 0.
  for (const struct if_nameindex* link = links; link->if_index != 0; ++link)
    only = only && std::strcmp(link->if_name, "lo") == 0;
  if_freenameindex(links);
  return only;
}

// The inode number identifies the namespace, so two processes share a network when theirs are
// equal. 0 means it could not be read.
ino_t OwnNetwork() {
  struct stat own {};
  if (stat("/proc/self/ns/net", &own) != 0) return 0;
  return own.st_ino;
}

}  // namespace

std::optional<std::string> NoPrivateNetwork() {
  if (const char* absent = std::getenv(kAbsent)) return absent;
  const char* host = std::getenv(kHostNetwork);
  if (!host) return "the test was not started by private_network.sh";
  const ino_t own = OwnNetwork();
  // An unreadable namespace counts as shared, so doubt leads to refusal.
  if (own == 0 || std::strtoull(host, nullptr, 10) == own) return "the test shares the machine's network";
  if (!OnlyLoopback()) return "the test's network has links other than its loopback";
  return std::nullopt;
}

void SetPrivateLoopback(bool up) {
  if (const auto absent = NoPrivateNetwork()) throw std::runtime_error("the loopback link stays as it is: " + *absent);
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error(std::string("no socket to set the loopback link with: ") + strerror(errno));
  ifreq link{};
  std::strncpy(link.ifr_name, "lo", IFNAMSIZ - 1);
  bool done = ioctl(fd, SIOCGIFFLAGS, &link) == 0;
  // The flags are read first and only IFF_UP is changed, which keeps the link's other flags.
  if (done) {
    link.ifr_flags = static_cast<short>(up ? (link.ifr_flags | IFF_UP) : (link.ifr_flags & ~IFF_UP));
    done = ioctl(fd, SIOCSIFFLAGS, &link) == 0;
  }
  // Saved before close, which may overwrite errno.
  const int error = errno;
  close(fd);
  if (!done) throw std::runtime_error(std::string("the loopback link cannot be set: ") + strerror(error));
}

}  // namespace coral::test
