#pragma once

#include "display/Surface.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QPainter;

namespace display {

// A picture box whose drawing persists: everything is drawn on a QImage, and a SurfaceView
// shows that image. Lines and boxes are drawn without smoothing, so glyphs cover exactly the
// pixels they are designed with; text is smoothed. The image is made when something is first
// drawn on it or its pixels are read: until then the picture is blank, all one colour, and
// takes no memory (most boxes of the problem window are never drawn on in a session).
class ImageSurface : public Surface {
public:
    ImageSurface(QSize size, const QColor& background);
    ~ImageSurface() override;
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    QSize size() const override;
    void resize(QSize size) override;

    void setBackground(const QColor& colour) override;
    QColor background() const override;
    void clear() override;

    void setForeground(const QColor& colour) override;
    QColor foreground() const override;
    void setPenWidth(int width) override;
    int penWidth() const override;

    void setFont(const QFont& font) override;
    QFont font() const override;

    void setDrawPosition(QPointF position) override;
    QPointF drawPosition() const override;

    void drawText(QPointF topLeft, const std::string& text) override;
    void drawTextCells(QPointF topLeft, const std::string& text, double pitch) override;
    double textWidth(const std::string& text) const override;
    double textHeight() const override;

    void drawLine(QPointF from, QPointF to) override;
    void drawRect(const QRectF& rect, bool filled) override;
    void drawEllipse(QPointF centre, double radiusX, double radiusY) override;
    void setPixel(QPointF at) override;
    void fillRect(const QRect& rect, const QColor& colour) override;
    void drawImage(QPoint topLeft, const QImage& image) override;
    void copyRect(const QRect& source, Surface& target, QPoint targetTopLeft) const override;
    QImage image() const override;

    void refresh() override;

    // The widget that shows this surface; refresh() asks it to repaint.
    void attachView(QWidget* view);

    // Whether the picture's image has been made (a blank picture holds no pixels).
    bool holdsPixels() const { return !image_.isNull(); }

private:
    struct CellFont;

    QPainter& painter() const;
    // The painter with the surface's font, for text that is shaped as a whole.
    QPainter& textPainter() const;
    void finishPainting() const;
    void applyPen() const;
    const QFontMetricsF& metrics() const;
    CellFont& cellFont() const;
    // Text one character to a cell of `pitch` pixels, from the font's glyphs.
    void drawCells(QPointF topLeft, const std::string& text, double pitch) const;
    // Makes the image of a blank picture.
    void materialize() const;

    mutable QImage image_; // null while the picture is blank
    QSize size_;
    QColor blankFill_; // the colour of every pixel while the picture is blank
    mutable std::unique_ptr<QPainter> painter_;
    mutable bool painterFontStale_ = false;
    QColor background_;
    QColor foreground_;
    int penWidth_ = 1;
    QFont font_;
    mutable std::optional<QFontMetricsF> metrics_;
    // The glyphs of the fonts used lately, the current font's first once it is asked for.
    mutable std::vector<std::unique_ptr<CellFont>> cellFonts_;
    mutable CellFont* cellFont_ = nullptr;
    // Measured text widths by font: the proportional printers measure the same words over and
    // over, and every measure shapes the text anew. A few fonts, a bounded number of texts.
    struct Widths {
        QFont font;
        std::unordered_map<std::string, double> byText;
    };
    mutable std::vector<Widths> widths_;
    mutable Widths* currentWidths_ = nullptr; // those of font_, found at the first measure
    QPointF position_;
    QPointer<QWidget> view_;
};

// Shows an ImageSurface at its own size; the problem window places one as its lesson panel.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceView(ImageSurface& surface, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageSurface& surface_;
};

} // namespace display
