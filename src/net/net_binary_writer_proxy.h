// Lets a script build a frame field by field and send it. It finds the reply among the frames that it is handed.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/net_interfaces.h"
#include "net/protocol/binary_writer.h"

namespace coral {

class NetBinaryWriterProxy {
 public:
  // Only the low 16 bits of each id count.
  NetBinaryWriterProxy(int32_t mid, int32_t pid) {
    bw_.BeginFrame(static_cast<uint16_t>(mid), static_cast<uint16_t>(pid));
  }

  void WriteInt8(int8_t value) { bw_.Write(value); }
  void WriteUInt8(uint8_t value) { bw_.Write(value); }
  void WriteInt16(int16_t value) { bw_.Write(value); }
  void WriteUInt16(uint16_t value) { bw_.Write(value); }
  void WriteInt32(int32_t value) { bw_.Write(value); }
  void WriteUInt32(uint32_t value) { bw_.Write(value); }
  void WriteInt64(int64_t value) { bw_.Write(value); }
  void WriteUInt64(uint64_t value) { bw_.Write(value); }
  void WriteString(std::string_view value, int32_t max_length) { bw_.SafeWriteString(value, max_length); }

  // Sends all that has been written so far, if the connection is established.
  void Send(INetComponent& connection) { connection.Send(bw_.EndFrame()); }

 private:
  BinaryWriter bw_;
};

}  // namespace coral
