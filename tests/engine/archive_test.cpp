#include "engine/archive.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/resource_file.h"
#include "tests/support/test_log.h"

namespace coral {
namespace {

// Big enough for the resource compiler to compress it.
const std::string kLongText(5000, 'w');

std::string ResourceFile() {
  return test::MakeResourceFile({{"UIPrefab/a.qml", "Item {}"}, {"Art/long.txt", kLongText}});
}

// Printable bytes that do not repeat, long enough that what follows them lies past the first 256 bytes.
std::string Scattered(size_t length) {
  std::string text;
  uint32_t state = 7;
  for (size_t i = 0; i < length; ++i) {
    state = state * 1103515245 + 12345;
    text += static_cast<char>(' ' + (state >> 16) % 95);
  }
  return text;
}

// Every format that the resource compiler writes, with either compression, each with names of more than one byte a
// character, a compressed file, an empty one and offsets past 255.
TEST(Archive, MountsEveryFormatOfTheResourceCompiler) {
  const std::string scattered = Scattered(600);
  for (const char* options : {"--format-version 1 --compress-algo zlib", "--format-version 2 --compress-algo zlib",
                              "--format-version 3", "--format-version 3 --compress-algo zlib"}) {
    SCOPED_TRACE(options);
    const ArchivePtr archive = Archive::Open(Archive::Seal(test::MakeResourceFile({{"Art/long.txt", kLongText},
                                                                                   {"Art/scattered.txt", scattered},
                                                                                   {"文字/金币.txt", "金币"},
                                                                                   {"empty.txt", ""},
                                                                                   {"UIPrefab/a.qml", "Item {}"}},
                                                                                  options)),
                                             "/formats");
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->Read("Art/long.txt"), kLongText);
    EXPECT_EQ(archive->Read("Art/scattered.txt"), scattered);
    EXPECT_EQ(archive->Read("文字/金币.txt"), "金币");
    EXPECT_EQ(archive->Read("empty.txt"), "");
    EXPECT_EQ(archive->Read("/UIPrefab/a.qml"), "Item {}") << "a name may begin with a slash";
    EXPECT_EQ(archive->Find("UIPrefab/a.qml"), ":/formats/UIPrefab/a.qml");
    EXPECT_EQ(archive->Find("/IPrefab/a.qml"), std::nullopt);
    EXPECT_EQ(archive->Find("文字"), std::nullopt);
  }
}

TEST(Archive, IsMountedAtItsRootWrittenAnyWay) {
  const struct {
    const char* root;
    const char* path;
  } cases[] = {
      {"/round", ":/round/one.txt"},
      {"/round/", ":/round/one.txt"},
      {"round", ":/round/one.txt"},
      {"//", ":/one.txt"},
      {"/", ":/one.txt"},
  };
  for (const auto& [root, path] : cases) {
    const ArchivePtr archive = Archive::Open(Archive::Seal(test::MakeResourceFile({{"one.txt", "1"}})), root);
    ASSERT_TRUE(archive) << root;
    EXPECT_EQ(archive->Find("one.txt"), path) << root;
    EXPECT_EQ(archive->Read("one.txt"), "1") << root;
  }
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

// A resource file of one file, "one.txt", made to be patched: its root folder is its tree's first entry, and the file
// its second.
class OneFile {
 public:
  OneFile() : bytes_(test::MakeResourceFile({{"one.txt", "1"}}, "--format-version 3")) {}

  // Where the entries and the names begin, and the places of the file's entry.
  uint32_t Tree() const { return Get32(8); }
  uint32_t Data() const { return Get32(12); }
  uint32_t Names() const { return Get32(16); }
  static constexpr uint32_t kEntry = 22;
  uint32_t FileEntry() const { return Tree() + kEntry; }

  uint32_t Get32(size_t at) const {
    return uint32_t(uint8_t(bytes_.at(at))) << 24 | uint32_t(uint8_t(bytes_.at(at + 1))) << 16 |
           uint32_t(uint8_t(bytes_.at(at + 2))) << 8 | uint8_t(bytes_.at(at + 3));
  }
  OneFile& Put32(size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<char>(value >> (24 - 8 * i));
    return *this;
  }
  OneFile& Put(size_t at, char byte) {
    bytes_.at(at) = byte;
    return *this;
  }
  // Bytes at the end, and their offset from the start of the file.
  uint32_t Append(std::string_view more) {
    const auto at = static_cast<uint32_t>(bytes_.size());
    bytes_.append(more);
    return at;
  }
  // The file's name replaced by one of a single 'o' that ends the file.
  OneFile& NameEndingTheFile() {
    const uint32_t at = Append(std::string("\0\1\0\0\0\x6f\0o", 8));
    return Put32(FileEntry(), at - Names());
  }
  // The file's payload replaced by one that claims `length` bytes and ends the file.
  OneFile& PayloadEndingTheFile(uint32_t length) {
    const uint32_t at = Append(std::string(4, '\0'));
    Put32(at, length);
    return Put32(FileEntry() + 10, at - Data());
  }
  // The bytes that spell the file's name, UTF-16 from its second byte on.
  size_t NameUnit(char16_t unit) const {
    const size_t at = bytes_.find(std::string("\0o\0n\0e\0.\0t\0x\0t", 14));
    const size_t index = std::u16string_view(u"one.txt").find(unit);
    return at + 2 * index + 1;
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A file whose tree lies over its own header, cut three bytes into the flags of version 3: a tree that the walk finds
// sound, which the file is too short to hold with its header.
std::string CutInItsFlags() {
  std::string bytes("qres\0\0\0\x03", 8);
  bytes += std::string("\0\0\0\0", 4);    // the tree, at the start
  bytes += std::string("\0\0\0\x13", 4);  // the payloads, from byte 19
  bytes += std::string(4 + 3, '\0');      // the names, and three bytes of the flags
  return bytes;
}

// A file of version 1 one byte shorter than its header, whose tree's root, laid over the header, is a file of no bytes
// whose payload is the tree's offset.
std::string CutInItsHeader() {
  std::string bytes("qres\0\0\0\x01", 8);
  bytes += std::string("\0\0\0\0", 4);    // the tree, at the start
  bytes += std::string("\0\0\0\x08", 4);  // the payloads, from byte 8
  bytes += std::string(3, '\0');          // three bytes of the names' offset
  return bytes;
}

TEST(Archive, TakesFilesThatEndExactlyWhereTheResourceFileDoes) {
  const ArchivePtr named = Archive::Open(Archive::Seal(OneFile().NameEndingTheFile().Bytes()), "/edges");
  ASSERT_TRUE(named);
  EXPECT_TRUE(named->Find("o"));
  EXPECT_FALSE(named->Find("one.txt"));
  const ArchivePtr emptied = Archive::Open(Archive::Seal(OneFile().PayloadEndingTheFile(0).Bytes()), "/edges");
  ASSERT_TRUE(emptied);
  EXPECT_EQ(emptied->Read("one.txt"), "");
}

// Folders nested as deep as a tree may go, and one more.
TEST(Archive, TakesATreeSixtyFourDeepAndNoDeeper) {
  std::string deepest;
  for (int i = 0; i < 63; ++i) deepest += "d/";
  const ArchivePtr archive =
      Archive::Open(Archive::Seal(test::MakeResourceFile({{deepest + "f.txt", "deep"}})), "/deep");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->Read(deepest + "f.txt"), "deep");
  test::ExpectError("refused");
  EXPECT_EQ(Archive::Open(Archive::Seal(test::MakeResourceFile({{deepest + "d/f.txt", "deeper"}})), "/deep"), nullptr);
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
      {"another magic", Archive::Seal(OneFile().Put(3, 'z').Bytes())},
      {"version 0", Archive::Seal(OneFile().Put32(4, 0).Bytes())},
      {"version 4", Archive::Seal(OneFile().Put32(4, 4).Bytes())},
      {"a header cut short", Archive::Seal(CutInItsHeader())},
      {"a header cut in its flags", Archive::Seal(CutInItsFlags())},
      {"a folder that holds itself", Archive::Seal(OneFile().Put32(OneFile().Tree() + 10, 0).Bytes())},
      {"a name with a slash", Archive::Seal(OneFile().Put(OneFile().NameUnit(u'.'), '/').Bytes())},
      {"a name past the end", Archive::Seal([] {
         OneFile file;
         const uint32_t at = file.Append(std::string("\0\x0a\0\0\0\0", 6) + std::string(15, 'n'));
         return file.Put32(file.FileEntry(), at - file.Names()).Bytes();
       }())},
      {"a payload one byte longer than the file", Archive::Seal(OneFile().PayloadEndingTheFile(1).Bytes())},
      {"a payload past the end", Archive::Seal(OneFile().Put32(OneFile().FileEntry() + 10, 0x7ffffff0).Bytes())},
  };
  for (const auto& [what, bytes] : cases) {
    test::ExpectError("refused");
    EXPECT_EQ(Archive::Open(bytes, "/damaged"), nullptr) << what;
  }
}

}  // namespace
}  // namespace coral
