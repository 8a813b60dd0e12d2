#pragma once

// The generator tools run without a display, as the tests do: offscreen unless the caller asks
// for a platform, and a private runtime folder so Qt does not warn on every run.

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>

// A private runtime folder for Qt when the environment names none (also for tools that run
// on the current display).
inline void PrepareRuntimeFolder()
{
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("calvero-runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    }
}

inline void PrepareHeadlessRun()
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PrepareRuntimeFolder();
}
