#include "platform/InstalledSetup.h"

#include "platform/Environment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace platform {
namespace {

// Reads a whole number; a value that is present but not a number in [low, high] is a problem.
void readNumber(const QSettings& settings, const char* key, int low, int high, int& value,
                QStringList& problems, const QString& path)
{
    if (!settings.contains(QLatin1String(key)))
        return;
    QString text = settings.value(QLatin1String(key)).toString().trimmed();
    bool ok = false;
    int number = text.toInt(&ok);
    if (ok && number >= low && number <= high) {
        value = number;
        return;
    }
    problems << QStringLiteral("The set-up file %1 gives %2 the value \"%3\", which is not "
                               "allowed. The program uses %4 instead.")
                    .arg(QDir::toNativeSeparators(path), QLatin1String(key), text)
                    .arg(value);
}

// Reads a text; a blank value keeps the default. An unquoted comma makes the ini reader split
// the value into a list: it is joined back.
void readText(const QSettings& settings, const char* key, QString& value)
{
    QVariant raw = settings.value(QLatin1String(key));
    QString text = (raw.typeId() == QMetaType::QStringList
                        ? raw.toStringList().join(QStringLiteral(", "))
                        : raw.toString())
                       .trimmed();
    if (!text.isEmpty())
        value = text;
}

} // namespace

QString installedSetupPath() { return QDir(programFolder()).filePath(QStringLiteral("calvero.ini")); }

InstalledSetup readInstalledSetup(const QString& path)
{
    InstalledSetup setup;
    if (!QFileInfo::exists(path))
        return setup;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        setup.problems << QStringLiteral("The set-up file %1 cannot be read. The program uses "
                                         "the single-computer set-up.")
                              .arg(QDir::toNativeSeparators(path));
        return setup;
    }
    settings.beginGroup(QStringLiteral("RecordKeeping"));
    int mode = setup.recordMode;
    readNumber(settings, "Mode", InstalledSetup::kSingleComputer, InstalledSetup::kNetwork, mode,
               setup.problems, path);
    setup.recordMode = mode;
    // Scrambled codes stay within a byte, so the amount does too.
    readNumber(settings, "ScrambleAmount", 0, 255, setup.scrambleAmount, setup.problems, path);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("Support"));
    readText(settings, "WebAddress", setup.supportWebAddress);
    readText(settings, "Telephone", setup.supportTelephone);
    settings.endGroup();
    return setup;
}

} // namespace platform
