#include "platform/ProgramLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QWidget>
#include <qdrawutil.h>

#include <vector>

namespace platform {
namespace {

// Black on a light face, white on a dark one, so that the mark shows on every designed colour.
QColor focusMarkColour(const QColor& face)
{
    return qGray(face.rgb()) >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

// The classic focus rectangle: every other pixel of the rectangle's edge, in the colour that
// contrasts with what lies under it.
void drawDottedFrame(QPainter& painter, const QRect& rect, const QColor& under)
{
    if (rect.width() < 1 || rect.height() < 1)
        return;
    std::vector<QPoint> dots;
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            dots.emplace_back(x, y);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() != rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() != rect.left())
            dot(rect.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(focusMarkColour(under), 1));
    painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    painter.restore();
}

// What a focus rectangle is drawn over: a command button's face, a list row (chosen or not),
// or else the window behind the control's caption.
QColor focusBackground(const QStyleOption& option, const QWidget* widget)
{
    if (qobject_cast<const QPushButton*>(widget) || qobject_cast<const QScrollBar*>(widget))
        return option.palette.color(QPalette::Button);
    if (qobject_cast<const QAbstractItemView*>(widget))
        return option.palette.color((option.state & QStyle::State_Selected) ? QPalette::Highlight
                                                                           : QPalette::Base);
    return option.palette.color(QPalette::Window);
}

bool isReturnOrEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool isEnterKey(const QKeyEvent& key)
{
    // Return alone, or Enter of the keypad; with Shift, Ctrl or Alt it is another command.
    return isReturnOrEnter(key) && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A held Return or Enter key presses one button: its repeats reach only the window it went down
// on, while that window stays on screen, and there they press no button (the style's filter on
// each command button sees to the focused one, this to the default one). Without this, the
// first press closes its window and the repeats press the focused or default button of
// whichever window comes up next: a message box, an input box, the next start-up window.
class HeldEnterKey final : public QObject {
public:
    // X sends a held key's repeats as a release and a press at one instant; Qt marks them as
    // repeats only when it finds both waiting together, which it often does not for the first
    // few. A press at the very time of the key's last release is such a repeat. (Events made
    // in a program have no time: 0.)
    bool isRepeat(const QKeyEvent& press) const
    {
        return press.isAutoRepeat() || (press.timestamp() != 0 &&
                                        press.timestamp() == releasedAt_ &&
                                        press.key() == releasedKey_);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide) {
            if (watched == downWindow_.data())
                downWindow_ = nullptr;
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
            return false;
        auto& key = *static_cast<QKeyEvent*>(event);
        if (!isReturnOrEnter(key) || !watched->isWidgetType())
            return false;
        // Seen once at each widget the key passes on its way up to its window: every step
        // decides the same.
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (type == QEvent::KeyRelease) {
            releasedAt_ = key.timestamp();
            releasedKey_ = key.key();
        } else if (!isRepeat(key)) {
            downWindow_ = window;
            downKey_ = key.key();
            return false;
        }
        // In its own window a repeat still reaches the focused control (a text box, a list),
        // but not the window itself, where a dialog would press its default button with it.
        if (window == downWindow_.data() && key.key() == downKey_ &&
            (type == QEvent::KeyRelease || watched != window))
            return false;
        key.accept();
        return true;
    }

private:
    QPointer<QWidget> downWindow_;
    int downKey_ = 0;
    quint64 releasedAt_ = 0;
    int releasedKey_ = 0;
};

// The keyboard focus stays on controls that are shown. Qt leaves it on a control that is hidden
// while it holds it when no other control of the window takes it, or when its window is not the
// active one; the window system's keys then still go to that control when the window has the
// keyboard (a hidden "Click to Proceed" pressed by Enter or Space, a hidden scroll bar moved by
// End). Here a control that is hidden hands the focus on to the next shown control of its window
// that Tab would reach, else to the window itself; and a key that reaches a control that is not
// shown, in a window that is, does nothing.
class ShownFocus final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Hide && type != QEvent::HideToParent && type != QEvent::KeyPress &&
            type != QEvent::KeyRelease)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            return false;
        QWidget* window = widget->window();
        // A window that is hidden takes its controls' focus back when it is shown again.
        if (!window->isVisible())
            return false;
        if (type == QEvent::Hide || type == QEvent::HideToParent) {
            handOnFocus(*window);
            return false;
        }
        if (widget->isVisible())
            return false;
        handOnFocus(*window);
        event->accept();
        return true;
    }

private:
    static void handOnFocus(QWidget& window)
    {
        QWidget* focus = window.focusWidget();
        if (!focus || focus == &window || focus->isVisible())
            return;
        for (QWidget* next = focus->nextInFocusChain(); next && next != focus;
             next = next->nextInFocusChain()) {
            if (next != &window && next->window() == &window && next->isVisible() &&
                next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        window.setFocus(Qt::OtherFocusReason);
    }
};

class ProgramStyle final : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void polish(QApplication* application) override
    {
        QProxyStyle::polish(application);
        application->installEventFilter(&heldEnter_);
        application->installEventFilter(&shownFocus_);
    }

    void unpolish(QApplication* application) override
    {
        application->removeEventFilter(&shownFocus_);
        application->removeEventFilter(&heldEnter_);
        QProxyStyle::unpolish(application);
    }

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
            // the focused button, whatever the window's default is. A held key presses it once.
            // A button that is not shown takes the key and presses nothing.
            auto* button = qobject_cast<QPushButton*>(watched);
            if (button && button->isEnabled()) {
                if (button->isVisible() && !heldEnter_.isRepeat(*static_cast<QKeyEvent*>(event)))
                    button->click();
                return true;
            }
        }
        return QProxyStyle::eventFilter(watched, event);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (!(option->state & State_HasFocus))
            return;
        // Fusion shows a command button's focus as a tint of the edge that this style draws
        // its own way, and a tab's not at all: both get the dotted rectangle.
        if (element == CE_PushButton)
            drawDottedFrame(*painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                            focusBackground(*option, widget));
        if (element == CE_TabBarTabLabel)
            drawDottedFrame(*painter, option->rect.adjusted(3, 3, -3, -3),
                            focusBackground(*option, widget));
        // A list with the focus dots its edge: it has the focus even while no row is current
        // (so that no row shows the rectangle), and no row looks chosen by it.
        if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget))
            drawDottedFrame(*painter, option->rect, option->palette.color(QPalette::Base));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // A scroll bar with the focus marks its thumb.
        if (control == CC_ScrollBar && (option->state & State_HasFocus)) {
            const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
            drawDottedFrame(*painter, thumb.adjusted(2, 2, -2, -2),
                            focusBackground(*option, widget));
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        // Inside the raised edge and a pixel of face, as the classic buttons drew it.
        if (element == SE_PushButtonFocusRect)
            return option->rect.adjusted(4, 4, -4, -4);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            // Fusion tints the control faintly, and only after a Tab: draw the classic dotted
            // rectangle whenever the control has the focus, and keep its face colour.
            drawDottedFrame(*painter, option->rect, focusBackground(*option, widget));
            return;
        }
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

private:
    HeldEnterKey heldEnter_;
    ShownFocus shownFocus_;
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
