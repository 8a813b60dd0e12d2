#pragma once

#include <QPushButton>
#include <QStringList>

class QFontMetrics;

namespace platform {

// A push button whose caption wraps at blanks onto as many centred lines as it needs, as the
// window designs expect: "      Test       Mode" fills one line with "Test" and puts "Mode" on
// the next. The run of blanks where a line breaks is dropped; a word wider than the button
// stays whole.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrapButton(const QString& caption, QWidget* parent = nullptr);

    static QStringList wrapCaption(const QString& caption, const QFontMetrics& metrics,
                                   int width);

    // The caption's lines at the button's current size and font.
    QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textWidth() const;
};

} // namespace platform
