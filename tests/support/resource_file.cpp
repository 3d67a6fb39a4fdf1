/*
 * Writes the given files into a temporary folder with a list that names them, runs the resource
 * compiler over the list and returns the bytes it made.
 */
#include "tests/support/resource_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/support/folders.h"

namespace coral::test {

std::string MakeResourceFile(const std::map<std::string, std::string>& files, const std::string& options) {
  const TempFolder folder;
  std::ostringstream list;
  list << "<RCC><qresource prefix=\"/\">\n";
  for (const auto& [name, bytes] : files) {
    // "UIPrefab/a.qml" is written to files/UIPrefab/a.qml, but its alias keeps the plain name, so
    // "files/" is no part of its path in the resource file.
    const std::filesystem::path file = folder.Path() / "files" / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    list << "<file alias=\"" << name << "\">files/" << name << "</file>\n";
  }
  list << "</qresource></RCC>\n";
  std::ofstream(folder.Path() / "files.qrc") << list.str();
  const std::filesystem::path output = folder.Path() / "files.rcc";
  // The quotes hold each path together as one word; the options stay unquoted so that the shell
  // splits them into several.
  const std::string command = "'" CORAL_RCC "' --binary " + options + " -o '" + output.string() + "' '" +
                              (folder.Path() / "files.qrc").string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("the resource compiler failed: " + command);
  std::ifstream input(output, std::ios::binary);
  return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

}  // namespace coral::test
