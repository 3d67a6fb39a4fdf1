// How the client reads its tables: `TItemHelper::GetRow(id, sub_id)`. Table (table.h) explains each operation.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/type_name.h"
#include "content/tables/table_set.h"

namespace coral {

// The client's own set, which is forgotten when the client shuts down.
TableSet& ClientTables();

[[noreturn]] void ThrowMissingRow(const std::string& table_name, const std::vector<int32_t>& key);

// The row that the code cannot do without. Throws TableError when it is missing.
template <class T, class... Key>
std::shared_ptr<T> RequireRow(const TableSet& tables, Key... key);

template <class T>
struct TableHelper {
  using TableType = T;
  using Row = std::shared_ptr<T>;

  static std::string TableName() { return TypeName<T>().substr(1); }

  // By id, or by id and sub-id. Null when there is none.
  static Row GetRow(auto... key) { return Current().GetRow(key...); }
  // The same, but throws TableError in place of answering null.
  static Row RequireRow(auto... key) { return coral::RequireRow<T>(ClientTables(), key...); }
  static std::vector<Row> GetSubRows(int32_t id) { return Current().GetSubRows(id); }

  // In table order. A reload ends the reference, so a task that waits between rows walks a copy.
  static const std::vector<Row>& Rows() { return Current().Rows(); }
  static Row FirstWhere(auto&& test) { return Current().FirstWhere(test); }
  static Row LastWhere(auto&& test) { return Current().LastWhere(test); }
  static std::vector<Row> Where(auto&& test) { return Current().Where(test); }
  static Row LastRow() { return Current().LastRow(); }

  // A different pointer after each reload: what is computed from a table keeps this one to know when it is stale.
  static std::shared_ptr<const Table<T>> DataMap() { return ClientTables().Share<T>(); }
  static std::shared_ptr<const Table<T>> GroupDataMap() requires HasSubId<T> { return DataMap(); }

  static void LoadData(std::vector<T> rows) { ClientTables().LoadData(std::move(rows)); }

 private:
  static const Table<T>& Current() { return ClientTables().Get<T>(); }
};

template <class T, class... Key>
std::shared_ptr<T> RequireRow(const TableSet& tables, Key... key) {
  auto row = tables.Get<T>().GetRow(key...);
  if (!row) ThrowMissingRow(TableHelper<T>::TableName(), {static_cast<int32_t>(key)...});
  return row;
}

}  // namespace coral
