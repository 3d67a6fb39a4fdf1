/*
 * Fills a set of tables from JSON texts, either all at once from a package or folder, or one by
 * name. Both ways go through LoadJson, which looks the name up in TableKinds and lets that kind
 * build the table.
 */
#include "content/tables/table_set.h"

#include <algorithm>

#include "base/format.h"
#include "base/json.h"
#include "content/tables/config_package.h"
#include "content/tables/table_kinds.h"

namespace coral {
namespace {

Value ParseRows(std::string_view table_name, std::string_view json) {
  const auto rows = ParseJson(json);
  const auto is_object = [](const Value& row) { return row.GetKind() == Value::Kind::Map; };
  if (!rows || rows->GetKind() != Value::Kind::List || !std::ranges::all_of(rows->AsList(), is_object)) {
    throw TableError(Format("the table {0} is not a JSON array of objects", table_name));
  }
  return *rows;
}

// The set is local, so a throw on a missing or malformed table discards it whole.
TableSet LoadAll(const TableTexts& texts) {
  TableSet tables;
  for (const TableKind& kind : TableKinds()) {
    if (!kind.in_use) continue;
    const auto text = texts.find(kind.name);
    if (text == texts.end()) throw TableError(Format("the table {0} is missing", kind.name));
    tables.LoadJson(kind.name, text->second);
  }
  return tables;
}

}  // namespace

TableSet::TableSet() {
  // An empty table for each kind, in use or not, so that `at` in Get and Share finds one.
  for (const TableKind& kind : TableKinds()) tables_[kind.type] = kind.build({});
}

TableSet TableSet::FromPackage(std::string_view package) { return LoadAll(ReadConfigPackage(package)); }

TableSet TableSet::FromFolder(const std::filesystem::path& folder) { return LoadAll(ReadTableFolder(folder)); }

void TableSet::LoadJson(std::string_view table_name, std::string_view json) {
  const auto& kinds = TableKinds();
  const auto kind = std::ranges::find(kinds, table_name, &TableKind::name);
  if (kind == kinds.end()) throw TableError(Format("there is no table {0}", table_name));
  // The right side is evaluated first, so a throw leaves the old table in place.
  tables_[kind->type] = kind->build(ParseRows(table_name, json).AsList());
}

}  // namespace coral
