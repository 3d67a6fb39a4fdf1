#include "engine/archive.h"

#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "tests/support/resource_file.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

// Big enough for the resource compiler to compress it.
const std::string kLongText(5000, 'w');

std::string ResourceFile() {
  return test::MakeResourceFile({{"UIPrefab/a.qml", "Item {}"}, {"Art/long.txt", kLongText}});
}

TEST(Archive, MountsItsFilesForAsLongAsItIsHeld) {
  ArchivePtr archive = Archive::Open(Archive::Seal(ResourceFile()), "/round");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Find("UIPrefab/a.qml"), ":/round/UIPrefab/a.qml");
  EXPECT_EQ(archive->Read("UIPrefab/a.qml"), "Item {}");
  EXPECT_EQ(archive->Read("Art/long.txt"), kLongText);
  EXPECT_EQ(archive->Find("UIPrefab"), std::nullopt) << "a folder is no file";
  EXPECT_EQ(archive->Find("UIPrefab/b.qml"), std::nullopt);
  EXPECT_TRUE(QFile::exists(":/round/UIPrefab/a.qml"));

  archive.reset();
  EXPECT_FALSE(QFile::exists(":/round/UIPrefab/a.qml"));
}

TEST(Archive, AnswersOnlyForItsOwnFilesBesideOthersAtTheSameRoot) {
  const ArchivePtr first = Archive::Open(Archive::Seal(test::MakeResourceFile({{"one.txt", "1"}})), "/shared");
  const ArchivePtr second = Archive::Open(Archive::Seal(test::MakeResourceFile({{"two.txt", "2"}})), "/shared/");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->Read("one.txt"), "1");
  EXPECT_EQ(second->Read("two.txt"), "2");
  EXPECT_EQ(first->Find("two.txt"), std::nullopt);
  EXPECT_EQ(second->Find("one.txt"), std::nullopt);
}

std::string Flipped(std::string bytes, size_t at) {
  bytes.at(at) ^= 0x01;
  return bytes;
}

// A resource file whose checksum is right but whose tree points past its end.
std::string Malformed(std::string resource_file) {
  resource_file[8] = '\x7f';
  return Archive::Seal(resource_file);
}

TEST(Archive, RefusesDamagedBytesBeforeQtSeesThem) {
  const std::string resource_file = ResourceFile();
  const std::string sealed = Archive::Seal(resource_file);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut", sealed.substr(0, sealed.size() - 1)},
      {"only the header", sealed.substr(0, 40)},
      {"a flipped byte in the files", Flipped(sealed, sealed.size() - 3)},
      {"a flipped byte in the checksum", Flipped(sealed, 10)},
      {"a wrong signature", Flipped(sealed, 0)},
      {"a resource file that is not sealed", resource_file},
      {"sealed bytes that are no resource file", Archive::Seal("qres but nothing more")},
      {"a tree past the end", Malformed(resource_file)},
  };
  for (const auto& [what, bytes] : cases) {
    test::ExpectError("refused");
    EXPECT_EQ(Archive::Open(bytes, "/damaged"), nullptr) << what;
  }
}

}  // namespace
}  // namespace coral
