#pragma once

#include <QString>
#include <optional>
#include <string>

namespace platform {

// The folder the program was started from, without a trailing separator, as the bytes of its
// path: a folder's name may be in any encoding (a Latin-1 "Schüler" from an old file server),
// so it never passes through a decoded string. Nothing when the program's own path cannot be
// had; the program then must not guess (the current folder or / would be somebody else's).
std::optional<std::string> programFolder();

// The folder of the executable that a link like /proc/self/exe leads to; nothing when the link
// cannot be read or leads to no absolute path.
std::optional<std::string> folderOfExecutable(const char* link);

// The folder above a folder, by its path's bytes ("/a/b" -> "/a", "/a" -> "/"); empty for the
// root, which has none.
std::string parentFolder(std::string folder);

// Tests point the program's folder at a folder of their own, or at none (as when the program's
// own path cannot be had). An empty QString restores the real one, as useRealProgramFolder does.
void setProgramFolder(std::optional<std::string> folder);
void setProgramFolder(const QString& folder);
void useRealProgramFolder();

} // namespace platform
