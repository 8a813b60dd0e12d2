/*
 * The screen-DPI warning dialog. The constructor first makes sure the DPI pictures are registered,
 * then builds the icon, the explanation label, three version options in a group box, a sunken
 * picture box, and the Print and Close buttons. Form_Load centres the window, caches the
 * per-version explanations through InitStuff, and checks the option that matches gWindowsVersion.
 * Checking any option goes through optWinVersion_Click, which swaps the picture and the
 * explanation. Print reads the checked option back through SelectedVersion and hands it to
 * PrintDpiInstructions.
 */
#include "shell/DpiAlert.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/PictureStore.h"
#include "shell/DpiInstructions.h"
#include "shell/DpiPictures.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QColor kButtonColour(255, 192, 192);
const QString kPrintTitle = QStringLiteral("Change DPI Setting");

struct OptionSpec {
    const char* caption;
    int top;
    int width;
};
// Index 0 is a blank entry, so each option's index equals its version number 1-3. The top and
// width values are twips inside the group box.
constexpr OptionSpec kOptions[4] = {
    {"", 0, 0}, {"XP", 360, 975}, {"Vista", 960, 975}, {"Windows 7", 1560, 1575}};

QPixmap StoredPicture(int index)
{
    return QPixmap::fromImage(
        platform::pictureStore().picture(platform::PictureSet::DpiInstruction, index));
}

} // namespace

frmDPIAlert::frmDPIAlert(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDPIAlert"));
    setWindowTitle(QStringLiteral("Screen Display Warning"));
    shell::setClientSizeTwips(*this, 11820, 9255);
    // This must come before the first StoredPicture call below, because the pictures are read from
    // the store. It returns early once the set is registered, so opening the dialog again
    // registers nothing twice.
    ProvideDpiPictures();

    const QFont text = platform::resolveFont("MS Sans Serif", 9.75, true);
    picAlert = new QLabel(this);
    picAlert->setObjectName(QStringLiteral("picAlert"));
    picAlert->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picAlert->setPixmap(StoredPicture(kDpiWarningIcon));
    platform::placeTwips(*picAlert, 600, 720, 900, 945);

    // With no version chosen the label shows the opening text, which asks for one.
    lblTop = shell::makeLabel(this, "lblTop", shell::withLineBreaks(platform::toQString(
                                                  DpiOpeningText())),
                              text, 2040, 600, 9375, 3015);

    lblWinVersion = shell::makeLabel(this, "lblWinVersion", QStringLiteral("Windows Version"),
                                     text, 240, 4080, 1575, 615, Qt::AlignHCenter | Qt::AlignTop);
    shell::SetTextColour(*lblWinVersion, Qt::blue);

    frmWinVersion = new QGroupBox(this);
    frmWinVersion->setObjectName(QStringLiteral("frmWinVersion"));
    shell::SetTextColour(*frmWinVersion, Qt::blue);
    platform::placeTwips(*frmWinVersion, 120, 4560, 1815, 2175);
    auto* group = new QButtonGroup(this);
    for (int i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(kOptions[i].caption), frmWinVersion);
        option->setObjectName(QStringLiteral("optWinVersion_%1").arg(i));
        option->setFont(text);
        platform::placeTwips(*option, 120, kOptions[i].top, kOptions[i].width, 375);
        // The button id is the version number. The group keeps the three options exclusive.
        group->addButton(option, i);
        optWinVersion[i] = option;
        // toggled fires both for the option being unchecked and for the one being checked.
        // Filtering on checked runs the click handler once per change, with the new version.
        connect(option, &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                optWinVersion_Click(i);
        });
    }

    // A sunken box whose inside is the pictures' size.
    picInstructions = new QLabel(this);
    picInstructions->setObjectName(QStringLiteral("picInstructions"));
    picInstructions->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picInstructions->setLineWidth(2);
    picInstructions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::placeTwips(*picInstructions, 2160, 3840, 9300, 3810);

    const QFont buttonFont = platform::resolveFont("MS Sans Serif", 12, true);
    cmdPrint = shell::makeButton(this, "cmdPrint", QStringLiteral("Print These Instructions"),
                                 buttonFont, 3750, 8100, 1935, 735, shell::Caption::Wraps);
    cmdClose = shell::makeButton(this, "cmdClose", QStringLiteral("Close"), buttonFont, 7500, 8100,
                                 1815, 735);
    for (QPushButton* button : {cmdPrint, cmdClose}) {
        shell::SetBackgroundColour(*button, kButtonColour);
        button->setAutoFillBackground(false);
    }
    connect(cmdPrint, &QPushButton::clicked, this, &frmDPIAlert::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDPIAlert::cmdClose_Click);
}

void frmDPIAlert::Form_Load()
{
    CenterForm(*this);
    // This must run before the preselection below. Checking an option calls optWinVersion_Click at
    // once, and that reads explanations_, which would still be empty.
    InitStuff();
    // A name that matches none of the versions gives 0. In that case no option is checked, and the
    // opening text and empty picture box stay as they are. For example, "vista" gives 2.
    int version = PreselectedDpiVersion(gWindowsVersion);
    if (version != 0)
        optWinVersion[version]->setChecked(true);
}

void frmDPIAlert::InitStuff()
{
    for (int version = 1; version <= kDpiVersionCount; ++version)
        explanations_[version] = shell::withLineBreaks(platform::toQString(DpiExplanation(version)));
}

void frmDPIAlert::optWinVersion_Click(int index)
{
    // The guard ignores ids outside 1-3, because both the picture index and explanations_ depend
    // on a valid version.
    if (index < 1 || index > kDpiVersionCount)
        return;
    picInstructions->setPixmap(StoredPicture(index));
    lblTop->setText(explanations_[index]);
}

int frmDPIAlert::SelectedVersion() const
{
    // The scan returns the first checked option. The group allows at most one.
    for (int i = 1; i <= kDpiVersionCount; ++i)
        if (optWinVersion[i]->isChecked())
            return i;
    return 0;
}

void frmDPIAlert::cmdPrint_Click()
{
    int version = SelectedVersion();
    // Version 0 means no option is checked.
    if (version == 0) {
        // Nothing to print: an empty document would only waste a sheet.
        platform::showMessage(QStringLiteral("Please choose your version of Windows first."),
                              kPrintTitle, platform::MessageIcon::Information);
        return;
    }
    platform::showMessage(QStringLiteral("Turn printer on, then click OK"), kPrintTitle);
    QString destination;
    // An empty result means the page was printed. destination is set only when the job began.
    QString failure = PrintDpiInstructions(version, &destination);
    if (!failure.isEmpty()) {
        platform::showMessage(QStringLiteral("The instructions could not be printed.\n\n") + failure,
                              kPrintTitle, platform::MessageIcon::Warning);
    } else if (destination.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        // Without a printer the page goes to a file: say where.
        platform::showMessage(QStringLiteral("There is no printer. The instructions were saved "
                                             "in the file\n") + destination,
                              kPrintTitle, platform::MessageIcon::Information);
    }
}

void frmDPIAlert::cmdClose_Click() { accept(); }

void ShowDpiAlert()
{
    // As with the about box, the texts and the preselection are set by Form_Load before the window
    // is run modally.
    frmDPIAlert window;
    window.Form_Load();
    platform::interaction().runModal(window);
}
