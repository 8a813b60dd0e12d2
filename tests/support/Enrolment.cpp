/*
 * Appends one record for the logged-in student to the installed set-up's student list, but only
 * after checking that the data folder lies inside the test's own folder.
 */
#include "support/Enrolment.h"

#include "platform/InstalledSetup.h"
#include "recordfiles/RecordText.h"
#include "recordfiles/StudentLists.h"
#include "session/SessionState.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace testing_support {

void EnrolLoggedInStudent(const QString& testFolder)
{
    // ASSERT_TRUE returns from this void function when it fails, so no list is opened and nothing
    // is written.
    ASSERT_TRUE(LiesIn(gDataPath, testFolder.toStdString() + "/"))
        << "the data folder \"" << gDataPath << "\" is outside the test's folder "
        << testFolder.toStdString() << ": nothing was enrolled";
    const bool network = gRecordMode == platform::InstalledSetup::kNetwork;
    const std::string number = FixWidth(std::to_string(gStudentNumber), 2);
    // A network record is the name, the two-digit student number, the two-digit class and six
    // spaces; a single-computer record is the name, the number and "99".
    const std::string record =
        network ? FixWidth(gStudentName, kNetworkStudentNameWidth) + number +
                      FixWidth(std::to_string(gClassNumber), 2) + std::string(6, ' ')
                : FixWidth(gStudentName, kStudentNameWidth) + number + "99";
    // Appending keeps the records already in the list, and the new record follows them with no
    // separator.
    std::ofstream list(network ? NetworkStudentsFilePath() : StudentsFilePath(),
                       std::ios::binary | std::ios::app);
    list << record;
    ASSERT_TRUE(list.flush().good()) << "the student list could not be written";
}

} // namespace testing_support
