/*
 * Routes every end of the run through a replaceable exit seam, whose real one flushes C streams
 * and leaves the process at once.
 */
#include "platform/ProgramExit.h"

#include "platform/Interaction.h"
#include "platform/Seam.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

class ProcessExit final : public ProgramExit {
public:
    void end(int code) override
    {
        std::fflush(nullptr);
        // _Exit runs no destructors or atexit handlers, hence the flush before it.
        std::_Exit(code);
    }
};

SeamSlot<ProgramExit, ProcessExit>& slot()
{
    static SeamSlot<ProgramExit, ProcessExit> s;
    return s;
}

} // namespace

void setProgramExit(ProgramExit* replacement) { slot().set(replacement); }

void endProgram(int code)
{
    slot().get().end(code);
    std::abort(); // an exit seam that returns is a bug
}

void failConsistency(const char* text)
{
    showMessage(QString::fromLatin1(text));
    endProgram(1);
}

} // namespace platform
