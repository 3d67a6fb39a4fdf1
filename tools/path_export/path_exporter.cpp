/*
 * Flattens a path tree into numbered paths, measures each along its curve and writes the result as
 * a pair of tables. Each format starts from CollectPaths, which walks the tree once and fixes the
 * id, length and points text of the paths, so the formats differ only in how they spell the same
 * data. Faults in a path throw during that walk, before WriteTables touches the disk. The
 * spreadsheet export builds on the JSON one.
 */
#include "tools/path_export/path_exporter.h"

#include <spawn.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "base/format.h"
#include "base/json.h"
#include "platform/files.h"
#include "room/model/path_curve.h"

namespace coral {
namespace {

// The number of straight pieces that stand in for the curve when it is measured. Changing it
// shifts the exported lengths slightly, as well as the time an export takes.
constexpr int kLengthSteps = 10'000;

struct CollectedPath {
  int id;
  std::string name;
  float length;
  // JSON: [[x, y, z], ...].
  std::string points;
};

// The start comes from the node's own position and is not among its waypoints. Coordinates lose
// their fraction toward zero, so -12.7 becomes -12. A closed path repeats its start at the end:
// start A with waypoints B and C gives A, B, C, A.
std::vector<Vec3> WayPointsOf(const PathTreeNode& node, Vec3 world_position) {
  std::vector<Vec3> way_points{glm::trunc(world_position)};
  for (const Vec3& point : *node.waypoints) way_points.push_back(glm::trunc(point));
  if (node.closed) way_points.push_back(way_points.front());
  return way_points;
}

std::string PointsText(std::span<const Vec3> way_points) {
  // The coordinates are whole by now but still floats; the conversion puts integers into the list.
  const auto whole = [](float coordinate) { return Value(coordinate).AsInt(); };
  ValueList triples;
  for (const Vec3& point : way_points) triples.push_back(ValueList{whole(point.x), whole(point.y), whole(point.z)});
  return ToJson(triples);
}

// Positions add up on the way down, while waypoints are taken as they stand. Under a parent at
// (100, 0, 0), a node at (-1200, 0, 0) starts its path at (-1100, 0, 0).
void Collect(const PathTreeNode& node, Vec3 parent_position, std::vector<CollectedPath>& paths) {
  const Vec3 position = parent_position + node.position;
  if (node.waypoints) {
    try {
      const std::vector<Vec3> way_points = WayPointsOf(node, position);
      // Counts only the paths collected so far, so nodes without waypoints use up no number and a
      // node comes before its children. Inserting a path renumbers those after it.
      const int id = static_cast<int>(paths.size()) + 1;
      paths.push_back({id, node.name, CalculatePathLength(way_points), PointsText(way_points)});
    } catch (const std::exception& error) {
      // An open path with an empty waypoint list ends up here, since its start alone is too short
      // to measure. The children are visited outside the try, so the message carries just the name
      // of the failing node.
      throw std::runtime_error(Format("{0}: {1}", node.name, error.what()));
    }
  }
  for (const PathTreeNode& child : node.children) Collect(child, position, paths);
}

std::vector<CollectedPath> CollectPaths(const PathTreeNode& root) {
  std::vector<CollectedPath> paths;
  Collect(root, Vec3(0), paths);
  return paths;
}

std::string LuaString(std::string_view text) {
  std::string quoted = "\"";
  // The bytes must be unsigned: where char is signed, those of UTF-8 text would be negative, fall
  // below the space and be escaped. Lua's escapes are decimal, so a line feed becomes \010.
  for (const unsigned char byte : text) {
    if (byte == '"' || byte == '\\' || byte < ' ') {
      // Always three digits, or a digit that follows would be read as part of the escape.
      quoted += Format("\\{0:D3}", byte);
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted + '"';
}

// Taken by value because the argument array needs a mutable pointer. posix_spawn returns its error
// instead of setting errno, and does not search PATH.
void StartProgram(std::string program) {
  char* const arguments[] = {program.data(), nullptr};
  if (const int error = posix_spawn(nullptr, program.c_str(), nullptr, nullptr, arguments, environ)) {
    throw std::system_error(error, std::generic_category(), "the JSON is written, but cannot start " + program);
  }
}

}  // namespace

float CalculatePathLength(std::span<const Vec3> way_points) {
  if (way_points.size() < 2) throw std::invalid_argument("a path needs a way point beside its start");
  const std::vector<Vec3> curve = CreateCurvePath(way_points);
  float length = 0;
  Vec3 previous = way_points.front();
  // Step 0 is the start, already held in previous. The last step divides to exactly 1, the end of
  // the curve; without the cast, the integer division would give 0 for all steps before it.
  for (int step = 1; step <= kLengthSteps; ++step) {
    const Vec3 point = GetCurveInterPoint(curve, static_cast<float>(step) / kLengthSteps);
    length += glm::distance(std::exchange(previous, point), point);
  }
  return length;
}

void PathExporter::ExportToJson() const {
  ValueList names;
  ValueList way_points;
  for (const CollectedPath& path : CollectPaths(root_)) {
    names.push_back(ValueMap{{"Id", path.id}, {"name", path.name}});
    way_points.push_back(
        ValueMap{{"Id", path.id}, {"key", path.name}, {"length", path.length}, {"points", path.points}});
  }
  WriteTables(".json", ToJson(names) + '\n', ToJson(way_points) + '\n');
}

void PathExporter::ExportToLua() const {
  std::string names = "return{\n";
  std::string way_points = names;
  for (const CollectedPath& path : CollectPaths(root_)) {
    const std::string name = LuaString(path.name);
    names += Format("[{0}]={{Id={0},name={1}}},\n", path.id, name);
    // The names are keyed by id but the way points by name, so looking up a path relies on names
    // being distinct within the tree.
    way_points += Format("[{0}]={{length={1},points={2},}},\n", name, path.length, LuaString(path.points));
  }
  WriteTables(".lua", names + "}\n", way_points + "}\n");
}

void PathExporter::ExportToExcel() const {
  // Runs first so that the converter starts only once both tables are written; a failed write
  // throws past the start.
  ExportToJson();
  StartProgram(output_folder_ / kConverterName);
}

void PathExporter::WriteTables(std::string_view extension, std::string_view names, std::string_view way_points) const {
  const auto names_file = output_folder_ / Format("PathName{0}", extension);
  // Read before the first write replaces it. No value here means that there was nothing to
  // restore, and undoing then removes the new file.
  const auto old_names = ReadFile(names_file);
  WriteFileAtomically(names_file, names);
  try {
    WriteFileAtomically(output_folder_ / Format("PathWayPoints{0}", extension), way_points);
  } catch (const std::exception&) {
    // The two files only make sense as a pair.
    if (old_names) {
      WriteFileAtomically(names_file, *old_names);
    } else {
      std::filesystem::remove(names_file);
    }
    throw;
  }
}

}  // namespace coral
