/*
 * Builds the "Program Overview" dialog: a tab control with three pages whose labels come from one
 * table, plus a Close button. Each label is designed in twips relative to the tab control.
 * HelpTabs moves every label onto its page after each resize and show, because a page's offset
 * inside the control is known only after layout. The first two Overview texts are empty in the
 * table; Form_Load fills them from the product strings. ShowHelp builds the dialog on the stack,
 * loads it and runs it modally, so each showing gets a new one.
 */
#include "shell/HelpWindow.h"

#include "display/Helpers.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProductInfo.h"
#include "shell/WidgetLook.h"
#include "shell/Windows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

namespace {

const QColor kBackground(192, 192, 255);

// A label of a tab page, placed in twips relative to the tab control itself (tab strip
// included), as the window was designed.
struct PageLabel {
    // Index of the tab page, 0 to 2, as kPageTexts numbers them.
    int page;
    QLabel* label;
    // The designed geometry in twips, measured from the tab control's top-left corner, not from
    // the page.
    int left, top, width, height;
};

// The tab control keeps its page labels at their designed places: a page's own origin lies
// below the tab strip, and is known only once the control has laid itself out.
class HelpTabs final : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    std::vector<PageLabel> labels;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base resize runs first, so the pages already have their new geometry when place()
        // reads their offsets.
        QTabWidget::resizeEvent(event);
        place();
    }
    void showEvent(QShowEvent* event) override
    {
        QTabWidget::showEvent(event);
        place();
    }

private:
    void place()
    {
        for (const PageLabel& p : labels) {
            // origin is the page's top-left in the control's coordinates. For example, if
            // placeTwips puts a label at y 40 and the page begins at y 30, the label moves to y 10
            // on its page, which is still 40 from the control's top.
            QPoint origin = widget(p.page)->mapTo(this, QPoint(0, 0));
            platform::placeTwips(*p.label, p.left, p.top, p.width, p.height);
            p.label->move(p.label->pos() - origin);
        }
    }
};

// The texts of the three pages, top to bottom; those without text are written at load.
struct PageText {
    int page; // 0 Overview (lblOverview), 1 Practice Mode (lblMenu), 2 Test Mode (lblTest)
    // The slot in the page's label array. The Test page uses slots 1 to 3, so lblTest[0] stays
    // null.
    int index;
    const char* name;
    int left, top, width, height;
    const char* text;
};

// Entries 0 and 1 start empty until Form_Load writes them. OverviewRange reads entry 2 by its
// position, so inserting a row before it changes that text.
constexpr PageText kPageTexts[] = {
    {0, 0, "lblOverview_0", 600, 720, 6735, 495, ""},
    {0, 1, "lblOverview_1", 600, 1320, 6735, 1065, ""},
    {0, 2, "lblOverview_2", 600, 2520, 5895, 480,
     "This program offers a wide range of problem solving exercises, from the simpler to the "
     "more challenging."},
    {0, 3, "lblOverview_3", 600, 3240, 6255, 480,
     "You can use this program to practice solving problems, and you can also use it to take "
     "sample tests."},
    {1, 0, "lblMenu_0", 480, 600, 6495, 450,
     "When you select \"Practice Mode\" on the main menu, you will see the Practice Mode Menu."},
    {1, 1, "lblMenu_1", 480, 1320, 6495, 1335,
     "Practice mode allows you to select a problem type, and then to practice solving problems "
     "of that type.  Each of the problem types contains thousands of random variations, assuring "
     "that the program will continue to provide new and challenging problems even after being "
     "used many times."},
    {1, 2, "lblMenu_2", 480, 2760, 6495, 1260,
     "The practice problems are in a multiple choice format.  Select your answer choice by "
     "clicking the answer box.  The program will tell you if your answer was correct or "
     "incorrect.  You will be able to redo the problem, if you wish, and to see an explanation "
     "of the solution to the problem."},
    {2, 1, "lblTest_1", 360, 600, 6975, 750,
     "Test mode allows you to take sample tests, and to see both a detailed evaluation of your "
     "performance and an overall evaluation of your skill level."},
    {2, 2, "lblTest_2", 360, 1560, 6855, 1155,
     "When you enter Test Mode you will see a \"Test Menu\".  Using this menu, you can indicate "
     "if you would like to take a test from all problem set areas, or just from selected problem "
     "set areas.  You must then indicate the number of problems in the test."},
    {2, 3, "lblTest_3", 360, 2760, 6495, 960,
     "At the end of the test, you will see your performance on each problem as well as your "
     "overall percentage correct.  You will also see an overall evaluation of your performance "
     "in key skill areas."},
};

} // namespace

QString frmHelp::OverviewWelcome()
{
    // The welcome line is the program title in capitals, then the series line in double quotes,
    // ending with a full stop.
    return QStringLiteral("Welcome to ") + QString::fromLatin1(platform::kProgramTitle).toUpper() +
           QStringLiteral(" in the ") + QLatin1Char('"') +
           QString::fromLatin1(platform::kSeriesLine) + QLatin1Char('"') + QLatin1Char('.');
}

QString frmHelp::OverviewPurpose()
{
    return QStringLiteral("This program will help you build problem-solving skills through ") +
           QStringLiteral("drill and practice exercises.  In addition, you will be able to "
                          "strengthen ") +
           QStringLiteral("your understanding of the basic concepts and principles of ") +
           QStringLiteral("intermediate algebra") + QStringLiteral(".");
}

QString frmHelp::OverviewRange()
{
    // This reads kPageTexts[2], which is lblOverview_2's own text, so Form_Load writes that
    // label's text back unchanged.
    return QString::fromLatin1(kPageTexts[2].text);
}

frmHelp::frmHelp(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Program Overview"));
    shell::setClientSizeTwips(*this, 7980, 5175);
    shell::SetBackgroundColour(*this, kBackground);

    // One font serves the tab captions, every page label and the Close button.
    const QFont text = platform::resolveFont("MS Sans Serif", 9.75, true);
    // tabs keeps the HelpTabs type so its labels list can be filled below; sstabHelp holds the
    // same object as a plain QTabWidget.
    auto* tabs = new HelpTabs(this);
    sstabHelp = tabs;
    sstabHelp->setObjectName(QStringLiteral("sstabHelp"));
    sstabHelp->tabBar()->setFont(text);
    platform::placeTwips(*sstabHelp, 240, 240, 7575, 4215);
    shell::useStandardColours(*sstabHelp);
    QWidget* pages[3];
    const char* captions[3] = {"Overview", "Practice Mode", "Test Mode"};
    for (int i = 0; i < 3; ++i) {
        pages[i] = new QWidget;
        // Each page fills its own background instead of letting the window's colour show through.
        pages[i]->setAutoFillBackground(true);
        sstabHelp->addTab(pages[i], QString::fromLatin1(captions[i]));
    }

    for (const PageText& t : kPageTexts) {
        // Each label becomes a child of its page but is positioned by HelpTabs. The record pushed
        // here keeps the twip geometry that HelpTabs needs for that.
        QLabel* label = shell::makeLabel(pages[t.page], t.name, QString::fromLatin1(t.text), text,
                                         t.left, t.top, t.width, t.height);
        tabs->labels.push_back({t.page, label, t.left, t.top, t.width, t.height});
        // The labels are sorted by page number: any page other than 0 or 1 goes to lblTest.
        if (t.page == 0)
            lblOverview[t.index] = label;
        else if (t.page == 1)
            lblMenu[t.index] = label;
        else
            lblTest[t.index] = label;
    }
    // Only the welcome line is blue; it has no text until Form_Load runs.
    shell::SetTextColour(*lblOverview[0], Qt::blue);
    // The dialog always opens on the Overview page.
    sstabHelp->setCurrentIndex(0);

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("Close"), text, 6600, 4680, 1215, 375);
    shell::useStandardColours(*cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmHelp::cmdOK_Click);
}

void frmHelp::Form_Load()
{
    // The window is centred before the texts are set; the texts change only what the labels show,
    // not the window's size.
    CenterForm(*this);
    lblOverview[0]->setText(OverviewWelcome());
    lblOverview[1]->setText(OverviewPurpose());
    lblOverview[2]->setText(OverviewRange());
}

void frmHelp::cmdOK_Click()
{
    // accept ends the modal run; pending events are then handled before control returns to the
    // caller.
    accept();
    QCoreApplication::processEvents();
}

void ShowHelp()
{
    // A local window, destroyed when runModal returns, so the next call builds and loads a new
    // one.
    frmHelp window;
    window.Form_Load();
    platform::interaction().runModal(window);
}
