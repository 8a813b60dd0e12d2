#pragma once

// A test's own folder, removed with all it holds when it goes out of scope. QTemporaryDir
// removes through QString, so it leaves behind what a test names in bytes that are no UTF-8
// (a folder named in Latin-1); this one removes by bytes. A link inside is removed, never
// followed, and a folder the test shut (mode 0) is opened up again first, so that it goes also
// when the tests do not run as root.

#include <QString>

#include <string>
#include <sys/types.h>

namespace testing_support {

class TemporaryFolder {
public:
    // In the temporary folder (TMPDIR, else /tmp), named after the test program, as
    // QTemporaryDir names its folders ("test_shell-XXXXXX").
    TemporaryFolder();
    // From `pattern`, a path ending in "XXXXXX" as mkdtemp takes it.
    explicit TemporaryFolder(std::string pattern);
    // Only the process that made the folder removes it: a child forked without exec that
    // returns leaves it to its parent.
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool isValid() const { return !path_.empty(); }
    // The folder's path as bytes, and as QTemporaryDir gives it.
    const std::string& bytes() const { return path_; }
    QString path() const;
    QString filePath(const QString& name) const;

private:
    std::string path_;
    pid_t owner_ = 0;
};

// Removes what stands at `path` with all it holds: a link there or inside is removed itself,
// and each folder is made its owner's to read, enter and change before it is emptied. Whether
// nothing is left at `path`.
bool RemoveTree(const std::string& path);

// Whether the data folder (gDataPath's form: a path ending in '/') is the test's folder `home`
// or lies below it, judged with every link and ".." of both resolved: a path that leads out of
// the test's folder through either does not. An empty one, the working folder wherever the tests
// run, as a reset of the program's globals leaves it, never does; nor does a missing one.
bool LiesIn(const std::string& dataFolder, const std::string& home);

} // namespace testing_support
