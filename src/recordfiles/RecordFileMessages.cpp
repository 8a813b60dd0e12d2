/*
 * Turns a failed FileResult into the warning a user reads, and shows it. DescribeFailure tests the
 * result's flags in a fixed order (refused link, several names, append-only, not a file, too
 * large, full, replaced, partial end, busy), and the first one set chooses the message. Only when
 * none is set does it fall back to the system's error text, followed by the sentence
 * describeObstacle picks from the obstacle. describeOwner and shownPath put users and byte paths
 * into these messages, and ReportFailure shows the text only for a result that is not ok.
 */
#include "recordfiles/RecordFile.h"

#include "platform/ByteText.h"
#include "platform/InstalledSetup.h"
#include "platform/Interaction.h"
#include "session/SessionState.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cstring>
#include <pwd.h>
#include <vector>

namespace records {
namespace {

// A user as a message names them: by name and number, or by number where the system knows no
// name.
QString describeOwner(uid_t owner)
{
    // The entry is filled from a fixed 16384-byte buffer; an entry that needs more makes
    // getpwuid_r fail with ERANGE, and the message then falls back to the number alone.
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A return of 0 with found still null means the system has no entry for the number; that case
    // and any error both give the number-only wording.
    if (::getpwuid_r(owner, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QStringLiteral("the user %1 (user number %2)")
            .arg(platform::fromUtf8OrSingleByte(found->pw_name))
            .arg(owner);
    return QStringLiteral("the user number %1").arg(owner);
}

// A path of bytes as a message shows it.
QString shownPath(const std::string& path)
{
    // The path's bytes are turned into text by fromUtf8OrSingleByte before its separators are
    // shown in the platform's form.
    return QDir::toNativeSeparators(platform::fromUtf8OrSingleByte(path));
}

// The sentence that says what stopped the work where the system refused it.
QString describeObstacle(const FileResult& result, const QString& file)
{
    using Obstacle = FileResult::Obstacle;
    // When the result names no folder, the folder of the shown file is used instead:
    // "/srv/records/STUDENTS.DAT" gives "/srv/records", in native separators.
    const QString folder = result.folder.empty()
                               ? QDir::toNativeSeparators(QFileInfo(file).absolutePath())
                               : shownPath(result.folder);
    // Unknown gives an empty string, and DescribeFailure then adds no sentence after the error
    // text.
    switch (result.obstacle) {
    case Obstacle::FolderNotWritable:
        return QStringLiteral("Check that the folder %1 may be written to.").arg(folder);
    case Obstacle::FolderNotSearchable:
        return QStringLiteral("Check that the folder %1 may be opened.").arg(folder);
    // Only this case names the file's owner, because the sticky rule lets that owner replace the
    // file while this user may not.
    case Obstacle::StickyFolder:
        return QStringLiteral("The folder %1 is sticky: only the file's owner or the folder's "
                              "owner may replace the file, and the file belongs to %2.")
            .arg(folder, describeOwner(result.fileOwner));
    case Obstacle::FileNotReadable: return QStringLiteral("Check that the file may be read.");
    case Obstacle::FileNotWritable:
        return QStringLiteral("Check that the file may be written to.");
    case Obstacle::Immutable:
        return QStringLiteral("The file may not be changed at all (it is immutable).");
    case Obstacle::ReadOnlySystem:
        return QStringLiteral("The file system that holds the file may only be read.");
    case Obstacle::Unknown: break;
    }
    return {};
}

} // namespace

// The caller's sentence what opens every message; a blank line then separates it from the detail
// about the file.
QString DescribeFailure(const FileResult& result, const QString& what)
{
    QString file = shownPath(result.path);
    // maxBytes is shown with English digit grouping, so 1048576 appears as "1,048,576"; only the
    // too-large and full messages use it.
    const QString bound =
        QLocale(QLocale::English).toString(static_cast<qulonglong>(result.maxBytes));
    // A refused link is tested first, so it is the message shown even when other flags are also
    // set.
    if (result.refusedLink) {
        // In the network set-up every student's program reads and writes the shared files as
        // that student, so only root's link there is followed for everyone.
        const QString rule =
            gRecordMode == platform::InstalledSetup::kNetwork
                ? QStringLiteral("The program follows only links of the user running it or of "
                                 "root, so it does not read or change the file. In the network "
                                 "set-up every student's program uses the shared files as that "
                                 "student, so a link there works for everyone only when it "
                                 "belongs to root: whoever set up the folder can replace the "
                                 "link with one of root's.")
                : QStringLiteral("The program follows only links of the user running it or of "
                                 "root, so it does not read or change the file. Whoever set up "
                                 "the folder can replace the link with one of root's, or of the "
                                 "user who runs the program.");
        // When the refused link is the file itself, the file is named once; otherwise the link
        // lies elsewhere on the way, and it is named apart from the file.
        if (result.link == result.path)
            return QStringLiteral("%1\n\nThe file %2 is a link that belongs to %3. %4")
                .arg(what, file, describeOwner(result.linkOwner), rule);
        return QStringLiteral("%1\n\nThe way to the file %2 passes through the link %3, which "
                              "belongs to %4. %5")
            .arg(what, file, shownPath(result.link), describeOwner(result.linkOwner), rule);
    }
    // As with links, the hard-link wording depends on whether the file itself or a step on its way
    // has several names.
    if (result.severalNames) {
        const QString rule = QStringLiteral(
            "This system lets any user give another user's file or link a further name, so its "
            "owner does not show who made the name, and the program does not read or change the "
            "file. Whoever set up the folder can replace it with a copy that has only one name. "
            "Turning on the system's protection of hard links (fs.protected_hardlinks = 1) stops "
            "new second names, but it does not undo those already made.");
        // An equal link and path means the file itself is the one with several names.
        if (result.link == result.path)
            return QStringLiteral("%1\n\nThe file %2 has more than one name (a hard link). %3")
                .arg(what, file, rule);
        return QStringLiteral("%1\n\nThe way to the file %2 leads to %3, which has more than "
                              "one name (a hard link). %4")
            .arg(what, file, shownPath(result.link), rule);
    }
    // Append-only is tested before partialEnd, so a file that is both gets the append-only
    // wording, which says nothing was written; partialEnd on its own gets the later message about
    // file locks.
    if (result.appendOnly)
        return result.partialEnd
                   ? QStringLiteral("%1\n\nThe file %2 ends in part of a record, and it may "
                                    "only be added to (it is append-only), so the part cannot "
                                    "be written over. Nothing was written.")
                         .arg(what, file)
                   : QStringLiteral("%1\n\nThe file %2 may only be added to (it is "
                                    "append-only): no record in it may be changed or removed. "
                                    "The file was not changed.")
                         .arg(what, file);
    if (result.notAFile)
        return QStringLiteral("%1\n\nThe file %2 is not an ordinary file but a pipe, a device or "
                              "the like. The program does not read or change it.")
            .arg(what, file);
    // tooLarge and full both quote maxBytes, but tooLarge treats the file as damaged and leaves it
    // alone, while full asks the user to remove records.
    if (result.tooLarge)
        return QStringLiteral("%1\n\nThe file %2 is larger than its records could ever make "
                              "(more than %3 bytes): it is damaged or is not a record file. The "
                              "program does not read or change it.")
            .arg(what, file, bound);
    if (result.full)
        return QStringLiteral("%1\n\nThe file %2 holds as many records as the program can read "
                              "(%3 bytes), so it takes no more. Remove records that are no longer "
                              "needed, then try again.")
            .arg(what, file, bound);
    if (result.replaced)
        return QStringLiteral("%1\n\nThe file %2 was replaced by another file while the program "
                              "was changing it, so the program left it as it was. Please try "
                              "again.")
            .arg(what, file);
    if (result.partialEnd)
        return QStringLiteral("%1\n\nThe file %2 ends in part of a record, and its folder offers "
                              "no file locks with which to complete it safely. Please try "
                              "again in a moment.")
            .arg(what, file);
    if (result.busy)
        return QStringLiteral("%1\n\nThe file %2 is in use on another computer. Please try again "
                              "in a moment.")
            .arg(what, file);
    // The fallback names the file, then the system's text for the error number in the local 8-bit
    // encoding, then the obstacle's sentence if there is one.
    QString text = QStringLiteral("%1\n\n%2:\n%3.")
                       .arg(what, file, QString::fromLocal8Bit(std::strerror(result.error)));
    const QString obstacle = describeObstacle(result, file);
    if (!obstacle.isEmpty())
        text += QStringLiteral("\n\n") + obstacle;
    return text;
}

// Returns whether a warning was shown: false for an ok result, so a caller can stop its work
// whenever this returns true.
bool ReportFailure(const FileResult& result, const QString& what)
{
    if (result.ok)
        return false;
    // The message text goes first and an empty second argument follows, shown with the warning
    // icon.
    platform::showMessage(DescribeFailure(result, what), {}, platform::MessageIcon::Warning);
    return true;
}

} // namespace records
