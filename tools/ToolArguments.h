#pragma once

// The developer tools' command lines: "--help" (or "-h") prints the tool's usage on standard
// output and does nothing else; any other argument that starts with "-" is an unknown option,
// refused with the usage on standard error and exit status 2. The rest are the tool's own
// arguments, which the tool checks itself (RefuseArguments when they do not fit).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

[[noreturn]] inline void RefuseArguments(const char* usage, const std::string& why)
{
    std::fprintf(stderr, "%s\n%s", why.c_str(), usage);
    std::exit(2);
}

inline std::vector<std::string> PlainArguments(int argc, char** argv, const char* usage)
{
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        if (arg.size() > 1 && arg[0] == '-')
            RefuseArguments(usage, "unknown option: " + arg);
        plain.push_back(arg);
    }
    return plain;
}

// A whole number from min to max written in full ("12", not "12x"); false otherwise.
inline bool WholeNumberArgument(const std::string& text, long min, long max, long& value)
{
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && value >= min && value <= max;
}
