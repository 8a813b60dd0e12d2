/*
 * Starts the Qt application with the program's style and window guard, then loads and shows the
 * main menu before running the event loop.
 */
#include "platform/ProgramLook.h"
#include "shell/MainMenu.h"
#include "shell/Windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::useProgramStyle();
    platform::installFreshWindowGuard();
    QApplication::setQuitOnLastWindowClosed(false);

    frmMainMenu mainMenu;
    SetMainMenuWindow(&mainMenu);
    mainMenu.Form_Load();
    ShowMainMenu();
    return app.exec();
}
