/*
 * Builds the modal welcome dialog: a red greeting above a bordered note box holding five
 * instruction paragraphs, and an OK button that closes it. ShowWelcomeWindow makes a fresh dialog,
 * has Form_Load centre it and fill both labels, then runs it modally. The texts are built as
 * std::string by static methods and become label text only in Form_Load.
 */
#include "shell/WelcomeWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor kBackground(192, 192, 192);
const QColor kNoteBackground(255, 255, 192);

constexpr const char* kParagraphs[] = {
    "Thank you for purchasing this program.  We sincerely hope you will enjoy using it.",
    "In order to keep records on students, you must add names to the student file (which is "
    "currently empty).",
    "The next screen that appears will allow you to add one or more names to the student file.",
    "When you are done adding student names, click RETURN TO MENU.",
    "Now, click OK below to proceed to the next screen.",
};

} // namespace

std::string frmWelcome::Greeting()
{
    // The program title is upper-cased through QString and brought back as a std::string. A title
    // "Algebra" would give "Welcome to ALGEBRA".
    return "Welcome to " + QString::fromLatin1(platform::kProgramTitle).toUpper().toStdString();
}

std::string frmWelcome::Instructions()
{
    std::string text;
    for (const char* paragraph : kParagraphs) {
        // The separator goes only between paragraphs, so five paragraphs get four "\r\r" pairs and
        // nothing leads or trails.
        if (!text.empty())
            text += "\r\r";
        text += paragraph;
    }
    return text;
}

frmWelcome::frmWelcome(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Welcome"));
    shell::setClientSizeTwips(*this, 8355, 5430);
    shell::SetBackgroundColour(*this, kBackground);

    // Created empty; Form_Load sets the greeting.
    Label1 = shell::makeLabel(this, "Label1", {}, platform::resolveFont("MS Sans Serif", 12, true),
                              600, 400, 6975, 450, Qt::AlignHCenter | Qt::AlignTop);
    shell::SetTextColour(*Label1, Qt::red);

    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1 = box;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    shell::SetBackgroundColour(*Picture1, kNoteBackground);
    platform::placeTwips(*Picture1, 960, 1080, 6375, 3615);
    // A child of the note box, so its twip position counts from the box's corner and not from the
    // window's.
    Label2 = shell::makeLabel(Picture1, "Label2", {},
                              platform::resolveFont("MS Sans Serif", 9.75, true), 120, 120, 6135,
                              3375);

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("OK"),
                              platform::resolveFont("MS Sans Serif", 8.25), 3600, 4920, 1215, 375);
    // The button would otherwise inherit the window's grey palette; it takes the application's
    // colours instead.
    shell::useStandardColours(*cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmWelcome::cmdOK_Click);
}

void frmWelcome::Form_Load()
{
    CenterForm(*this);
    Label1->setText(platform::toQString(Greeting()));
    // The label breaks only at "\n", so each "\r\r" separator becomes an empty line between
    // paragraphs.
    Label2->setText(shell::withLineBreaks(platform::toQString(Instructions())));
}

void frmWelcome::cmdOK_Click() { accept(); }

void ShowWelcomeWindow()
{
    frmWelcome window;
    window.Form_Load();
    platform::interaction().runModal(window);
}
