// Every configuration table. The client has one set (table_helper.h); a server or a tool makes its own.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "content/tables/table.h"

namespace coral {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TableSet {
 public:
  // Every table starts empty.
  TableSet();

  // Both load every table that is in use, and throw when one is missing or malformed.
  static TableSet FromPackage(std::string_view package);
  static TableSet FromFolder(const std::filesystem::path& folder);

  // The reference lasts until that table is loaded again.
  template <class T>
  const Table<T>& Get() const {
    return *static_cast<const Table<T>*>(tables_.at(typeid(T)).get());
  }
  // The table for keeps. Each load makes a new one, so comparing pointers tells whether there has been a reload.
  template <class T>
  std::shared_ptr<const Table<T>> Share() const {
    return std::static_pointer_cast<const Table<T>>(tables_.at(typeid(T)));
  }

  template <class T>
  void LoadData(std::vector<T> rows) {
    tables_[typeid(T)] = std::make_shared<Table<T>>(std::move(rows));
  }
  // Replaces a table by the rows of a JSON array of objects. A cell that does not convert is logged and left at its
  // default. Any other fault throws TableError and leaves the table as it was.
  void LoadJson(std::string_view table_name, std::string_view json);

 private:
  std::unordered_map<std::type_index, std::shared_ptr<const void>> tables_;
};

}  // namespace coral
