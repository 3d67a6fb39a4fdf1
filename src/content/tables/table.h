// One configuration table: its rows in table order, indexed by `Id`, or by `Id` and `SubId` where rows have both.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace coral {

template <class T>
concept HasSubId = requires(T row) {
  row.SubId;
};

// A table never changes its set of rows; a reload makes a new table. Rows are shared, so one that a reader holds
// outlives a reload with its old values. A lookup that misses gives null and logs nothing.
template <class T>
class Table {
 public:
  using Row = std::shared_ptr<T>;

  Table() = default;
  // A row with the key of an earlier one takes that row's place. Rows of one `Id` are gathered behind the first.
  explicit Table(std::vector<T> records);

  const std::vector<Row>& Rows() const { return rows_; }

  Row GetRow(int32_t id) const requires(!HasSubId<T>) { return Find({id, 0}); }
  Row GetRow(int32_t id, int32_t sub_id) const requires HasSubId<T> { return Find({id, sub_id}); }
  std::vector<Row> GetSubRows(int32_t id) const requires HasSubId<T> {
    return Where([id](const T& row) { return row.Id == id; });
  }

  // `test` takes a `const T&`.
  Row FirstWhere(auto&& test) const { return Search(rows_.begin(), rows_.end(), test); }
  Row LastWhere(auto&& test) const { return Search(rows_.rbegin(), rows_.rend(), test); }
  std::vector<Row> Where(auto&& test) const {
    std::vector<Row> found;
    for (const Row& row : rows_) {
      if (test(*row)) found.push_back(row);
    }
    return found;
  }
  // Null when the table is empty.
  Row LastRow() const { return rows_.empty() ? nullptr : rows_.back(); }

 private:
  using Key = std::pair<int32_t, int32_t>;

  static Key KeyOf(const T& row) {
    if constexpr (HasSubId<T>) return {row.Id, row.SubId};
    return {row.Id, 0};
  }

  static Row Search(auto row, auto end, auto& test) {
    while (row != end && !test(**row)) ++row;
    return row == end ? nullptr : *row;
  }

  Row Find(Key key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second;
  }

  std::vector<Row> rows_;
  std::map<Key, Row> index_;
};

// The keys without their repeats, with those of one id gathered behind the first of them.
std::vector<std::pair<int32_t, int32_t>> InTableOrder(const std::vector<std::pair<int32_t, int32_t>>& keys);

template <class T>
Table<T>::Table(std::vector<T> records) {
  std::vector<Key> keys;
  for (T& record : records) {
    keys.push_back(KeyOf(record));
    index_[keys.back()] = std::make_shared<T>(std::move(record));
  }
  for (const Key& key : InTableOrder(keys)) rows_.push_back(index_[key]);
}

}  // namespace coral
