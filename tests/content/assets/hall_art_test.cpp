// The templates against their art: every picture they name is drawn, and the only emoji glyphs they draw are the small
// icons in lines of text that the look's table lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/folders.h"

namespace coral {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every template, by name: the hall's screens and controls, the built-in screens, the inner games and the kit.
std::map<std::string, std::string> Templates() {
  std::map<std::string, std::string> templates;
  for (const char* folder :
       {"assets/hall/UIPrefab", "assets/hall/UIControl", "assets/builtin/UIPrefab", "assets/games", "assets/kit"}) {
    for (const auto& entry : fs::recursive_directory_iterator(test::SourceFolder() / folder)) {
      if (entry.path().extension() == ".qml") templates[entry.path().stem().string()] = Read(entry.path());
    }
  }
  return templates;
}

// The code points of the emoji font's pictures and of the dingbats and arrows that it draws in their place.
bool IsEmoji(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FFFF) || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x25A0 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) || c == 0x3297 || c == 0x3299;
}

// Each emoji of the text, as its own UTF-8 string.
std::set<std::string> EmojiIn(const std::string& text) {
  std::set<std::string> found;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length && at + i < text.size(); ++i) c = (c << 6) | (text[at + i] & 0x3F);
    if (IsEmoji(c)) found.insert(text.substr(at, length));
    at += length;
  }
  return found;
}

// The look's table: each template's row, with the glyphs its middle column names.
std::map<std::string, std::string> LookTable() {
  std::map<std::string, std::string> rows;
  std::istringstream lines(Read(test::SourceFolder() / "docs/look.md"));
  const std::regex row(R"(^\| (\w+) \| ([^|]*) \|)");
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, match, row) && match[1] != "template") rows[match[1]] = match[2];
  }
  return rows;
}

TEST(HallArt, EveryPictureATemplateNamesIsDrawn) {
  const std::regex source(R"re(source: "([^"]+)"\s*[;}\n])re");
  const fs::path assets = test::SourceFolder() / "assets";
  std::vector<fs::path> archives = {assets / "hall", assets / "builtin"};
  for (const auto& game : fs::directory_iterator(assets / "games")) archives.push_back(game.path());
  int named = 0;
  for (const auto& [name, text] : Templates()) {
    for (std::sregex_iterator it(text.begin(), text.end(), source), end; it != end; ++it) {
      const std::string path = (*it)[1];
      bool drawn = false;
      for (const fs::path& archive : archives) {
        for (const char* kind : {".svg", ".png"}) drawn = drawn || fs::exists(archive / (path + kind));
      }
      EXPECT_TRUE(drawn) << name << " names " << path;
      ++named;
    }
  }
  EXPECT_GT(named, 100);
}

TEST(HallArt, AHallTemplateDrawsOnlyTheGlyphsItsRowKeeps) {
  const auto table = LookTable();
  ASSERT_FALSE(table.empty());
  const auto templates = Templates();
  for (const auto& [name, text] : templates) {
    const auto row = table.find(name);
    if (row == table.end()) {
      ADD_FAILURE() << name << " has no row in the look's table";
      continue;
    }
    for (const std::string& glyph : EmojiIn(text)) {
      EXPECT_NE(row->second.find(glyph), std::string::npos)
          << name << " draws " << glyph << " that its row does not keep";
    }
  }
  // Every row is a template that is there.
  for (const auto& [name, glyphs] : table) EXPECT_TRUE(templates.contains(name)) << name;
}

}  // namespace
}  // namespace coral
