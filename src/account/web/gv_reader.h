// Maps an answer, in JSON or XML, onto a response. Each field names the member that it is read from:
//
//   CORAL_FIELDS(
//     (int64_t, Port, "port")
//     (std::vector<Prize>, Prizes, "prizes", "prize")  // {"prizes": {"prize": [...]}}
//   )
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "account/web/gv_constants.h"
#include "account/web/gv_response.h"
#include "base/value.h"

namespace coral {

enum class GVResponseFormat { Unspecific, Xml, Json };

// Whatever cannot be read throws GVException. A member that is missing or null leaves its field as it is.
class GVReader {
 public:
  template <std::derived_from<GVResponse> T>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the body moves into the response below
  static T Parse(std::string body, GVResponseFormat format) {
    const GVReader reader(format);
    const Value members = reader.Unwrap(body);
    T response;
    reader.ReadMember(members, response.err_code, gv_constants::kErrorCode);
    reader.ReadMember(members, response.err_msg, gv_constants::kErrorMsg);
    if constexpr (Record<T>) reader.Read(members, response);
    response.body = std::move(body);
    return response;
  }

 private:
  explicit GVReader(GVResponseFormat format) : format_(format) {}

  // The content of the answer's first member or root element, whatever its name.
  Value Unwrap(std::string_view body) const;
  ValueList ItemsOf(const Value& items) const;

  static void Read(const Value& value, std::string& field);
  static void Read(const Value& value, int64_t& field);
  static void Read(const Value& value, bool& field);

  template <Record T>
  void Read(const Value& members, T& record) const {
    T::VisitFields(record, [&](const char*, auto& field, auto... names) { ReadMember(members, field, names...); });
  }

  void ReadMember(const Value& members, auto& field, std::string_view name) const {
    if (!members[name].IsNull()) Read(members[name], field);
  }

  template <class T>
  void ReadMember(const Value& members, std::vector<T>& list, std::string_view name, std::string_view item_name) const {
    for (const Value& item : ItemsOf(members[name][item_name])) {
      if (Record<T> && item.AsMap().empty()) continue;
      T element{};
      Read(item, element);
      list.push_back(std::move(element));
    }
  }

  GVResponseFormat format_;
};

}  // namespace coral
