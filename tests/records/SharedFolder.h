#pragma once

// What the tests of record files in a folder shared with the students have in common: the
// records they change, the students, and every operation of the program on the files.

#include "RecordsFixture.h"

#include "recordfiles/ProgressRecordFile.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records_test {

// The three records of each kind the tests change.
inline const std::string kRoster = MakeStudentRecord("Ann Lee", 1) +
                                   MakeStudentRecord("Bo Chan", 2) +
                                   MakeStudentRecord("Cy Diaz", 3);
inline const std::string kProgress = progress(1, "121326", "99", 7, 5, 4, 10) +
                                     progress(2, "121326", "88", 8, 5, 5, 12) +
                                     progress(1, "121426", "99", 9, 3, 1, 4);

inline constexpr uid_t kStudent = 65534;      // a student who may write the shared folder
inline constexpr uid_t kOtherStudent = 65533; // and another one

// Every name in a folder, links and pipes included.
inline std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const QString& name : QDir(QString::fromStdString(folder))
                                   .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                              QDir::NoDotAndDotDot))
        names.insert(name.toStdString());
    return names;
}

// Every operation of the program on the record files, as a teacher's program runs it.
struct Operation {
    const char* what;
    const char* file;
    std::function<records::FileResult()> run;
};

inline std::vector<Operation> everyOperation()
{
    return {
        {"reading the roster", "STUDENTS.DAT", [] { return ReadStudentRecords().status; }},
        {"Add a Student", "STUDENTS.DAT", [] { return FileAddStudent("Eve Ray").file; }},
        {"Edit Student Name", "STUDENTS.DAT", [] { return FileEditStudent(1, "Eve Ray"); }},
        {"Erase All Students", "STUDENTS.DAT", [] { return FileDeleteStudent(0, 2); }},
        {"keeping a progress record", "RECORDS.DAT",
         [] {
             return records::AppendFixedRecord(RecordsFilePath(), kProgress.substr(0, 25), 25);
         }},
        {"erasing all records", "RECORDS.DAT", [] { return DeleteRecords(0, 2); }},
    };
}

// A folder everyone may write, as the network set-up's shared folder.
inline void makeFolder(const std::string& folder)
{
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
}

inline void makeLink(const std::string& target, const std::string& link, uid_t owner)
{
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << link;
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0) << link;
}

// Sets or clears a file's append-only or immutable attribute (chattr +a, +i); false where the
// file system keeps no such attributes.
inline bool setAttribute(const std::string& path, int attribute, bool on)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | attribute : flags & ~attribute;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

// Clears the attribute when it goes out of scope, so that the test's folder can be removed.
class AttributeSet {
public:
    AttributeSet(std::string path, int attribute) : path_(std::move(path)), attribute_(attribute)
    {
        set_ = setAttribute(path_, attribute_, true);
    }
    ~AttributeSet()
    {
        if (set_)
            setAttribute(path_, attribute_, false);
    }
    AttributeSet(const AttributeSet&) = delete;
    AttributeSet& operator=(const AttributeSet&) = delete;
    explicit operator bool() const { return set_; }

private:
    std::string path_;
    int attribute_;
    bool set_ = false;
};

// Takes a capability out of this thread's effective set until it goes out of scope, so that the
// superuser acts as a user without it would (CAP_FOWNER: replacing another user's file in a
// sticky folder). False where it was not held or could not be dropped.
class WithoutCapability {
public:
    explicit WithoutCapability(int capability)
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct without[_LINUX_CAPABILITY_U32S_3];
        std::memcpy(without, saved_, sizeof saved_);
        std::uint32_t& effective = without[capability / 32].effective;
        const std::uint32_t bit = 1u << (capability % 32);
        dropped_ = (effective & bit) != 0 &&
                   (effective &= ~bit, ::syscall(SYS_capset, &header_, without) == 0);
    }
    ~WithoutCapability()
    {
        if (dropped_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutCapability(const WithoutCapability&) = delete;
    WithoutCapability& operator=(const WithoutCapability&) = delete;
    explicit operator bool() const { return dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool dropped_ = false;
};

} // namespace records_test
