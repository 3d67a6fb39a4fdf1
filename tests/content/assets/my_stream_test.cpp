#include "content/assets/my_stream.h"

#include <gtest/gtest.h>

#include "content/assets/scrambling.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "tests/support/folders.h"

namespace coral {
namespace {

class MyStreamTest : public testing::Test {
 protected:
  test::TempFolder data_;
  Platform platform_{Settings(), data_.Path(), data_.Path()};
};

// Written in two parts, the file is the marker once and then the scrambled bytes, as the packer stores an archive; the
// caller's buffer is left as it was, and reading back gives the bytes asked for and no more.
TEST_F(MyStreamTest, ScramblesOnlyWhatItTransfersAndMarksTheFileOnce) {
  const std::string archive = "0123456789abcdef";
  std::string buffer = "xx" + archive;
  const std::filesystem::path file = data_.Path() / "a.bundle";
  {
    MyStream stream(file, MyStream::Mode::Write);
    stream.Write(buffer.data(), 2, 6);
    stream.Write(buffer.data(), 8, archive.size() - 6);
    // Each write is in the file as it returns, for whoever reads it while the stream is still open.
    EXPECT_EQ(ReadFile(file), ScrambleArchive(archive, Platform::Get().GetSettings()));
  }
  EXPECT_EQ(buffer, "xx" + archive);
  EXPECT_EQ(ReadFile(file), ScrambleArchive(archive, Platform::Get().GetSettings()));

  MyStream stream(file, MyStream::Mode::Read);
  const int64_t marker = static_cast<int64_t>(Platform::Get().GetSettings().archive_marker.size());
  EXPECT_EQ(stream.Length(), marker + static_cast<int64_t>(archive.size()));
  stream.Seek(marker);
  std::string read(archive.size() + 4, '-');
  EXPECT_EQ(stream.Read(read.data(), 2, archive.size() + 2), archive.size());
  EXPECT_EQ(read, "--" + archive + "--");
}

// Asking the length leaves the stream where it stood, and a seek after a read that ran past the end reads again.
TEST_F(MyStreamTest, ReadsOnWhereItStoodAndAgainAfterTheEnd) {
  const std::string archive = "the archive's bytes";
  const std::filesystem::path file = data_.Path() / "b.bundle";
  MyStream(file, MyStream::Mode::Write).Write(archive.data(), 0, archive.size());
  const int64_t marker = static_cast<int64_t>(Platform::Get().GetSettings().archive_marker.size());

  MyStream stream(file, MyStream::Mode::Read);
  stream.Seek(marker);
  std::string read(archive.size(), '-');
  ASSERT_EQ(stream.Read(read.data(), 0, 4), 4u);
  EXPECT_EQ(stream.Length(), marker + static_cast<int64_t>(archive.size()));
  EXPECT_EQ(stream.Read(read.data(), 4, archive.size() + 10), archive.size() - 4);
  EXPECT_EQ(read, archive);

  stream.Seek(marker + 4);
  std::string again(archive.size() - 4, '-');
  EXPECT_EQ(stream.Read(again.data(), 0, again.size()), again.size());
  EXPECT_EQ(again, archive.substr(4));
}

TEST_F(MyStreamTest, ThrowsForAFileItCannotOpen) {
  EXPECT_THROW(MyStream(data_.Path() / "missing" / "a.bundle", MyStream::Mode::Read), std::runtime_error);
}

}  // namespace
}  // namespace coral
