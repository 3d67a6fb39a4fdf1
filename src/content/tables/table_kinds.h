// The list of all tables: what ties a table's name in the package to its record.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/value.h"

namespace coral {

struct TableKind {
  // The record's name without its leading "T".
  std::string name;
  std::type_index type;
  // A table that is not in use has a record but is never loaded.
  bool in_use;
  // Makes the Table of the record from JSON objects.
  std::shared_ptr<const void> (*build)(const ValueList& rows);
};

// In load order.
const std::vector<TableKind>& TableKinds();

}  // namespace coral
