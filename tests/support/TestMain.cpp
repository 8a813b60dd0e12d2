/*
 * Runs the tests in an offscreen QApplication with the program's style, or the screen probe
 * instead when the first argument names it.
 */
#include "Headless.h"
#include "platform/ProgramLook.h"
#include "support/ScreenProbe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return RUN_ALL_TESTS();

    // The last argument 0 keeps a platform that the caller has already chosen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareRuntimeFolder();
    QApplication app(argc, argv);
    platform::useProgramStyle();
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc > 1 && std::strcmp(argv[1], testing_support::kScreenProbeArgument) == 0)
        return testing_support::RunScreenProbe();
    return RUN_ALL_TESTS();
}
