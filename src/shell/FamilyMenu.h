#pragma once

#include <string>

// The product family's menu program: an executable file named QuillotMenu in the parent folder
// of the program's folder (the folder's path as bytes, whatever its names' encoding). It is
// started directly (no shell) when it is a regular executable file, in that parent folder and
// on its own, so that it outlives this program; returns whether it was started.
bool StartFamilyMenu(const std::string& programFolder);
