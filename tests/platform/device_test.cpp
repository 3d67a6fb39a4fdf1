#include "platform/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
  const TempFolder temp;
  WriteFileAtomically(temp.Path() / "device_id", "not hex at all");
  const std::string id = LoadDeviceId(temp.Path());
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(ReadFile(temp.Path() / "device_id"), id);

  // A folder in the file's place cannot be read: the guest's account must not be lost to a new id.
  const TempFolder other;
  std::filesystem::create_directory(other.Path() / "device_id");
  EXPECT_THROW(LoadDeviceId(other.Path()), std::exception);
}

TEST(Device, SecureRandomHexHasTheDigitsAskedFor) {
  EXPECT_EQ(SecureRandomHex(0), "");
  EXPECT_EQ(SecureRandomHex(7).size(), 7u);
  EXPECT_NE(SecureRandomHex(32), SecureRandomHex(32));
}

}  // namespace
}  // namespace coral::test
