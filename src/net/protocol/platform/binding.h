// Binding a phone, a device or WeChat to the account. Passwords and tokens travel scrambled.
#pragma once

#include "net/protocol/wire_types.h"

namespace kxproto {

// Named ahead by the requests that they answer.
struct CLPFAccountBindStateAck;
struct CLPFAccountPhoneBindAck;
struct CLPFAccountPhoneChange1Ack;
struct CLPFAccountPhoneChange2Ack;
struct CLPFAccountUniformBindAck;
struct CLPFAccountUniformUnbindAck;

// clang-format off
struct CLPFAccountBindStateReq {
  // In this header a request has an even id and its answer the next one, here 160 and 161.
  // MessageType::Reply looks the answer up in the request's own module, so both need the same mid.
  static constexpr uint16_t mid = kPlatformModule, pid = 160;
  using Ack = CLPFAccountBindStateAck;
  CORAL_FIELDS()
};

struct CLPFAccountBindStateAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 161;
  // The count is a single signed byte here, not the four bytes that other arrays use, so this
  // maximum could not go above 127 without widening bind_type_length.
  static constexpr int32_t kBindTypeArrayMaxLength = 20;
  CORAL_FIELDS(
    (int8_t, errcode)
    (int8_t, bind_type_length)
    // 1 device, 4 WeChat
    (std::vector<int8_t>, bind_type_array, Counted{self.bind_type_length, kBindTypeArrayMaxLength})
  )
};

// DescribeForLog masks sms_app_key, sms_code and password by these exact names. Renaming one of
// them means changing kSecretFields too, or its value would appear in the log.
struct CLPFAccountPhoneBindReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 162;
  using Ack = CLPFAccountPhoneBindAck;
  CORAL_FIELDS(
    (std::string, phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (std::string, password, MaxBytes{64})
    (int32_t, sms_channel)
  )
};

// The body is the one byte of errcode, which makes a frame of 9 bytes.
struct CLPFAccountPhoneBindAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 163;
  CORAL_FIELDS((int8_t, errcode))
};

// Proves the current number.
struct CLPFAccountPhoneChange1Req {
  static constexpr uint16_t mid = kPlatformModule, pid = 164;
  using Ack = CLPFAccountPhoneChange1Ack;
  // The same fields as for binding a phone, but without a password, so sms_channel follows
  // sms_code directly.
  CORAL_FIELDS(
    (std::string, phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (int32_t, sms_channel)
  )
};

struct CLPFAccountPhoneChange1Ack {
  static constexpr uint16_t mid = kPlatformModule, pid = 165;
  CORAL_FIELDS((int8_t, errcode))
};

// Submits the new one.
struct CLPFAccountPhoneChange2Req {
  static constexpr uint16_t mid = kPlatformModule, pid = 166;
  using Ack = CLPFAccountPhoneChange2Ack;
  // The current number is not repeated, so this message alone does not tell which number is being
  // replaced.
  CORAL_FIELDS(
    (std::string, new_phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (int32_t, sms_channel)
  )
};

struct CLPFAccountPhoneChange2Ack {
  static constexpr uint16_t mid = kPlatformModule, pid = 167;
  CORAL_FIELDS((int8_t, errcode))
};

// One request serves several kinds of binding, and type says which. It is unsigned here but signed
// in bind_type_array; 1 and 4 read the same in both. The token is masked in logs by its name.
struct CLPFAccountUniformBindReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 168;
  using Ack = CLPFAccountUniformBindAck;
  CORAL_FIELDS(
    (std::string, phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (uint8_t, type)  // 1 device, 4 WeChat
    (std::string, token, MaxBytes{256})
    (int32_t, sms_channel)
  )
};

struct CLPFAccountUniformBindAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 169;
  CORAL_FIELDS((int8_t, errcode))
};

// Has the fields of the bind request except token. The two layouts therefore agree up to type and
// part after it, where sms_channel comes at once.
struct CLPFAccountUniformUnbindReq {
  static constexpr uint16_t mid = kPlatformModule, pid = 170;
  using Ack = CLPFAccountUniformUnbindAck;
  CORAL_FIELDS(
    (std::string, phone, MaxBytes{16})
    (std::string, sms_app_key, MaxBytes{64})
    (std::string, sms_zone, MaxBytes{10})  // the country's calling code
    (std::string, sms_code, MaxBytes{10})
    (uint8_t, type)
    (int32_t, sms_channel)
  )
};

struct CLPFAccountUniformUnbindAck {
  static constexpr uint16_t mid = kPlatformModule, pid = 171;
  CORAL_FIELDS((int8_t, errcode))
};
// clang-format on

}  // namespace kxproto
