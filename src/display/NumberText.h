#pragma once

#include <string>

// Every number the program prints goes through these helpers, so numbers read the same
// everywhere: up to 15 significant digits, no trailing zeros, no binary noise (47.775, not
// 47.775000000000006), no 0 before the point (".125", "-.5"), exponent form beyond that range
// ("1E-05", "1E+15").

// The sign-slot form: a blank in front of a value that is not negative, "-" before a negative.
std::string SignSlotText(double value);

// The same without the leading blank: 5 gives "5", -12 gives "-12", 0.5 gives ".5".
std::string NumToStr(double value);

// The plain form: no leading blank and a 0 before a leading point: 4, -4, 0.5, -0.125.
std::string PlainText(double value);
