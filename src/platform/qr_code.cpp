/*
 * Has libqrencode encode the bytes with its lowest error correction, then copies the result, row
 * by row, into one bool for each module.
 */
#include "platform/qr_code.h"

#include <qrencode.h>

#include <memory>
#include <utility>

namespace coral {

std::optional<QrCode> QrCode::Encode(std::string_view text) {
  constexpr int kSmallestVersionThatFits = 0;
  if (text.empty() || !std::in_range<int>(text.size())) return std::nullopt;
  const std::unique_ptr<QRcode, void (*)(QRcode*)> encoded(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()),
                        kSmallestVersionThatFits, QR_ECLEVEL_L),
      &QRcode_free);
  if (!encoded) return std::nullopt;
  QrCode code{.size = encoded->width};
  // Only the lowest bit tells dark from light. A width of 21 gives 441 modules.
  for (int i = 0; i < code.size * code.size; ++i) code.modules.push_back((encoded->data[i] & 1) != 0);
  return code;
}

}  // namespace coral
