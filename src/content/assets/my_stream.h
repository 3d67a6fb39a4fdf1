// A file stream over an archive file as it is stored: the marker, then the archive with every byte XORed with the
// archive key. Reading unscrambles and writing scrambles, with the keys of the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace coral {

class MyStream {
 public:
  enum class Mode { Read, Write };

  // Throws std::runtime_error when the file cannot be opened.
  MyStream(const std::filesystem::path& path, Mode mode);

  int64_t Length();
  void Seek(int64_t offset);
  // Reads up to `count` bytes into buffer + offset and unscrambles only those; answers how many were read.
  size_t Read(char* buffer, size_t offset, size_t count);
  // Writes a scrambled copy of `count` bytes from buffer + offset; the caller's bytes stay as they are. The marker
  // goes before the first write only. Throws std::runtime_error when the file cannot take them.
  void Write(const char* buffer, size_t offset, size_t count);

 private:
  std::fstream file_;
  uint8_t key_;
  std::string marker_;
  bool marked_ = false;
};

}  // namespace coral
