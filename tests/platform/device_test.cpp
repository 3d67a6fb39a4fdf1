#include "platform/device.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>

#include <array>
#include <set>

#include "base/text.h"
#include "platform/files.h"
#include "tests/support/folders.h"

namespace coral::test {
namespace {

TEST(Device, TheIdIsMadeOnceAsThirtyTwoHexDigitsInAnOwnerOnlyFile) {
  const TempFolder temp;
  const auto folder = temp.Path() / "data";
  const std::string id = LoadDeviceId(folder);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(FromHex(id)) << id;
  EXPECT_EQ(LoadDeviceId(folder), id);
  EXPECT_NE(LoadDeviceId(temp.Path() / "other"), id);

  struct stat status {};
  ASSERT_EQ(stat((folder / "device_id").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Device, ADamagedIdIsReplacedAndAnUnreadableOneIsKept) {
  // Only thirty two hex digits are an id, read without the spaces about them.
  const std::string kept(32, 'a');
  for (const std::string& stored :
       {std::string("not hex at all"), std::string(32, 'z'), std::string(30, 'a'), std::string(34, 'a')}) {
    SCOPED_TRACE(stored);
    const TempFolder temp;
    WriteFileAtomically(temp.Path() / "device_id", stored);
    const std::string id = LoadDeviceId(temp.Path());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(FromHex(id));
    EXPECT_EQ(ReadFile(temp.Path() / "device_id"), id);
  }
  const TempFolder good;
  WriteFileAtomically(good.Path() / "device_id", " " + kept + "\n");
  EXPECT_EQ(LoadDeviceId(good.Path()), kept);

  // A folder in the file's place cannot be read: the guest's account must not be lost to a new id.
  const TempFolder other;
  std::filesystem::create_directory(other.Path() / "device_id");
  EXPECT_THROW(LoadDeviceId(other.Path()), std::exception);
}

// The address is another machine's way to this one: the first IPv4 address of an interface that is not the loopback,
// and the loopback's only on a machine that has none.
TEST(Device, TheAddressIsAnInterfacesOwnAndTheLoopbackOnlyWhereThereIsNoOther) {
  std::set<std::string> others;
  ifaddrs* first = nullptr;
  ASSERT_EQ(getifaddrs(&first), 0);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
    std::array<char, INET_ADDRSTRLEN> text{};
    const void* address = entry->ifa_addr;
    others.insert(inet_ntop(AF_INET, &static_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size()));
  }
  freeifaddrs(first);
  const std::string address = FirstIpv4Address();
  if (others.empty()) {
    EXPECT_EQ(address, "127.0.0.1");
  } else {
    EXPECT_TRUE(others.contains(address)) << address;
  }
}

TEST(Device, SecureRandomHexHasTheDigitsAskedFor) {
  EXPECT_EQ(SecureRandomHex(0), "");
  EXPECT_EQ(SecureRandomHex(7).size(), 7u);
  EXPECT_NE(SecureRandomHex(32), SecureRandomHex(32));
}

}  // namespace
}  // namespace coral::test
