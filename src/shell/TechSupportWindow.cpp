/*
 * Shows a modal window with two fixed help texts plus the support web address and telephone
 * number. Form_Load reads both values from the installed set-up into two blank labels, and OK
 * closes the window.
 */
#include "shell/TechSupportWindow.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/InstalledSetup.h"
#include "platform/Interaction.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

frmTechSupport::frmTechSupport(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmTechSupport"));
    setWindowTitle(QStringLiteral("Technical Support"));
    shell::setClientSizeTwips(*this, 5490, 2745);

    const QFont text = platform::resolveFont("MS Sans Serif", 9.75);
    const QFont contact = platform::resolveFont("MS Sans Serif", 13.5, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1[0] = shell::makeLabel(this, "Label1_0",
                                 QStringLiteral("If you are experiencing problems using your "
                                                "Belmarro software, please visit our web site for "
                                                "support hints and tips:"),
                                 text, 120, 120, 5175, 735);
    // Blank until Form_Load writes the web address here.
    Label1[1] = shell::makeLabel(this, "Label1_1", {}, contact, 120, 840, 5295, 375, centred);
    Label1[2] = shell::makeLabel(this, "Label1_2",
                                 QStringLiteral("Alternatively, you can also call our technical "
                                                "support telephone number:"),
                                 text, 120, 1320, 5175, 495);
    // Blank until Form_Load writes the telephone number here.
    Label1[3] = shell::makeLabel(this, "Label1_3", {}, contact, 120, 1800, 5295, 375, centred);

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("&OK"),
                              platform::resolveFont("MS Sans Serif", 8.25), 4320, 2280, 975, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmTechSupport::cmdOK_Click);
}

void frmTechSupport::Form_Load()
{
    CenterForm(*this);
    // The contact values are product configuration, kept in the installed set-up.
    platform::InstalledSetup setup = platform::readInstalledSetup(platform::installedSetupPath());
    // The set-up is read on each load, so a changed set-up shows the next time the window opens.
    Label1[1]->setText(setup.supportWebAddress);
    Label1[3]->setText(setup.supportTelephone);
}

void frmTechSupport::cmdOK_Click()
{
    accept();
    // Pending events are handled before the click handler returns.
    QCoreApplication::processEvents();
}

void ShowTechSupport()
{
    // Form_Load must run before runModal so the contact labels are filled when the window appears.
    // The window is destroyed when this call returns.
    frmTechSupport window;
    window.Form_Load();
    platform::interaction().runModal(window);
}
