// The name of a class, for logs and for registries that go by it.
#pragma once

#include <string>
#include <typeinfo>

namespace coral {

// Without its namespaces.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace coral
