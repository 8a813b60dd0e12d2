#include "shell/MainMenu.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);

    frmMainMenu mainMenu;
    SetMainMenuWindow(&mainMenu);
    mainMenu.Form_Load();
    ShowMainMenu();
    return app.exec();
}
