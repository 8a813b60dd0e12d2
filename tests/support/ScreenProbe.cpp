/*
 * The test binary runs itself as a child under the offscreen platform, with extra environment
 * settings. The child shows a main menu and prints one line, which the parent parses into a
 * ScreenProbeResult.
 */
#include "support/ScreenProbe.h"

#include "display/Helpers.h"
#include "shell/MainMenu.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace testing_support {

int RunScreenProbe()
{
    frmMainMenu menu;
    menu.show();
    QCoreApplication::processEvents();
    // frameGeometry includes the window frame, which gives the menu's outer size.
    const QSize outer = menu.frameGeometry().size();
    std::printf("dpi %d menu %d %d\n", GetScreenDPI(), outer.width(), outer.height());
    std::fflush(stdout);
    return 0;
}

ScreenProbeResult ProbeScreen(const QStringList& environment)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This is inserted before the caller's settings, so a caller's own QT_QPA_PLATFORM replaces
    // it.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kScreenProbeArgument)});
    ScreenProbeResult result;
    // A child that has not finished within 60 seconds leaves ran false and output empty.
    if (!child.waitForFinished(60000))
        return result;
    // Standard error is appended after standard output, so failure messages show both.
    result.output = QString::fromLocal8Bit(child.readAllStandardOutput() +
                                           child.readAllStandardError());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("dpi (-?\\d+) menu (\\d+) (\\d+)")).match(result.output);
    // A nonzero exit or a missing report line leaves ran false but keeps the output.
    if (child.exitCode() != 0 || !match.hasMatch())
        return result;
    result.ran = true;
    result.dpi = match.captured(1).toInt();
    result.mainMenu = QSize(match.captured(2).toInt(), match.captured(3).toInt());
    return result;
}

} // namespace testing_support
