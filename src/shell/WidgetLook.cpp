/*
 * Helpers that give the shell's controls their designed colours through the palette, and create
 * labels, picture boxes and buttons, the lower-case makers placing them in twips. Each colour
 * helper copies the widget's palette, changes chosen roles and sets it back, so every role it does
 * not name keeps its earlier colour.
 */
#include "shell/WidgetLook.h"

#include "platform/Geometry.h"
#include "platform/WrapButton.h"
#include <QApplication>
#include <QPalette>
#include <QFrame>
#include <QLabel>

namespace shell {

// The Button role gives a button its face colour. Without auto-fill, a plain widget would not
// paint its Window colour.
void SetBackgroundColour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void SetTextColour(QWidget& widget, const QColor& colour)
{
    // The live groups only: a disabled control keeps the style's grey text, so that it looks
    // disabled.
    QPalette palette = widget.palette();
    // Covering WindowText, ButtonText and Text colours labels, button captions and text fields
    // alike.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colour);
    widget.setPalette(palette);
}

// Word wrap is always on. The text sits at the top, either centred or left-aligned.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  bool centred)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    return label;
}

QFrame* MakePictureBox(QWidget* parent, const char* name, const QColor& colour)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    SetBackgroundColour(*box, colour);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                  int left, int top, int width, int height, Qt::Alignment alignment,
                  bool wordWrap)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wordWrap);
    label->setText(text);
    platform::placeTwips(*label, left, top, width, height);
    return label;
}

// All three groups, Disabled included, are restored from the application palette. This undoes the
// colours a child inherited from a coloured window.
void useStandardColours(QWidget& widget)
{
    const QPalette standard = QApplication::palette();
    QPalette palette = widget.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Base, QPalette::Text})
            palette.setColor(group, role, standard.color(group, role));
    widget.setPalette(palette);
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QFont& font, int left, int top, int width, int height,
                        Caption kind)
{
    // Auto-default is off, so a button that takes the focus in a dialog does not become the one
    // that Enter presses.
    QPushButton* button = kind == Caption::Wraps ? new platform::WrapButton(caption, parent)
                                                 : new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(font);
    button->setAutoDefault(false);
    platform::placeTwips(*button, left, top, width, height);
    return button;
}

void setClientSizeTwips(QWidget& window, int width, int height)
{
    // The widget's own size excludes the window frame, so the twips set the client area.
    window.setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

QString withLineBreaks(const QString& text)
{
    QString lines = text;
    // Pairs are replaced first so that "\r\n" gives one break and not two. "a\r\nb\rc" becomes
    // "a\nb\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return lines;
}

} // namespace shell
