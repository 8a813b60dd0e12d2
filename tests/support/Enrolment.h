#pragma once

#include <QString>

namespace testing_support {

// Adds the logged-in student (gStudentNumber named gStudentName; in the network set-up, of the
// class gClassNumber) to the installed set-up's list of students in gDataPath, as a login would
// have found them there: a progress record is appended only while its number names that student.
// gDataPath must lie in the test's own folder (testFolder): otherwise, as after a reset of the
// program's globals, the test fails and nothing is written.
void EnrolLoggedInStudent(const QString& testFolder);

} // namespace testing_support
