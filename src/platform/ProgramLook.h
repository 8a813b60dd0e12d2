#pragma once

// What every window of the program shares, set once on the application: the style that draws
// the designed colours as they were designed, shows the keyboard focus and lets Enter press the
// focused button (one button, however long the key is held), keeps the focus and the keys off
// controls that are not shown, and the rule that a window just shown (or a page just brought up
// in it) takes no mouse press that belongs to a double click before it.

#include <QObject>

class QStyle;

namespace platform {

// Fusion (palette colours show as designed) with command buttons drawn flat in their designed
// face colour inside the window system's classic raised edge (sunken while pressed); a default
// button gets a dark outline. The control with the keyboard focus shows the classic dotted
// focus rectangle, black or white against what it covers: inside a button's edge, round a check
// box's or option button's caption and the current tab, on a list row that is current, on the
// edge of a list, inside a scroll bar's thumb. Enter (Return or the keypad's) presses the
// command button that has the focus; elsewhere it goes to the window's default button, if any.
// A held Enter presses one button: its repeats press none, and reach no window but the one it
// went down on while that window stays on screen. A control that is hidden while it has the
// focus hands it on to the next shown control of its window that Tab reaches, else to the
// window itself; no key acts on a control that is not shown.
QStyle* createProgramStyle();
// Makes it the application's style; the rules for a held Enter and for hidden controls come
// with it, as they watch the keys and the hiding in every window.
void useProgramStyle();

// Drops mouse presses on a window shown less than the system's double-click interval ago, so
// that the second click of a double click on a button that closes its window does not press
// whatever the next window puts under the pointer. Popup menus and tooltips are left alone.
class FreshWindowGuard final : public QObject {
public:
    explicit FreshWindowGuard(QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs one guard on the application (a second call does nothing).
void installFreshWindowGuard();

// A window that brings up its next page in place (the pages of an explanation and their
// buttons) counts as just shown: the guard drops presses on the windows on screen for the
// double-click interval from now.
void notePageShown();

} // namespace platform
