/*
 * Builds and runs the modal about box. The constructor lays out four labels and an OK button in
 * twips, but leaves labels 1, 2 and 5 empty. Form_Load centres the window and fills the window
 * title and those labels from the product-info constants, so it must run before the window is
 * shown. ShowAbout does this in order on a stack window.
 */
#include "shell/AboutWindow.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    shell::setClientSizeTwips(*this, 5310, 3510);

    const QFont text = platform::resolveFont("MS Sans Serif", 9.75);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // Only indexes 0, 1, 2 and 5 of Label1 are created. Indexes 3 and 4 stay null, so any code
    // that reaches them must check first.
    Label1[0] = shell::makeLabel(this, "Label1_0", QStringLiteral("Quillot Software Series"), text,
                                 120, 240, 5055, 255, centred);
    Label1[2] = shell::makeLabel(this, "Label1_2", {}, text, 120, 600, 5055, 255, centred);
    shell::SetTextColour(*Label1[2], Qt::black);
    Label1[1] = shell::makeLabel(this, "Label1_1", {},
                                 platform::resolveFont("MS Sans Serif", 18, true), 120, 1080, 5055,
                                 495, centred);
    shell::SetTextColour(*Label1[1], Qt::blue);
    Label1[5] = shell::makeLabel(this, "Label1_5", {}, text, 1200, 1680, 2655, 255, centred);

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("&OK"),
                              platform::resolveFont("MS Sans Serif", 8.25), 4200, 3000, 975, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
}

void frmAbout::Form_Load()
{
    CenterForm(*this);
    const QString title = QString::fromLatin1(platform::kProgramTitle);
    setWindowTitle(QStringLiteral("About Quillot ") + title);
    Label1[1]->setText(title);
    Label1[2]->setText(QString::fromLatin1(platform::kSeriesLine));
    Label1[5]->setText(QString::fromLatin1(platform::kReleaseLabel));
}

void frmAbout::cmdOK_Click()
{
    // accept ends the modal run. The pending events are then handled before the click handler
    // returns.
    accept();
    QCoreApplication::processEvents();
}

void ShowAbout()
{
    // The window lives only for this call. Form_Load fills the texts before runModal shows the
    // window, and the window is destroyed when ShowAbout returns.
    frmAbout window;
    window.Form_Load();
    platform::interaction().runModal(window);
}
