#include "platform/ProgramLook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>
#include <qdrawutil.h>

namespace platform {
namespace {

bool isEnterKey(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    // Return alone, or Enter of the keypad; with Shift, Ctrl or Alt it is another command.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // Enter presses the command button that has the focus.
        if (qobject_cast<QPushButton*>(widget))
            widget->installEventFilter(this);
    }

    void unpolish(QWidget* widget) override
    {
        if (qobject_cast<QPushButton*>(widget))
            widget->removeEventFilter(this);
        QProxyStyle::unpolish(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && isEnterKey(*static_cast<QKeyEvent*>(event))) {
            // Qt lets Enter press a button only when it is a default button; here it presses
            // the focused button, whatever the window's default is.
            auto* button = qobject_cast<QPushButton*>(watched);
            if (button && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelButtonCommand) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        QRect rect = option->rect;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button && button->features.testFlag(QStyleOptionButton::DefaultButton)) {
            painter->save();
            painter->setPen(option->palette.color(QPalette::Shadow));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            painter->restore();
            rect.adjust(1, 1, -1, -1);
        }
        const bool sunken = option->state & (State_Sunken | State_On);
        const QBrush face = option->palette.brush(QPalette::Button);
        qDrawWinButton(painter, rect, option->palette, sunken, &face);
    }
};

// When each window was last shown, by the guard's clock.
const char* const kShownAt = "calveroShownAt";

bool isGuarded(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

// Milliseconds on one clock for every guard and for notePageShown.
qint64 guardClock()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace

QStyle* createProgramStyle() { return new ProgramStyle; }

void useProgramStyle() { QApplication::setStyle(createProgramStyle()); }

FreshWindowGuard::FreshWindowGuard(QObject* parent) : QObject(parent) { guardClock(); }

bool FreshWindowGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    QWidget* window = widget->window();
    if (!window || !isGuarded(*window))
        return false;
    if (type == QEvent::Show) {
        if (widget == window)
            window->setProperty(kShownAt, guardClock());
        return false;
    }
    const QVariant shownAt = window->property(kShownAt);
    return shownAt.isValid() &&
           guardClock() - shownAt.toLongLong() < QApplication::doubleClickInterval();
}

void notePageShown()
{
    const qint64 now = guardClock();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isGuarded(*window))
            window->setProperty(kShownAt, now);
}

void installFreshWindowGuard()
{
    static QPointer<FreshWindowGuard> guard;
    if (guard || !qApp)
        return;
    guard = new FreshWindowGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace platform
