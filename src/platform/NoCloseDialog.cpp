/*
 * Keeps dialogs and windows from being closed by the window system: the title bar is shown without
 * a close button, spontaneous close events are ignored, and reject, which Esc calls, only clicks
 * an enabled, visible cancel button. NoCloseDialog does this through its own overrides;
 * makeUnclosable does it for any window through a child event filter.
 */
#include "platform/NoCloseDialog.h"

#include <QAbstractButton>
#include <QCloseEvent>

namespace platform {
namespace {

Qt::WindowFlags noCloseFlags(bool titleBar)
{
    if (!titleBar)
        return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// Refuses close requests that come from outside the program (the window system, Alt+F4).
class CloseRefuser final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

NoCloseDialog::NoCloseDialog(QWidget* parent, bool titleBar)
    : QDialog(parent, noCloseFlags(titleBar))
{
}

void NoCloseDialog::reject()
{
    // With no usable cancel button reject does nothing, so the dialog stays open.
    if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
        cancelButton_->click();
}

void NoCloseDialog::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void makeUnclosable(QWidget& window)
{
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The filter is the window's child, so it is deleted with the window.
    window.installEventFilter(new CloseRefuser(&window));
}

} // namespace platform
