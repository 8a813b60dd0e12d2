#pragma once

#include <QString>

// The product family's menu program: an executable file named QuillotMenu in the parent folder
// of the program's folder. It is started directly (no shell) when it is a regular executable
// file; returns whether it was started.
bool StartFamilyMenu(const QString& programFolder);
