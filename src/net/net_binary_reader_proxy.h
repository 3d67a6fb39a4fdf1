// Lets a script read a received frame field by field, for the messages that only it knows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/net_byte_array.h"
#include "net/protocol/frame.h"

namespace coral {

// It keeps its frame and has its own position. At the frame's very end every read gives zero or the empty string; a
// number that the end cuts in two throws ProtocolError, as does a frame too short for its ids.
class NetBinaryReaderProxy {
 public:
  explicit NetBinaryReaderProxy(std::shared_ptr<const NetByteArray> frame)
      : frame_(std::move(frame)),
        br_(FrameReader(frame_->data)),
        module_id_(br_.Read<uint16_t>()),
        protocol_id_(br_.Read<uint16_t>()) {}

  uint16_t ModuleId() const { return module_id_; }
  uint16_t ProtocolId() const { return protocol_id_; }

  int8_t ReadInt8() { return Read<int8_t>(); }
  uint8_t ReadUInt8() { return Read<uint8_t>(); }
  int16_t ReadInt16() { return Read<int16_t>(); }
  uint16_t ReadUInt16() { return Read<uint16_t>(); }
  int32_t ReadInt32() { return Read<int32_t>(); }
  uint32_t ReadUInt32() { return Read<uint32_t>(); }
  int64_t ReadInt64() { return Read<int64_t>(); }
  uint64_t ReadUInt64() { return Read<uint64_t>(); }
  std::string ReadString() { return br_.ReadText(ReadUInt16()); }

 private:
  template <class T>
  T Read() {
    return br_.Remaining() == 0 ? T{0} : br_.Read<T>();
  }

  std::shared_ptr<const NetByteArray> frame_;
  BinaryReader br_;
  uint16_t module_id_;
  uint16_t protocol_id_;
};

}  // namespace coral
