// Turns a path tree into the tables PathName and PathWayPoints. Paths are numbered from 1, depth first.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <utility>

#include "tools/path_export/path_tree.h"

namespace coral {

// Along the curve that the room's fish swim. Throws std::invalid_argument for fewer than two way points.
float CalculatePathLength(std::span<const Vec3> way_points);

// An export that cannot write both files throws, and leaves the old ones as they were.
class PathExporter {
 public:
  // Expected in the output folder.
  static constexpr std::string_view kConverterName = "PathEditorExcelConverter.exe";

  PathExporter(PathTreeNode root, std::filesystem::path output_folder)
      : root_(std::move(root)), output_folder_(std::move(output_folder)) {}

  void ExportToJson() const;
  void ExportToLua() const;
  // Exports the JSON and starts the spreadsheet converter, without waiting for it.
  void ExportToExcel() const;

 private:
  void WriteTables(std::string_view extension, std::string_view names, std::string_view way_points) const;

  PathTreeNode root_;
  std::filesystem::path output_folder_;
};

}  // namespace coral
