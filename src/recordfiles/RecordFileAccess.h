#pragma once

// Who may open a rewrite's new file, from its first moment to the moment it takes the record
// file's place. The new file belongs to the user who runs the program, and it lies in a folder
// that students may search and (in the network set-up) write: whoever opens a file keeps the
// descriptor whatever its mode becomes afterwards. So the new file is made open to nobody but
// its maker, and it takes the old file's access before it holds a byte.

#include <string>
#include <sys/stat.h>

namespace records {

// Makes the rewrite's new file in the folder, exclusively, with no rights for its group or
// others (so that neither the umask nor the folder's default ACL opens it to anyone): at tmpName
// when no file has that name, else at a name of its own made from it ("STUDENTS-k3J9aQ.TMP").
// No file that stands at a name already is ever opened, emptied or removed as the new one.
// Returns the descriptor, open for writing, and the name in madeName; or -1 with errno.
int createNewFile(int folder, const std::string& tmpName, std::string& madeName);

// Gives the new file (made, this user's, madeInfo) the access of the old one (old, oldInfo):
// its read and write bits and its access ACL, without execute, which would make the old owner's
// bytes a program that runs as this user. Its group is the old file's where this user may give
// it (root, or a member of it); else the group the new file gets has only what the old file
// gave its group, the others and every group its ACL names, all of them, so that nobody gains a
// right (the system gives a member of several groups what any of their entries gives). A member
// of the new group then keeps only that and what the ACL gives them, so one who could write as
// "others" may lose that right; a member of the old group keeps what the others or the ACL give.
// A folder's default ACL that the old file lacked is taken away. Returns 0 or an errno.
int takeAccessOf(int made, const struct stat& madeInfo, int old, const struct stat& oldInfo);

// Whether this user may replace the file in the folder as far as its sticky bit goes: in a
// sticky folder only the file's owner, the folder's owner or a user with the right to act on
// any file (CAP_FOWNER) may.
bool stickyFolderAllows(const struct stat& folder, const struct stat& file);

} // namespace records
