#pragma once

#include <functional>
#include <string>

// The product family's menu program: an executable file named QuillotMenu in the parent folder
// of the program's folder (the folder's path as bytes, whatever its names' encoding). That
// folder may be shared with the students, so a link on the way to the menu (at its name or in
// any folder of the path) is followed only when it is this user's or root's, and the menu is
// started only when it is a regular file of this user or of root that neither its group nor
// others may change (and, where any user may give another's file a second name, that has only
// one name, as must every link on the way); the very file checked is started, directly (no shell), in that parent
// folder and on its own, so that it outlives this program. Returns whether it was started.
bool StartFamilyMenu(const std::string& programFolder);

// Test seam: called after the file has passed its checks and before it is started, where a
// test can put something else at its name.
void SetFamilyMenuCheckedHook(std::function<void()> hook); // empty: none
