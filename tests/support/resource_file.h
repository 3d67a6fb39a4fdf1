// Binary resource files for tests, made by the resource compiler from files given as texts.
#pragma once

#include <map>
#include <string>

namespace coral::test {

// Each file under its path ("UIPrefab/a.qml"), made with the compiler's options given, if any ("--format-version 1");
// throws when the compiler fails.
std::string MakeResourceFile(const std::map<std::string, std::string>& files, const std::string& options = "");

}  // namespace coral::test
