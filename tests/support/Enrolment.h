#pragma once

namespace testing_support {

// Adds the logged-in student (gStudentNumber named gStudentName; in the network set-up, of the
// class gClassNumber) to the installed set-up's list of students in gDataPath, as a login would
// have found them there: a progress record is appended only while its number names that student.
void EnrolLoggedInStudent();

} // namespace testing_support
