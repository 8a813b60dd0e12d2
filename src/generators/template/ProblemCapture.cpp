#include "generators/template/ProblemCapture.h"

#include "display/LessonPanel.h"
#include "display/ProblemWindowModel.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace generators {
namespace {

const display::RecordingSurface::Grid kExplanationGrid{8, 4, 16, 25, 1};

std::unique_ptr<display::RecordingSurface> BoxSurface()
{
    return std::make_unique<display::RecordingSurface>(QSize(1, 1), QColor(128, 255, 255));
}

} // namespace

RecordedProblemWindow::RecordedProblemWindow()
    : lesson(QSize(display::kLessonPanelWidth, display::kLessonPanelHeight),
             QColor(0, 0, 255)),
      expMain(QSize(1, 1), QColor(192, 255, 255), kExplanationGrid),
      expHeading(QSize(1, 1), Qt::white, kExplanationGrid),
      expScrolling(QSize(1, 1), QColor(192, 255, 255), kExplanationGrid),
      graphExp(QSize(1, 1), Qt::white, kExplanationGrid)
{
    display::setLessonSurface(&lesson);
    display::ProblemWindowModel& model = display::problemWindow();
    for (size_t i = 1; i <= 5; ++i) {
        answer[i] = BoxSurface();
        model.picAnswer[i].installSurface(answer[i].get());
    }
    model.picExpWindowMain.installSurface(&expMain);
    model.picExpWindowHeading.installSurface(&expHeading);
    model.picExpWindowScrolling.installSurface(&expScrolling);
    model.picGraphExp.installSurface(&graphExp);
    for (display::PictureBox* box : model.boxes())
        box->fitSurface();
}

RecordedProblemWindow::~RecordedProblemWindow()
{
    display::problemWindow().uninstallSurfaces();
    display::setLessonSurface(nullptr);
}

std::vector<std::string> CellLines(const display::RecordingSurface& surface, int left,
                                   int cellWidth)
{
    std::map<int, std::string> rows; // by the cells' top pixel
    for (const auto& [at, cell] : surface.cells()) {
        const auto& [y, x] = at;
        std::string& row = rows[y];
        const auto column = static_cast<long>(std::lround((x - left) / double(cellWidth)));
        const size_t start = static_cast<size_t>(std::max(0L, column));
        if (row.size() < start + cell.text.size())
            row.resize(start + cell.text.size(), ' ');
        row.replace(start, cell.text.size(), cell.text);
    }
    std::vector<std::string> lines;
    for (auto& [y, row] : rows) {
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        if (!row.empty())
            lines.push_back(row);
    }
    return lines;
}

std::vector<std::string> RecordedProblemWindow::LessonLines() const
{
    return CellLines(lesson, 16, 16);
}

std::vector<std::string> RecordedProblemWindow::ExplanationLines() const
{
    return CellLines(expScrolling, 8, 16);
}

std::string RecordedProblemWindow::BoxText(int box) const
{
    using Call = display::RecordingSurface::Call;
    const auto& log = answer[static_cast<size_t>(box)]->log();
    auto cleared = std::find_if(log.rbegin(), log.rend(),
                                [](const Call& c) { return c.kind == Call::Kind::Clear; });
    std::vector<Call> texts;
    for (auto it = cleared.base(); it != log.end(); ++it)
        if (it->kind == Call::Kind::Text && !it->text.empty())
            texts.push_back(*it);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Call& a, const Call& b) { return a.from.x() < b.from.x(); });
    int fullSize = 0;
    for (const Call& c : texts)
        fullSize = std::max(fullSize, c.fontPixelSize);
    std::string text;
    bool raised = false;
    for (const Call& c : texts) {
        const bool small = c.fontPixelSize < fullSize;
        if (small != raised)
            text += '^';
        raised = small;
        text += c.text;
    }
    if (raised)
        text += '^';
    return text;
}

} // namespace generators
