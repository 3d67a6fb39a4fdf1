// Texts that the shop, the pay screens, the vault and the gifts share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coral {

// Another player's words, such as a nickname, inside a label's markup: shown as they stand, never read as markup.
std::string LiteralText(std::string_view text);
// The price in yuan of an amount in fen: "6" for 600, "6.50" for 650.
std::string YuanText(int64_t fen);
// A count typed by the player: digits only, within 64 bits. Nothing for anything else, the empty text included.
std::optional<int64_t> ParseCount(std::string_view text);

}  // namespace coral
