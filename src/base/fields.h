// Declares a record's fields once, for everything that reads, writes, logs or shows the record.
//
//   struct Prize {
//     CORAL_FIELDS(
//       (int32_t, item_id)
//       (std::string, name, MaxBytes{32})  // what follows the name is handed to the visitor, and can refer to `self`
//     )
//   };
//
// The record stays an aggregate whose fields start at zero. `Prize::VisitFields(prize, visit)` calls
// `visit("item_id", prize.item_id)` and then `visit("name", prize.name, MaxBytes{32})`.
#pragma once

#include <type_traits>

// clang-format off
#define CORAL_FIELDS(fields)                                                              \
  CORAL_FIELDS_CLOSE(CORAL_FIELDS_DECLARE_A fields)                                       \
  using IsRecord = std::true_type;                                                        \
  template <class Self, class Visitor>                                                    \
  static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
    CORAL_FIELDS_CLOSE(CORAL_FIELDS_VISIT_A fields)                                       \
  }

// Each pair of macros hands the list back and forth; CLOSE turns the name that is left over into nothing.
#define CORAL_FIELDS_DECLARE_A(type, name, ...) type name{}; CORAL_FIELDS_DECLARE_B
#define CORAL_FIELDS_DECLARE_B(type, name, ...) type name{}; CORAL_FIELDS_DECLARE_A
#define CORAL_FIELDS_DECLARE_A_END
#define CORAL_FIELDS_DECLARE_B_END
#define CORAL_FIELDS_VISIT_A(type, name, ...) visit(#name, self.name __VA_OPT__(,) __VA_ARGS__); CORAL_FIELDS_VISIT_B
#define CORAL_FIELDS_VISIT_B(type, name, ...) visit(#name, self.name __VA_OPT__(,) __VA_ARGS__); CORAL_FIELDS_VISIT_A
#define CORAL_FIELDS_VISIT_A_END
#define CORAL_FIELDS_VISIT_B_END
#define CORAL_FIELDS_CLOSE(...) CORAL_FIELDS_CLOSE_EXPANDED(__VA_ARGS__)
#define CORAL_FIELDS_CLOSE_EXPANDED(...) __VA_ARGS__##_END
// clang-format on

namespace coral {

template <class T>
concept Record = T::IsRecord::value;

}  // namespace coral
