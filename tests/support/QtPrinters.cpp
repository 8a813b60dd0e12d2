/*
 * Lets Google Test print a QString's text in failed checks.
 */
#include "support/QtPrinters.h"

#include <gtest/gtest-printers.h>

#include <QString>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << ::testing::PrintToString(text.toStdString());
}
