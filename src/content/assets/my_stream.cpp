/*
 * Stores an archive as a marker followed by its bytes XORed with a one-byte key, and undoes the
 * XOR on reading. Read does not skip the marker, so a reader must first Seek past it.
 */
#include "content/assets/my_stream.h"

#include <stdexcept>
#include <utility>

#include "platform/platform.h"

namespace coral {

MyStream::MyStream(const std::filesystem::path& path, Mode mode)
    : file_(path, std::ios::binary | (mode == Mode::Read ? std::ios::in : std::ios::out | std::ios::trunc)),
      key_(Platform::Get().GetSettings().archive_key),
      marker_(Platform::Get().GetSettings().archive_marker) {
  if (!file_) throw std::runtime_error("cannot open " + path.string());
}

int64_t MyStream::Length() {
  const auto at = file_.tellg();
  file_.seekg(0, std::ios::end);
  const int64_t length = file_.tellg();
  file_.seekg(at);
  return length;
}

void MyStream::Seek(int64_t offset) {
  // A read that ran into the end leaves the fail bit set, and seekg does nothing until it is
  // cleared.
  file_.clear();
  file_.seekg(offset);
}

size_t MyStream::Read(char* buffer, size_t offset, size_t count) {
  file_.read(buffer + offset, static_cast<std::streamsize>(count));
  const auto read = static_cast<size_t>(file_.gcount());
  for (size_t i = 0; i < read; ++i)
    buffer[offset + i] = static_cast<char>(static_cast<uint8_t>(buffer[offset + i]) ^ key_);
  return read;
}

void MyStream::Write(const char* buffer, size_t offset, size_t count) {
  std::string scrambled(buffer + offset, count);
  for (char& byte : scrambled) byte = static_cast<char>(static_cast<uint8_t>(byte) ^ key_);
  // Even a first write of 0 bytes puts the marker down.
  if (!std::exchange(marked_, true)) file_.write(marker_.data(), static_cast<std::streamsize>(marker_.size()));
  file_.write(scrambled.data(), static_cast<std::streamsize>(scrambled.size()));
  // Flushing makes a full disk fail in this call; at closing the error would go unseen.
  file_.flush();
  if (!file_) throw std::runtime_error("cannot write an archive file");
}

}  // namespace coral
