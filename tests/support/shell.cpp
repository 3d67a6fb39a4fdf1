/*
 * Reads a command's standard output through a pipe, in pieces of at most 255 characters, and trims
 * the end of the whole.
 */
#include "tests/support/shell.h"

#include <cstdio>

namespace coral::test {

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r' || output.back() == ' ')) output.pop_back();
  return output;
}

}  // namespace coral::test
