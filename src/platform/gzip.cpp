#include "platform/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace coral {
namespace {

// The largest window, plus 16 for gzip's wrapper in place of zlib's.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kBlockBytes = 32 * 1024;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Runs `step` over all of `input`.
std::optional<std::string> Pour(z_stream& stream, std::string_view input, size_t max_bytes, int (*step)(z_stream&)) {
  if (!std::in_range<uInt>(input.size())) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<char, kBlockBytes> block;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    status = step(stream);
    output.append(block.data(), block.size() - stream.avail_out);
    if (output.size() > max_bytes) return std::nullopt;
  }
  if (status != Z_STREAM_END) return std::nullopt;
  return output;
}

// A gzip file may be several members, one after another.
int InflateMembers(z_stream& stream) {
  const int status = inflate(&stream, Z_NO_FLUSH);
  return status == Z_STREAM_END && stream.avail_in > 0 ? inflateReset(&stream) : status;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  const StreamEnd end(&stream, &deflateEnd);
  return Pour(stream, bytes, std::string::npos, [](z_stream& s) { return deflate(&s, Z_FINISH); }).value();
}

std::optional<std::string> Gunzip(std::string_view packed, size_t max_bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const StreamEnd end(&stream, &inflateEnd);
  return Pour(stream, packed, max_bytes, &InflateMembers);
}

}  // namespace coral
