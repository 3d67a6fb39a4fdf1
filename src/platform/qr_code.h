// A text as the square of modules of its QR code, without the quiet margin.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace coral {

struct QrCode {
  // Nothing for an empty text and for one that is too long.
  static std::optional<QrCode> Encode(std::string_view text);

  // From the top left. Everything outside the square is light.
  bool IsDark(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size && modules[y * size + x]; }

  int size = 0;
  std::vector<bool> modules;
};

}  // namespace coral
