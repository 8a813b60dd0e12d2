// The measure that bench-memory holds the program against: a minimal Qt Widgets program, one
// window showing one line of text. It shows the window, lets it paint, and after three seconds
// prints its peak memory ("peak N kB", the resident set's high-water mark) and ends. Linked
// with Qt alone, not with the program's library.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("One line of text in a window."));
    label.show();
    QTimer::singleShot(3000, [] {
        long peak = -1;
        if (FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::strncmp(line, "VmHWM:", 6) == 0)
                    peak = std::strtol(line + 6, nullptr, 10);
            std::fclose(status);
        }
        std::printf("peak %ld kB\n", peak);
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}
