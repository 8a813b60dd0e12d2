/*
 * Checks that a showing list has no current row and no selection, even after a Tab-style focus-in,
 * by reading pixels at the right end of its first row.
 */
#include "support/ListChecks.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QItemSelectionModel>

namespace testing_support {

void ExpectNoRowChosen(QAbstractItemView& list)
{
    ASSERT_GT(list.model()->rowCount(), 0);
    // A view may choose a current row when focus comes in, so focus arrives first and
    // processEvents lets the repaint finish before the grab.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&list, &focus);
    QCoreApplication::processEvents();

    EXPECT_FALSE(list.currentIndex().isValid());
    EXPECT_FALSE(list.selectionModel()->hasSelection());
    const QRect row = list.visualRect(list.model()->index(0, 0));
    const QImage image = list.viewport()->grab().toImage();
    const QRgb base = list.palette().color(QPalette::Base).rgb();
    // Checks 18 columns, from 20 to 3 pixels before the right edge, at the row's top, middle and
    // bottom.
    for (int x = image.width() - 20; x < image.width() - 2; ++x)
        for (int y : {row.top(), row.center().y(), row.bottom()})
            ASSERT_EQ(image.pixel(x, y), base) << "at " << x << ", " << y;
}

} // namespace testing_support
