// Whatever a server sends, splitting and decoding it ends in messages, a ProtocolError or a broken stream.
#include <algorithm>
#include <cstdlib>

#include "base/json.h"
#include "base/log.h"
#include "net/protocol/binary_writer.h"
#include "net/protocol/frame.h"
#include "net/protocol/frame_splitter.h"
#include "net/protocol/wire_types.h"

namespace coral {
namespace {

using Bytes = std::span<const uint8_t>;

void Check(Bytes frame) {
  std::vector<uint8_t> written;
  try {
    const SharedMessage message = DecodeFrame(frame);
    if (!message) return;
    ToJson((*message).DescribeForLog());
    written = EncodeFrame(*message);
  } catch (const ProtocolError&) {
    return;
  }
  // What we write ourselves must read back as the same message.
  if (EncodeFrame(*DecodeFrame(written)) != written) std::abort();
}

void AsStream(Bytes stream, size_t piece_size) {
  FrameSplitter splitter;
  while (!stream.empty()) {
    const Bytes piece = stream.first(std::min(piece_size, stream.size()));
    stream = stream.subspan(piece.size());
    splitter.Append(piece);
    while (const auto frame = splitter.Next()) Check(*frame);
  }
}

// Chance seldom gets a whole header right, so the input is also tried as a body behind one that is.
void AsBody(uint8_t module, uint8_t pid, Bytes body) {
  constexpr uint16_t kModules[] = {kxproto::kGateModule, kxproto::kPlatformModule, kxproto::kFishingHallModule,
                                   kxproto::kFishingRoomModule};
  BinaryWriter writer;
  writer.BeginFrame(kModules[module % std::size(kModules)], pid);
  for (const uint8_t byte : body) writer.Write(byte);
  Check(writer.EndFrame());
}

}  // namespace
}  // namespace coral

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  coral::log::Redirect([](coral::log::Level, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const coral::Bytes rest(data + 2, size - 2);
  coral::AsStream(rest, data[0] + 1);
  coral::AsBody(data[0], data[1], rest);
  return 0;
}
