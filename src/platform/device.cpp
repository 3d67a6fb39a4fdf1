#include "platform/device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <QRandomGenerator>
#include <array>
#include <memory>

#include "base/text.h"
#include "platform/files.h"

namespace coral {

std::string LoadDeviceId(const std::filesystem::path& data_folder) {
  constexpr size_t kDigits = 32;
  const std::filesystem::path file = data_folder / "device_id";
  if (std::filesystem::exists(file)) {
    // Making a new one over a file that merely cannot be read now would lose the guest's account.
    const std::optional<std::string> stored = ReadFile(file);
    if (!stored) throw std::runtime_error("cannot read " + file.string());
    if (const std::string_view id = Trim(*stored); id.size() == kDigits && FromHex(id)) return std::string(id);
  }
  std::string id = SecureRandomHex(kDigits);
  WriteFileAtomically(file, id, FileAccess::OwnerOnly);
  return id;
}

std::string SecureRandomHex(size_t digits) {
  std::string bytes((digits + 1) / 2, '\0');
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return ToHex(bytes).substr(0, digits);
}

std::string FirstIpv4Address() {
  constexpr const char* kLoopback = "127.0.0.1";
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return kLoopback;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, &freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    std::array<char, INET_ADDRSTRLEN> text{};
    const void* address = entry->ifa_addr;
    return inet_ntop(AF_INET, &static_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
  }
  return kLoopback;
}

}  // namespace coral
