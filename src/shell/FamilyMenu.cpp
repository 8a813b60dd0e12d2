#include "shell/FamilyMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

bool StartFamilyMenu(const QString& programFolder)
{
    QDir parent(programFolder);
    if (!parent.cdUp())
        return false;
    QFileInfo menu(parent.filePath(QStringLiteral("QuillotMenu")));
    if (!menu.isFile() || !menu.isExecutable())
        return false;
    // Started on its own, so it outlives this program; the window system brings a newly
    // started program's window to the front.
    return QProcess::startDetached(menu.absoluteFilePath(), {}, parent.absolutePath());
}
