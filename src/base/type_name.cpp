/*
 * Demangles a type's name and cuts off its scopes, keeping the raw name if demangling fails.
 */
#include "base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace coral {

std::string TypeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, so the result must go to free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Looks no further than the first '<', so scopes in template arguments do not count:
  // "a::B<c::D>" gives "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace coral
