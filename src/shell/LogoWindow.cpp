/*
 * Builds the logo dialog, which has no title bar, and keeps at most one instance of it at a time.
 * LogoWindow creates the window on first use, with the given owner as its parent, and loads it.
 * LoadLogoWindow records the owner and overwrites the window's three texts. ShowLogoWindow runs
 * the window modally and then deletes it, so the next request builds it again under the recorded
 * owner, with the texts its constructor sets.
 */
#include "shell/LogoWindow.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/PictureStore.h"
#include "platform/ProductInfo.h"
#include "shell/WidgetLook.h"
#include "shell/LogoPicture.h"
#include "shell/Windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

namespace {

const QColor kBackground(207, 213, 237);

// QPointer turns null when the window is deleted, which is how LogoWindow knows to create it
// again.
QPointer<frmLogo> gLogoWindow;
// Also a QPointer, so an owner that has been deleted leaves this null, and a later window is
// created without a parent.
QPointer<QWidget> gLogoOwner; // the main menu, once its start-up has loaded the window

} // namespace

frmLogo::frmLogo(QWidget* parent) : platform::NoCloseDialog(parent, /*titleBar=*/false)
{
    setObjectName(QStringLiteral("frmLogo"));
    shell::setClientSizeTwips(*this, 8010, 4695);
    shell::SetBackgroundColour(*this, kBackground);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    platform::placeTwips(*Frame1, 120, 90, 7815, 4455);

    lblProgramName = shell::makeLabel(Frame1, "lblProgramName",
                                      QString::fromLatin1(platform::kProgramTitle),
                                      platform::resolveFont("Verdana", 20.25, true), 3480, 630,
                                      3735, 975, Qt::AlignHCenter | Qt::AlignTop);
    Label2[0] = shell::makeLabel(Frame1, "Label2_0",
                                 QString::fromLatin1(platform::kSeriesLine).toUpper(),
                                 platform::resolveFont("MS Sans Serif", 9.75, true), 3600, 1440,
                                 3735, 255, Qt::AlignHCenter | Qt::AlignTop);
    shell::SetTextColour(*Label2[0], Qt::blue);

    // The Logo set must be registered before entry 1 is read just below.
    ProvideLogoPicture();
    Picture1 = new QLabel(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(
        QPixmap::fromImage(platform::pictureStore().picture(platform::PictureSet::Logo, 1)));
    platform::placeTwips(*Picture1, 240, 1080, 2055, 1935);

    Label1 = shell::makeLabel(Frame1, "Label1", QString::fromLatin1(platform::kReleaseLabel),
                              platform::resolveFont("Arial", 9.75, true, true), 4800, 2760, 1095,
                              375, Qt::AlignLeft | Qt::AlignTop, /*wordWrap=*/false);
    shell::SetTextColour(*Label1, Qt::blue);

    Command1 = shell::makeButton(Frame1, "Command1", QStringLiteral("Click to Continue"),
                                 platform::resolveFont("MS Sans Serif", 8.25, true), 4440, 3720,
                                 1815, 495);
    shell::useStandardColours(*Command1);
    connect(Command1, &QPushButton::clicked, this, &frmLogo::Command1_Click);
}

void frmLogo::Form_Load()
{
    CenterForm(*this);
    // The program name label is placed again, after centring, with the same twips the constructor
    // used.
    platform::placeTwips(*lblProgramName, 3480, 630, 3735, 975);
}

void frmLogo::Command1_Click() { accept(); }

frmLogo& LogoWindow(QWidget* owner)
{
    if (!gLogoWindow) {
        // The owner counts only at creation; later calls with another owner return the existing
        // window unchanged.
        gLogoWindow = new frmLogo(owner);
        gLogoWindow->Form_Load();
    }
    return *gLogoWindow;
}

void LoadLogoWindow(QWidget* owner, const QString& programName, const QString& seriesLine,
                    const QString& releaseLabel)
{
    gLogoOwner = owner;
    frmLogo& logo = LogoWindow(owner);
    logo.lblProgramName->setText(programName);
    logo.Label2[0]->setText(seriesLine);
    logo.Label1->setText(releaseLabel);
}

void ShowLogoWindow()
{
    frmLogo& window = LogoWindow(gLogoOwner);
    // runModal returns once Command1 has accepted the dialog. Deleting the window afterwards
    // clears gLogoWindow through its QPointer.
    platform::interaction().runModal(window);
    // Unloaded: a later showing creates it afresh.
    delete &window;
}
