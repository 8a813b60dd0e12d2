#pragma once

#include <QColor>
#include <Qt>
#include <QFont>
#include <QString>

class QFont;
class QFrame;
class QLabel;
class QPushButton;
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

// Controls placed in twips, as the windows were designed.
// A label placed at (left, top, width x height) twips. Its text is plain text: doubled blanks
// stay doubled and nothing is read as markup.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  int left, int top, int width, int height,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wordWrap = true);

// Gives a control inside a coloured window the standard colours again.
void useStandardColours(QWidget& widget);

// A button placed in twips. A wrapping caption breaks onto more lines when it must (such a
// caption has no access key).
enum class Caption { OneLine, Wraps };
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QFont& font, int left, int top, int width, int height,
                        Caption kind = Caption::OneLine);

// Fixed client size in twips.
void setClientSizeTwips(QWidget& window, int width, int height);

// The program's texts use carriage returns (with or without line feeds) between lines; a
// label breaks at "\n".
QString withLineBreaks(const QString& text);

} // namespace shell
