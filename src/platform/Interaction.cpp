/*
 * Supplies the Qt-backed Interaction behind a replaceable seam slot, and free shorthands that
 * forward each call to whichever Interaction the slot returns. QtInteraction builds each box on
 * the stack, parented to the active window, and runs it with exec, so every call blocks in a
 * nested event loop until the student answers. The Yes/No/Cancel and OK/Cancel boxes name Cancel
 * as their escape button, so Esc and closing the box both count as Cancel.
 */
#include "platform/Interaction.h"

#include "platform/ProductInfo.h"
#include "platform/Seam.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    // None falls out of the switch, as would any value outside the enum, and gets NoIcon below.
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString titleOrProgram(const QString& title)
{
    return title.isEmpty() ? QString::fromLatin1(kProgramTitle) : title;
}

class QtInteraction final : public Interaction {
public:
    void message(const QString& text, const QString& title, MessageIcon icon) override
    {
        // With no active window the parent is null and the box stands as a top-level window.
        QMessageBox box(qtIcon(icon), titleOrProgram(title), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    Confirmation confirm(const QString& text, const QString& title) override
    {
        return ask(text, title, QMessageBox::NoButton);
    }

    Confirmation confirmDeleting(const QString& text, const QString& title) override
    {
        // The default button also takes the focus, and Enter presses the focused button.
        return ask(text, title, QMessageBox::No);
    }

    bool okCancel(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Warning, titleOrProgram(title), text,
                        QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
        box.setEscapeButton(QMessageBox::Cancel);
        // Esc and closing the box both give Cancel, so only pressing OK returns true.
        return box.exec() == QMessageBox::Ok;
    }

    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override
    {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), titleOrProgram(title),
                                             prompt, QLineEdit::Normal, initial, &ok);
        // Cancel or closing the dialog leaves ok false; an accepted empty text still returns an
        // empty string, not nullopt.
        if (!ok)
            return std::nullopt;
        return text;
    }

    int runModal(QDialog& dialog) override { return dialog.exec(); }

    // done() is checked before the first wait, so a condition that already holds returns at once
    // without processing any events.
    void waitUntil(const std::function<bool()>& done) override
    {
        // Each pass blocks in the event dispatcher until something arrives; the handlers that
        // run store the values done() reads.
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }

private:
    // A Yes/No/Cancel box. Without a default button named, Qt makes Yes the default.
    static Confirmation ask(const QString& text, const QString& title,
                            QMessageBox::StandardButton defaultButton)
    {
        QMessageBox box(QMessageBox::Question, titleOrProgram(title), text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QApplication::activeWindow());
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        box.setEscapeButton(QMessageBox::Cancel);
        // Any result other than Yes or No, including Esc and closing the box, becomes Cancel.
        switch (box.exec()) {
        case QMessageBox::Yes: return Confirmation::Yes;
        case QMessageBox::No: return Confirmation::No;
        default: return Confirmation::Cancel;
        }
    }
};

// A function-local static, so the slot is built on its first use rather than during static
// initialization.
SeamSlot<Interaction, QtInteraction>& slot()
{
    static SeamSlot<Interaction, QtInteraction> s;
    return s;
}

} // namespace

Interaction& interaction() { return slot().get(); }
void setInteraction(Interaction* replacement) { slot().set(replacement); }

// Each shorthand calls interaction() anew, so it goes to whatever the slot returns at that moment,
// including a replacement set after start-up.
void showMessage(const QString& text, const QString& title, MessageIcon icon)
{
    interaction().message(text, title, icon);
}

Confirmation askYesNoCancel(const QString& text, const QString& title)
{
    return interaction().confirm(text, title);
}

Confirmation askBeforeDeleting(const QString& text, const QString& title)
{
    return interaction().confirmDeleting(text, title);
}

bool askOkCancel(const QString& text, const QString& title)
{
    return interaction().okCancel(text, title);
}

} // namespace platform
