#pragma once

// Finding a file through folders that other users may write (the network set-up's data folder,
// which every student may write, and the folder above the program's). A link in such a folder
// could make the program read, change, create or start a file of its maker's choosing with the
// rights of whoever runs the program. So a path is walked one name at a time, from a folder
// held open to the next, and a link met anywhere on the way (at the last name or at any folder
// of the path, and in whatever a link leads to) is followed only when it belongs to the running
// user or to root. The link whose owner is checked is the link that is read: it is opened
// itself, and its owner and its target come from that one descriptor, so no change of names
// between the two can slip another link in.
//
// An owner vouches for a name only where the system keeps users from giving another user's file
// a further name (a hard link): elsewhere a student can make a second name of root's program or
// of the teacher's link in the shared folder, and it shows their owner. There a file or link
// with more than one name is refused on the way.

#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// Whether a link of that owner may be followed: the running user's own or root's.
bool mayFollowLinkOf(uid_t owner);

// Whether the system lets users give only their own files (or files they may read and write) a
// further name: fs.protected_hardlinks is 1. A setting that cannot be read counts as off.
bool hardLinksProtected();
// Test seam: a fixed answer instead of the system's setting (nullopt: the system's again).
void setHardLinksProtected(std::optional<bool> fixed);

// Whether a file or link (never a folder) has more than one name where any user may make one:
// its owner then says nothing of who made the name it was found by.
bool hasUnvouchedNames(const struct stat& info);

// Where a path leads: the folder that holds its last name, held open (O_PATH), and that name.
struct TrustedPlace {
    int folder = -1;          // the folder holding the name, opened O_PATH
    std::string name;         // the last name in it; never a link that was followed
    std::string folderPath;   // the folder as a path, for messages ("" for the current folder)
    bool exists = false;      // something stands at the name
    bool throughLink = false; // the path's own last name was a link, and it was followed
    // When a link was refused: the link as a path, its owner, and whether it was refused for
    // its several names (hasUnvouchedNames) rather than for its owner.
    bool refused = false;
    bool severalNames = false;
    std::string refusedLink;
    uid_t refusedOwner = 0;

    TrustedPlace() = default;
    TrustedPlace(const TrustedPlace&) = delete;
    TrustedPlace& operator=(const TrustedPlace&) = delete;
    ~TrustedPlace() { reset(); }
    void reset();
    // A file's name in the folder as a path, for messages.
    std::string pathOf(const std::string& file) const;
};

// Walks path (relative paths from the folder `from`, AT_FDCWD for the current one), following
// only the links that may be followed. Returns 0, or the errno of the walk's failure: EPERM
// with place.refused set when a link was refused, ENOENT when a folder of the path is missing,
// ELOOP past 40 links. On a failure, place.folderPath is the folder where the walk stopped (the
// one that could not be searched, say). A missing last name is no failure: place.exists tells.
// The file at the end is not judged here: it is judged once opened.
int findTrustedPlace(const std::string& path, TrustedPlace& place, int from = AT_FDCWD);

// Opens the folder that path names, walked as findTrustedPlace walks it, as an O_PATH
// descriptor (or -1, with place telling a refused link and errno the failure).
int openTrustedFolder(const std::string& path, TrustedPlace& place);

} // namespace platform
