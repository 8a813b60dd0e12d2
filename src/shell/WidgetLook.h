#pragma once

#include <QColor>
#include <QString>

class QFont;
class QFrame;
class QLabel;
class QWidget;

// The look of the shell's windows: designed colours applied through the palette (the Fusion
// style then shows them as designed), labels and bordered picture boxes.
namespace shell {

// Fills the widget with the colour (a button takes it as its face; text boxes, lists and
// tick squares keep their white).
void SetBackgroundColour(QWidget& widget, const QColor& colour);
void SetTextColour(QWidget& widget, const QColor& colour);

// A label with its font; centred text wraps at blanks within the label's width, as the designed
// labels do. A transparent label shows its parent's background.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  bool centred = true);

// A picture box with its sunken border, filled with the colour.
QFrame* MakePictureBox(QWidget* parent, const char* name, const QColor& colour);

} // namespace shell
