// Record files in a folder that the students share, as a student with write access to it and an
// administrator who set it up see them: second names (hard links) that show another owner, the
// group and access list a rewrite must keep, files that may only be added to, and messages that
// name what really stopped the work.

#include "RecordsFixture.h"
#include "SharedFolder.h"

#include "platform/InstalledSetup.h"
#include "records/RecordList.h"
#include "support/HardLinkProtection.h"

#include <cerrno>
#include <cstring>
#include <endian.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace records_test;

namespace {

// Who someone is to the system: a user, their group and the groups they are a member of.
struct Identity {
    const char* who;
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Runs work() in a child process as that identity; returns the child's exit status (255: it
// could not become them).
int runAs(const Identity& identity, const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(identity.groups.size(), identity.groups.data()) != 0 ||
            ::setgid(identity.gid) != 0 || ::setuid(identity.uid) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 254;
    return WEXITSTATUS(status);
}

// What this process may do with the file: 1 read, 2 write.
int rightsOf(const std::string& path)
{
    int rights = 0;
    for (const auto& [flags, right] : {std::pair{O_RDONLY, 1}, std::pair{O_WRONLY, 2}}) {
        const int fd = ::open(path.c_str(), flags | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            rights |= right;
            ::close(fd);
        }
    }
    return rights;
}

// What that identity may do with the file: 1 read, 2 write.
int accessOf(const Identity& identity, const std::string& path)
{
    return runAs(identity, [&] { return rightsOf(path); });
}

const Identity kStudentIdentity{"a student", kStudent, kStudent, {}};

// An access ACL as the system keeps it.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
    bool operator==(const AclEntry&) const = default;
};
constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08,
                        kMask = 0x10, kOthers = 0x20;
constexpr std::uint32_t kNoId = 0xffffffff;

std::string aclBytes(const std::vector<AclEntry>& entries)
{
    std::string bytes(4 + 8 * entries.size(), '\0');
    const std::uint32_t version = htole32(2);
    std::memcpy(bytes.data(), &version, 4);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::uint16_t tag = htole16(entries[i].tag);
        const std::uint16_t rights = htole16(entries[i].rights);
        const std::uint32_t id = htole32(entries[i].id);
        std::memcpy(bytes.data() + 4 + 8 * i, &tag, 2);
        std::memcpy(bytes.data() + 6 + 8 * i, &rights, 2);
        std::memcpy(bytes.data() + 8 + 8 * i, &id, 4);
    }
    return bytes;
}

std::vector<AclEntry> aclOf(const std::string& path)
{
    char bytes[1024];
    const ssize_t size = ::lgetxattr(path.c_str(), "system.posix_acl_access", bytes, sizeof bytes);
    std::vector<AclEntry> entries;
    for (ssize_t at = 4; at + 8 <= size; at += 8) {
        AclEntry entry {};
        std::memcpy(&entry.tag, bytes + at, 2);
        std::memcpy(&entry.rights, bytes + at + 2, 2);
        std::memcpy(&entry.id, bytes + at + 4, 4);
        entries.push_back({le16toh(entry.tag), le16toh(entry.rights), le32toh(entry.id)});
    }
    return entries;
}

// The user as messages name them.
QString owner(uid_t uid)
{
    const struct passwd* user = ::getpwuid(uid);
    return user ? QString("the user %1 (user number %2)").arg(user->pw_name).arg(uid)
                : QString("the user number %1").arg(uid);
}

class SharedFolderTest : public RecordsTest {
protected:
    // The test's folder, open to every user (the children below act as students). The folders
    // above it are not the test's to open: where a student cannot reach it (a TMPDIR that only
    // its owner may enter), every file would look closed to the student, so the test stops here.
    void openHome()
    {
        ASSERT_EQ(::chmod(gDataPath.c_str(), 0777), 0);
        ASSERT_EQ(runAs(kStudentIdentity,
                        [] { return ::access(gDataPath.c_str(), W_OK | X_OK) == 0 ? 0 : 1; }),
                  0)
            << "a student cannot reach the test's folder " << gDataPath
            << ": set TMPDIR to a folder that every user may enter";
    }
};

} // namespace

// Where any user may give another user's file a second name, a student names the teacher's
// private notes, the teacher's link to them, or the teacher's link to the folder that holds
// them, as a record file or on the way to it. The name shows the teacher as its owner, but the
// teacher never made it: the program reads, writes and makes nothing through it and names it.
// Where the system protects hard links, such a name can only be the teacher's own, and it works.
TEST_F(SharedFolderTest, ASecondNameIsRefusedWhereAnyoneMayMakeOne)
{
    struct Placement {
        const char* where;
        // Makes the second name in base for the notes `file` in base/private; returns the data
        // folder (with its slash) and the name refused.
        std::string (*plant)(const std::string& base, const std::string& file,
                             std::string& named);
    };
    const Placement placements[] = {
        {"a second name of the teacher's file",
         [](const std::string& base, const std::string& file, std::string& named) {
             named = base + "/data/" + file;
             EXPECT_EQ(::link((base + "/private/" + file).c_str(), named.c_str()), 0);
             return base + "/data/";
         }},
        {"a second name of the teacher's link to the file",
         [](const std::string& base, const std::string& file, std::string& named) {
             const std::string link = base + "/private/link";
             EXPECT_EQ(::symlink((base + "/private/" + file).c_str(), link.c_str()), 0);
             named = base + "/data/" + file;
             EXPECT_EQ(::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, named.c_str(), 0), 0);
             return base + "/data/";
         }},
        {"a second name of the teacher's link to the folder, on the way",
         [](const std::string& base, const std::string&, std::string& named) {
             const std::string link = base + "/private/folder";
             EXPECT_EQ(::symlink((base + "/private").c_str(), link.c_str()), 0);
             named = base + "/data/shared";
             EXPECT_EQ(::linkat(AT_FDCWD, link.c_str(), AT_FDCWD, named.c_str(), 0), 0);
             return named + "/";
         }},
        {"the teacher's link to a second name",
         [](const std::string& base, const std::string& file, std::string& named) {
             named = base + "/data/elsewhere";
             EXPECT_EQ(::link((base + "/private/" + file).c_str(), named.c_str()), 0);
             EXPECT_EQ(::symlink("elsewhere", (base + "/data/" + file).c_str()), 0);
             return base + "/data/";
         }},
    };
    const std::string home = gDataPath;
    int number = 0;
    for (const Placement& placement : placements) {
        for (const Operation& operation : everyOperation()) {
            for (const bool linksProtected : {false, true}) {
                SCOPED_TRACE(testing::Message() << operation.what << ", " << placement.where
                                                << (linksProtected ? ", protected" : ""));
                const testing_support::HardLinkProtection protection(linksProtected);
                const std::string base = home + "case" + std::to_string(++number);
                for (const char* folder : {"", "/private", "/data"})
                    ASSERT_EQ(::mkdir((base + folder).c_str(), 0755), 0);
                const std::string notes =
                    std::string(operation.file) == "RECORDS.DAT" ? kProgress : kRoster;
                gDataPath = base + "/private/";
                writeFile(operation.file, notes);
                ASSERT_EQ(::chmod(path(operation.file).c_str(), 0600), 0);
                std::string named;
                const std::string data = placement.plant(base, operation.file, named);
                if (HasFailure())
                    return;
                const std::set<std::string> before = namesIn(base + "/data");

                gDataPath = data;
                const records::FileResult result = operation.run();
                gDataPath = base + "/private/";
                if (linksProtected) {
                    EXPECT_TRUE(result.ok) << records::DescribeFailure(result, "").toStdString();
                    gDataPath = home;
                    continue;
                }
                EXPECT_FALSE(result.ok);
                EXPECT_TRUE(result.severalNames);
                EXPECT_FALSE(result.mayRetry);
                EXPECT_EQ(result.link, named);
                const QString file = QString::fromStdString(data + operation.file);
                const QString rule =
                    "This system lets any user give another user's file or link a further name, "
                    "so its owner does not show who made the name, and the program does not read "
                    "or change the file. Whoever set up the folder can replace it with a copy "
                    "that has only one name. Turning on the system's protection of hard links "
                    "(fs.protected_hardlinks = 1) stops new second names, but it does not undo "
                    "those already made.";
                const QString expected =
                    named == data + operation.file
                        ? QString("x\n\nThe file %1 has more than one name (a hard link). %2")
                              .arg(file, rule)
                        : QString("x\n\nThe way to the file %1 leads to %2, which has more than "
                                  "one name (a hard link). %3")
                              .arg(file, QString::fromStdString(named), rule);
                EXPECT_EQ(records::DescribeFailure(result, "x").toStdString(),
                          expected.toStdString());
                EXPECT_EQ(readFile(operation.file), notes) << "the notes are untouched";
                EXPECT_EQ(namesIn(base + "/private").count(std::string(operation.file)), 1u);
                EXPECT_EQ(namesIn(base + "/data"), before) << "nothing made in the shared folder";
                gDataPath = home;
            }
        }
    }
}

// A RECORDS.DAT of the class's group that every student's program may add to, or one with an
// access list, keeps who may read and write it when the teacher erases records: its group (where
// the user may give it) and its access list, without execute. Where the user may not give the
// group, the group the new file gets has only what the old file gave its group, the others and
// every group the list names. In no case does anyone gain a right, and only a member of a group
// that was not kept, or of the group the new file gets instead, may lose one.
TEST_F(SharedFolderTest, ARewriteKeepsTheGroupAndTheAccessListAndGivesNobodyARight)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give files to other users and become them";
    constexpr gid_t kClass = 65500;
    constexpr gid_t kOtherGroup = 65510; // a group nobody here is a member of
    constexpr gid_t kNamed = 65511, kAlsoNamed = 65512; // groups that access lists name
    constexpr gid_t kTeachers = 65520;
    const Identity kTeacher{"the teacher (root)", 0, 0, {}};
    const Identity kRewriter{"a student's program", kStudent, kStudent, {}};
    const Identity kTeacherNotRoot{"a teacher who is not root", 65520, kTeachers, {}};
    constexpr uid_t kTeachersAndNamed = 65505, kTeachersAndAlsoNamed = 65506;
    const Identity people[] = {
        {"a member of the class", 65501, 65501, {kClass}},
        {"a student named in the access list", 65502, 65502, {}},
        {"a member of the student's group", 65503, kStudent, {}},
        {"someone else", 65504, 65504, {}},
        {"a member of the teachers' group and of a named group", kTeachersAndNamed, 65505,
         {kTeachers, kNamed}},
        {"a member of the teachers' group and of another named group", kTeachersAndAlsoNamed,
         65506, {kTeachers, kAlsoNamed}},
    };
    struct Case {
        const char* what;
        const Identity& by;
        mode_t folderMode;
        mode_t mode;
        std::vector<AclEntry> acl; // none when empty
        bool groupKept;
        mode_t modeAfter; // without an access list
        std::vector<AclEntry> aclAfter;
        std::vector<AclEntry> folderDefault{}; // the folder's default access list, if any
        gid_t fileGroup = kClass;
        uid_t fileOwner = kStudent;
        // What these people (by user number) may do before and after (1 read, 2 write): checked
        // exactly, in place of "no right lost", for a member of the new file's group may lose one.
        std::vector<std::tuple<uid_t, int, int>> rights{};
    };
    // An access list of the owner (rw), the student 65502, the owning group, the mask and others.
    const auto list = [](std::uint16_t named, std::uint16_t group, std::uint16_t mask,
                         std::uint16_t others) {
        return std::vector<AclEntry>{{kOwner, 6, kNoId},
                                     {kUser, named, 65502},
                                     {kOwningGroup, group, kNoId},
                                     {kMask, mask, kNoId},
                                     {kOthers, others, kNoId}};
    };
    const Case cases[] = {
        {"a file of the class's group", kTeacher, 0777, 0664, {}, true, 0664, {}},
        {"an access list in a set-group-ID folder", kTeacher, 02777, 0664, list(7, 4, 7, 4), true,
         0, list(6, 4, 6, 4)},
        {"a group the user may not give", kRewriter, 0777, 0660, {}, false, 0600, {}},
        {"a group the user may not give, on a file others may read", kRewriter, 0777, 0664, {},
         false, 0644, {}},
        {"a group the user may not give, on a file everyone may write", kRewriter, 0777, 0666, {},
         false, 0666, {}},
        // The class's folder gives the new file the class's group: the class, who wrote the old
        // file as others, still may.
        {"a group the user may not give, in the class's set-group-ID folder", kRewriter, 02777,
         0666, {}, false, 0666, {}, {}, kOtherGroup},
        {"a group the user may not give, with an access list", kRewriter, 0777, 0660,
         list(6, 6, 6, 0), false, 0, list(6, 0, 6, 0)},
        {"a group the user may not give, with an access list others may read", kRewriter, 0777,
         0664, list(6, 6, 6, 4), false, 0, list(6, 4, 6, 4)},
        // A new file takes the folder's default list, which the old file did not have.
        {"a folder's default access list the file lacks", kTeacher, 0777, 0644, {}, true, 0644,
         {}, list(6, 6, 6, 4)},
        // Root's file that everyone may write, but a named group only read: a member of that
        // group matches its entry, so reads only, and still reads only as a member of the group
        // the new file gets. One of that group who wrote as others may no longer write.
        {"a group the user may not give, with a named group that may only read", kTeacherNotRoot,
         0777, 0666,
         {{kOwner, 6, kNoId}, {kOwningGroup, 6, kNoId}, {kGroup, 4, kNamed}, {kMask, 6, kNoId},
          {kOthers, 6, kNoId}},
         false, 0,
         {{kOwner, 6, kNoId}, {kOwningGroup, 4, kNoId}, {kGroup, 4, kNamed}, {kMask, 6, kNoId},
          {kOthers, 6, kNoId}},
         {}, kClass, 0, {{kTeachersAndNamed, 1, 1}, {kTeachersAndAlsoNamed, 3, 1}}},
        // Each named group holds back a right of its own: the new group gets neither.
        {"a group the user may not give, with two named groups", kTeacherNotRoot, 0777, 0666,
         {{kOwner, 6, kNoId},
          {kOwningGroup, 6, kNoId},
          {kGroup, 4, kNamed},
          {kGroup, 2, kAlsoNamed},
          {kMask, 6, kNoId},
          {kOthers, 6, kNoId}},
         false, 0,
         {{kOwner, 6, kNoId},
          {kOwningGroup, 0, kNoId},
          {kGroup, 4, kNamed},
          {kGroup, 2, kAlsoNamed},
          {kMask, 6, kNoId},
          {kOthers, 6, kNoId}},
         {}, kClass, 0, {{kTeachersAndNamed, 1, 1}, {kTeachersAndAlsoNamed, 2, 2}}},
    };
    ASSERT_NO_FATAL_FAILURE(openHome());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        ASSERT_EQ(::chown(gDataPath.c_str(), 0, kClass), 0);
        ASSERT_EQ(::chmod(gDataPath.c_str(), c.folderMode), 0);
        const std::string dat = path("RECORDS.DAT");
        writeFile("RECORDS.DAT", kProgress);
        ASSERT_EQ(::chown(dat.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(dat.c_str(), c.mode), 0);
        bool withoutAcls = false;
        for (const auto& [entries, where, name] :
             {std::tuple{c.acl, dat, "system.posix_acl_access"},
              std::tuple{c.folderDefault, gDataPath, "system.posix_acl_default"}}) {
            const std::string acl = aclBytes(entries);
            if (!entries.empty() &&
                ::setxattr(where.c_str(), name, acl.data(), acl.size(), 0) != 0) {
                std::cout << "[  SKIPPED ] " << c.what
                          << ": no access lists here: " << std::strerror(errno) << "\n";
                withoutAcls = true;
            }
        }
        if (withoutAcls)
            continue;
        std::vector<int> before;
        for (const Identity& person : people)
            before.push_back(accessOf(person, dat));

        ASSERT_EQ(runAs(c.by, [] { return DeleteRecords(2, 1).ok ? 0 : 1; }), 0);

        struct stat info {};
        ASSERT_EQ(::stat(dat.c_str(), &info), 0);
        EXPECT_EQ(readFile("RECORDS.DAT"), kProgress.substr(0, 25) + kProgress.substr(50));
        EXPECT_EQ(info.st_uid, c.by.uid);
        EXPECT_EQ(info.st_gid, c.groupKept                  ? c.fileGroup
                               : c.folderMode & S_ISGID     ? kClass
                                                            : c.by.gid);
        EXPECT_EQ(aclOf(dat), c.aclAfter);
        if (c.acl.empty()) {
            EXPECT_EQ(info.st_mode & 07777, c.modeAfter);
        }
        for (size_t i = 0; i < std::size(people); ++i) {
            SCOPED_TRACE(people[i].who);
            const int after = accessOf(people[i], dat);
            EXPECT_EQ(after & ~before[i], 0) << "no right gained";
            bool named = false;
            for (const auto& [uid, rightsBefore, rightsAfter] : c.rights) {
                if (uid == people[i].uid) {
                    named = true;
                    EXPECT_EQ(before[i], rightsBefore) << "before (1 read, 2 write)";
                    EXPECT_EQ(after, rightsAfter) << "after (1 read, 2 write)";
                }
            }
            const std::vector<gid_t>& groups = people[i].groups;
            const bool inOldGroup = people[i].gid == c.fileGroup ||
                                    std::find(groups.begin(), groups.end(), c.fileGroup) !=
                                        groups.end();
            if (!named && (c.groupKept || !inOldGroup)) {
                EXPECT_EQ(after, before[i]) << "no right lost";
            }
        }
    }
}

// A rewrite's new file lies beside the record file, where students may look. Until it holds the
// old file's access, nobody but the user who made it may open it, whatever the umask or the
// folder's default access list would give: a student who opened it then would keep the
// descriptor, to read the records or write their own into the file that takes the old one's
// place. It takes that access before it holds a byte.
TEST_F(SharedFolderTest, ARewritesNewFileIsOpenToNobodyButItsMakerUntilItHoldsTheOldFilesAccess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can become a student";
    struct Case {
        const char* what;
        const char* file;
        mode_t mode;
        mode_t umask;
        std::vector<AclEntry> folderDefault; // none when empty
        std::function<records::FileResult()> run;
    };
    const Case cases[] = {
        {"private records, the usual umask", "RECORDS.DAT", 0600, 022, {},
         [] { return DeleteRecords(2, 1); }},
        {"private records, no umask", "RECORDS.DAT", 0600, 0, {},
         [] { return DeleteRecords(2, 1); }},
        {"a roster in a folder whose default access list lets the student write", "STUDENTS.DAT",
         0644, 022,
         {{kOwner, 6, kNoId}, {kUser, 6, kStudent}, {kOwningGroup, 4, kNoId}, {kMask, 6, kNoId},
          {kOthers, 4, kNoId}},
         [] { return FileEditStudent(2, "Eve Ray"); }},
    };
    ASSERT_NO_FATAL_FAILURE(openHome());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        const bool roster = std::string(c.file) == "STUDENTS.DAT";
        writeFile(c.file, roster ? kRoster : kProgress);
        ASSERT_EQ(::chmod(path(c.file).c_str(), c.mode), 0);
        const std::string acl = aclBytes(c.folderDefault);
        if (!c.folderDefault.empty() && ::setxattr(gDataPath.c_str(), "system.posix_acl_default",
                                                   acl.data(), acl.size(), 0) != 0) {
            std::cout << "[  SKIPPED ] " << c.what << ": no access lists here: "
                      << std::strerror(errno) << "\n";
            continue;
        }
        const std::string made = path(roster ? "STUDENTS.TMP" : "RECORDS.TMP");
        // Beside the new file, one that others may read: that the student opens it shows that
        // the student reaches the folder, so that the new file is refused for its own access.
        const std::string beside = path("NOTES.TXT");
        writeFile("NOTES.TXT", "notes");
        ASSERT_EQ(::chmod(beside.c_str(), 0644), 0);
        int besideRights = -1;
        int madeRights = -1;
        struct stat written {};
        records::SetRewriteFaultHook([&](records::RewriteStep step) {
            if (step == records::RewriteStep::NewFileMade) {
                // One child looks at both, at that moment.
                const int seen = runAs(kStudentIdentity,
                                       [&] { return rightsOf(beside) << 2 | rightsOf(made); });
                besideRights = seen >> 2;
                madeRights = seen & 3;
            }
            if (step == records::RewriteStep::TempHalfWritten) {
                EXPECT_EQ(::stat(made.c_str(), &written), 0);
            }
            return false;
        });
        const mode_t umask = ::umask(c.umask);
        const records::FileResult result = c.run();
        ::umask(umask);
        records::SetRewriteFaultHook({});
        ASSERT_TRUE(result.ok) << records::DescribeFailure(result, "").toStdString();

        EXPECT_EQ(besideRights, 1) << "the student did not reach the folder to read " << beside;
        EXPECT_EQ(madeRights, 0) << "the student could open the new file (1 read, 2 write)";
        struct stat info {};
        ASSERT_EQ(::stat(path(c.file).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(written.st_mode & 07777, c.mode) << "the access taken before the first byte";
        EXPECT_EQ(aclOf(path(c.file)), std::vector<AclEntry>{});
    }
}

// An administrator makes RECORDS.DAT append-only, so that records are added and never changed.
// The program adds records to it (and students to such a roster); a change that would alter or
// remove records, or write over a partial record at its end, is refused and says why. A file
// that may not be changed at all says that.
TEST_F(SharedFolderTest, AnAppendOnlyFileTakesAppendsAndRefusesEveryOtherChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file append-only";
    const std::string record = kProgress.substr(0, 25);
    struct Case {
        const char* what;
        const char* file;
        std::string before;
        int attribute;
        std::function<records::FileResult()> run;
        std::string after; // empty: refused, with the message below
        std::string message;
        bool meanwhile = false; // the attribute is set while the rewrite runs, before its rename
    };
    const Case cases[] = {
        {"a progress record", "RECORDS.DAT", kProgress, FS_APPEND_FL,
         [&] { return records::AppendFixedRecord(RecordsFilePath(), record, 25); },
         kProgress + record, ""},
        {"Add a Student", "STUDENTS.DAT", kRoster, FS_APPEND_FL,
         [] { return FileAddStudent("Eve Ray").file; },
         kRoster + MakeStudentRecord("Eve Ray", 4), ""},
        {"erasing a student's records", "RECORDS.DAT", kProgress, FS_APPEND_FL,
         [] { return DeleteRecords(2, 1); }, "",
         "x\n\nThe file %1 may only be added to (it is append-only): no record in it may be "
         "changed or removed. The file was not changed."},
        {"Edit Student Name", "STUDENTS.DAT", kRoster, FS_APPEND_FL,
         [] { return FileEditStudent(2, "Eve Ray"); }, "",
         "x\n\nThe file %1 may only be added to (it is append-only): no record in it may be "
         "changed or removed. The file was not changed."},
        {"a progress record after a partial one", "RECORDS.DAT", kProgress + "P4990", FS_APPEND_FL,
         [&] { return records::AppendFixedRecord(RecordsFilePath(), record, 25); }, "",
         "x\n\nThe file %1 ends in part of a record, and it may only be added to (it is "
         "append-only), so the part cannot be written over. Nothing was written."},
        {"erasing the records of a student who has none", "RECORDS.DAT", kProgress, FS_APPEND_FL,
         [] { return DeleteRecords(5, 1); }, kProgress, ""},
        {"erasing records of a file made append-only meanwhile", "RECORDS.DAT", kProgress,
         FS_APPEND_FL, [] { return DeleteRecords(2, 1); }, "",
         "x\n\nThe file %1 may only be added to (it is append-only): no record in it may be "
         "changed or removed. The file was not changed.",
         true},
        {"erasing records of a file made immutable meanwhile", "RECORDS.DAT", kProgress,
         FS_IMMUTABLE_FL, [] { return DeleteRecords(0, 2); }, "",
         "x\n\n%1:\nOperation not permitted.\n\nThe file may not be changed at all (it is "
         "immutable).",
         true},
        {"a progress record to an immutable file", "RECORDS.DAT", kProgress, FS_IMMUTABLE_FL,
         [&] { return records::AppendFixedRecord(RecordsFilePath(), record, 25); }, "",
         "x\n\n%1:\nOperation not permitted.\n\nThe file may not be changed at all (it is "
         "immutable)."},
        {"erasing records of an immutable file", "RECORDS.DAT", kProgress, FS_IMMUTABLE_FL,
         [] { return DeleteRecords(0, 2); }, "",
         "x\n\n%1:\nOperation not permitted.\n\nThe file may not be changed at all (it is "
         "immutable)."},
    };
    // Once, up front: whether this file system keeps the attributes at all. Past here a case
    // that cannot set its attribute fails, a rewrite that never reaches its step included.
    writeFile("PROBE", "");
    for (const auto& [attribute, name] :
         {std::pair{FS_APPEND_FL, "append-only"}, std::pair{FS_IMMUTABLE_FL, "immutable"}}) {
        const AttributeSet probe(path("PROBE"), attribute);
        if (!probe)
            GTEST_SKIP() << "no " << name << " files here: " << std::strerror(errno);
    }
    ASSERT_EQ(::unlink(path("PROBE").c_str()), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CaseFolder folder = caseFolder();
        ASSERT_TRUE(folder);
        writeFile(c.file, c.before);
        const std::string file = path(c.file);
        bool set = false;
        if (c.meanwhile)
            records::SetRewriteFaultHook([&](records::RewriteStep step) {
                if (step == records::RewriteStep::TempFlushed)
                    set = setAttribute(file, c.attribute, true);
                return false;
            });
        else
            set = setAttribute(file, c.attribute, true);
        const records::FileResult result = c.run();
        records::SetRewriteFaultHook({});
        EXPECT_TRUE(set) << (c.meanwhile ? "the rewrite did not reach the step that sets the "
                                           "attribute, or could not set it there"
                                         : "the attribute could not be set");
        const std::string now = readFile(c.file);
        const std::set<std::string> names = namesIn(gDataPath);
        ASSERT_TRUE(setAttribute(file, c.attribute, false));
        if (c.after.empty()) {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(records::DescribeFailure(result, "x").toStdString(),
                      QString::fromStdString(c.message)
                          .arg(QString::fromStdString(file))
                          .toStdString());
            EXPECT_EQ(now, c.before);
        } else {
            EXPECT_TRUE(result.ok) << records::DescribeFailure(result, "x").toStdString();
            EXPECT_EQ(now, c.after);
        }
        EXPECT_EQ(names, std::set<std::string>{c.file}) << "nothing left beside it";
    }
}

// A student's program refused by the system: the message names the folder only when the folder
// is what stops the work (a file to be made in it, a name to be looked up in it, another user's
// file it lets only its owner replace); otherwise it says what of the file stops it.
TEST_F(SharedFolderTest, MessagesNameTheFolderOnlyWhenTheFolderStopsTheWork)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give files to other users and become them";
    struct Case {
        const char* what;
        const char* folder;       // the data folder under the test's folder
        mode_t folderMode;        // of the data folder's own folder (or itself, for "data")
        const char* file;         // made by another user, or missing when null
        mode_t fileMode;
        std::function<records::FileResult()> run;
        const char* reason;       // the system's
        const char* sentence;     // %1: the folder concerned, %2: the file's owner
        const char* named;        // that folder, under the test's folder
    };
    const auto append = [] {
        return records::AppendFixedRecord(RecordsFilePath(), kProgress.substr(0, 25), 25);
    };
    const Case cases[] = {
        {"adding to another user's file the student may only read", "data", 0777, "RECORDS.DAT",
         0644, append, "Permission denied", "Check that the file may be written to.", ""},
        {"reading another user's file the student may not read", "data", 0777, "STUDENTS.DAT",
         0600, [] { return ReadStudentRecords().status; }, "Permission denied",
         "Check that the file may be read.", ""},
        {"making a missing file in a folder the student may not write", "data", 0755, nullptr, 0,
         append, "Permission denied", "Check that the folder %1 may be written to.", "data"},
        {"a folder on the way the student may not open", "closed/data", 0700, "RECORDS.DAT",
         0666, append, "Permission denied", "Check that the folder %1 may be opened.", "closed"},
        {"replacing another user's file in a sticky folder", "data", 01777, "RECORDS.DAT", 0666,
         [] { return DeleteRecords(2, 1); }, "Operation not permitted",
         "The folder %1 is sticky: only the file's owner or the folder's owner may replace the "
         "file, and the file belongs to %2.",
         "data"},
    };
    ASSERT_NO_FATAL_FAILURE(openHome());
    const std::string home = gDataPath;
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = home + "case" + std::to_string(++number) + "/";
        ASSERT_EQ(::mkdir(base.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(base.c_str(), 0777), 0);
        gDataPath = base + c.folder + "/";
        // The folder whose mode the case sets: the data folder, or the one that holds it.
        const std::string outer = gDataPath.substr(0, gDataPath.find('/', base.size()));
        const bool nested = outer + "/" != gDataPath;
        if (nested) {
            ASSERT_EQ(::mkdir(outer.c_str(), 0777), 0);
        }
        ASSERT_EQ(::mkdir(gDataPath.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(gDataPath.c_str(), 0777), 0);
        ASSERT_EQ(::chmod(outer.c_str(), c.folderMode), 0);
        if (c.file) {
            writeFile(c.file, std::string(c.file) == "RECORDS.DAT" ? kProgress : kRoster);
            ASSERT_EQ(::chown(path(c.file).c_str(), kOtherStudent, kOtherStudent), 0);
            ASSERT_EQ(::chmod(path(c.file).c_str(), c.fileMode), 0);
        }
        const std::string file = path(c.file ? c.file : "RECORDS.DAT");
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const int status = runAs({"a student", kStudent, kStudent, {}}, [&] {
            const records::FileResult result = c.run();
            const QByteArray text = records::DescribeFailure(result, "x").toUtf8();
            const auto size = static_cast<size_t>(text.size());
            return ::write(pipe[1], text.data(), size) == static_cast<ssize_t>(size) && !result.ok
                       ? 0
                       : 1;
        });
        ::close(pipe[1]);
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(got));
        ::close(pipe[0]);
        EXPECT_EQ(status, 0) << "refused";
        const QString sentence =
            QString(c.sentence).arg(QString::fromStdString(base + c.named), owner(kOtherStudent));
        EXPECT_EQ(text, QString("x\n\n%1:\n%2.\n\n%3")
                            .arg(QString::fromStdString(file), c.reason, sentence)
                            .toStdString());
        gDataPath = home;
    }
}

// In the network set-up every student's program reads and writes the shared files as that
// student, so a link there works for everyone only when it is root's: the refusal says so,
// rather than asking for a link of the teacher's own that every student's program would refuse.
TEST_F(SharedFolderTest, TheNetworkSetUpsRefusedLinkAsksForOneOfRoots)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make another user's link here";
    gRecordMode = platform::InstalledSetup::kNetwork;
    writeFile("notes", kProgress);
    makeLink(path("notes"), path("RECORDS.DAT"), kStudent);
    const records::FileResult result =
        records::AppendFixedRecord(RecordsFilePath(), kProgress.substr(0, 25), 25);
    EXPECT_TRUE(result.refusedLink);
    EXPECT_EQ(records::DescribeFailure(result, "x").toStdString(),
              QString("x\n\nThe file %1 is a link that belongs to %2. The program follows only "
                      "links of the user running it or of root, so it does not read or change "
                      "the file. In the network set-up every student's program uses the shared "
                      "files as that student, so a link there works for everyone only when it "
                      "belongs to root: whoever set up the folder can replace the link with one "
                      "of root's.")
                  .arg(QString::fromStdString(RecordsFilePath()), owner(kStudent))
                  .toStdString());
    EXPECT_EQ(readFile("notes"), kProgress);
}
