#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QWidget;

// Small builders for the controls of the shell's fixed-layout windows: every control is placed
// in twips, as the windows were designed.
namespace shell {

// A label placed at (left, top, width x height) twips. Its text is plain text: doubled blanks
// stay doubled and nothing is read as markup.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  int left, int top, int width, int height,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool wordWrap = true);

void setTextColour(QWidget& widget, const QColor& colour);
// Fills the widget's background (and a button's face) with the colour.
void setBackgroundColour(QWidget& widget, const QColor& colour);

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
