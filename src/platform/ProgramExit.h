#pragma once

namespace platform {

// Ends the run. The real one leaves the process at once: no window is closed and nothing more
// is saved, as every record was written when it was made. Tests install one that throws.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void end(int code) = 0; // must not return
};

void setProgramExit(ProgramExit* replacement); // nullptr: the real one

[[noreturn]] void endProgram(int code = 0);

// Shows a message (the program's title) and ends the run: the consistency checks on the
// program's own data.
[[noreturn]] void failConsistency(const char* text);

} // namespace platform
