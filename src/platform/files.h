// Whole files as strings of bytes. What fails to write throws std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace coral {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class FileAccess { Ordinary, OwnerOnly };

// Makes the folder when it is missing. After a crash the file is either the old one or the new one, never a part.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Ordinary);
// Removes a folder, with all it holds, that stands where a file of the program's own belongs, so that the file can be
// written again; nothing else is touched. For files that only the program keeps, in its own data folder.
void ClearPlaceForFile(const std::filesystem::path& file);
// Makes the file when it is missing, but not its folder.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

// Whether a name from outside stays below the folder it is joined to: plain names with single slashes between them, no
// "." or "..", no backslash and no control character.
bool IsSafeRelativePath(std::string_view name);

// Where the running program's file is.
std::filesystem::path ProgramFolder();
// The user's folder for the game's data.
std::filesystem::path DefaultDataFolder();

}  // namespace coral
