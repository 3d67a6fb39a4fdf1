// coral-path-export: writes the path tables from a path tree.
#include <filesystem>
#include <map>
#include <stdexcept>

#include "base/format.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "tools/path_export/path_exporter.h"

namespace coral {
namespace {

// The first argument picks the export, and front() needs at least one to be there; main declares
// it as FORMAT.
int Run(const CommandLine& command_line) {
  // The keys are the accepted values of FORMAT. A further format needs an entry here and a mention
  // in the message below and in main's summary.
  const std::map<std::string, void (PathExporter::*)() const> exports = {{"json", &PathExporter::ExportToJson},
                                                                         {"lua", &PathExporter::ExportToLua},
                                                                         {"excel", &PathExporter::ExportToExcel}};
  const std::string& format = command_line.Arguments().front();
  // Checked before the tree is read, which also means that at() below cannot miss.
  if (!exports.contains(format)) throw UsageError(Format("the format is json, lua or excel, not \"{0}\"", format));

  // Both defaults are relative paths, so they count from the working directory.
  const std::string tree_file = command_line.Get("tree").value_or("assets/paths/fish_paths.json");
  const auto tree = ReadFile(tree_file);
  if (!tree) throw std::runtime_error("cannot read " + tree_file);

  // The tree is parsed in full before an exporter exists, so a malformed tree throws without
  // touching the tables.
  const PathExporter exporter(ParsePathTree(*tree), command_line.Get("out").value_or("assets/Editor/PathEditor"));
  (exporter.*exports.at(format))();
  return 0;
}

}  // namespace
}  // namespace coral

int main(int argc, char** argv) {
  return coral::RunProgram(
      {.name = "coral-path-export",
       .summary = "Writes the tables PathName and PathWayPoints from a path tree. FORMAT is json, lua or excel.",
       .options = {{"tree", "FILE", "the path tree (default: assets/paths/fish_paths.json)"},
                   {"out", "DIR", "where the tables go (default: assets/Editor/PathEditor)"}},
       .arguments = {"FORMAT"}},
      argc, argv, coral::Run);
}
