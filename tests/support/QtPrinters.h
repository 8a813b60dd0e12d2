#pragma once

// How a failed check shows Qt's values: a QString as its text, quoted and escaped as a
// std::string is, rather than as the bytes of the object. The test build includes this header
// first in every file (tests/CMakeLists.txt), so that every check prints a QString alike; it
// therefore only declares, and brings in none of Qt's macros.

#include <iosfwd>

class QString;

void PrintTo(const QString& text, std::ostream* out);
