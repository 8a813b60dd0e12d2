#pragma once

#include <QString>

namespace platform {

// The folder the program was started from, without a trailing separator. Tests point it at a
// folder of their own.
QString programFolder();
void setProgramFolder(const QString& folder); // empty: the real one

} // namespace platform
