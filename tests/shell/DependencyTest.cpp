// The dependencies run one way: the lower areas never include the ones above them, and the
// shell's files include one another without a circle (the windows reach each other, and the
// main menu, through shell/Windows.h). The records area sits above the shell: its windows use
// the shell's look and window entry points, and the shell reaches the records area only
// through entry points declared in its own headers (shell/Windows.h, KeepProgressRecord in
// shell/ProgressRecord.h), never by including a records header.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(CALVERO_SOURCE_DIR) / "src";

struct SourceFile {
    std::string path; // from src/, e.g. "shell/MainMenu.cpp"
    std::string area; // "shell", "generators/systems", ...
    std::vector<std::string> includes; // the program's own headers, e.g. "shell/Windows.h"
};

std::string AreaOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.generic_string();
}

std::vector<SourceFile> ProgramSources()
{
    static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        SourceFile file;
        file.path = fs::relative(entry.path(), kSources).generic_string();
        file.area = AreaOf(file.path);
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, include))
                file.includes.push_back(match[1]);
        }
        files.push_back(std::move(file));
    }
    return files;
}

// The areas each lower area may include (besides itself); "generators/*" stands for every
// generator area.
std::set<std::string> AllowedBelow(const std::string& area)
{
    if (area == "platform")
        return {};
    if (area == "session")
        return {"platform"};
    if (area == "display")
        return {"platform", "session"};
    if (area == "generators/template")
        return {"platform", "session", "display"};
    if (area.rfind("generators/", 0) == 0)
        return {"platform", "session", "display", "generators/template"};
    if (area == "shell")
        return {"platform", "session", "display", "generators/*"};
    if (area == "records")
        return {"platform", "session", "display", "generators/*", "shell"};
    return {"*"}; // the program's start: anything
}

bool Allowed(const std::set<std::string>& allowed, const std::string& area)
{
    return allowed.count(area) ||
           (area.rfind("generators/", 0) == 0 && allowed.count("generators/*"));
}

} // namespace

TEST(Dependencies, TheLowerAreasNeverIncludeTheOnesAboveThem)
{
    const std::vector<SourceFile> files = ProgramSources();
    ASSERT_GT(files.size(), 50u) << "sources not found in " << kSources;
    for (const SourceFile& file : files) {
        const std::set<std::string> allowed = AllowedBelow(file.area);
        if (allowed.count("*"))
            continue;
        for (const std::string& header : file.includes) {
            const std::string area = AreaOf(header);
            EXPECT_TRUE(area == file.area || Allowed(allowed, area))
                << file.path << " includes " << header;
        }
    }
}

TEST(Dependencies, TheShellsFilesIncludeOneAnotherWithoutACircle)
{
    // One node per file name: Name.h and Name.cpp together.
    std::map<std::string, std::set<std::string>> edges;
    for (const SourceFile& file : ProgramSources()) {
        if (file.area != "shell")
            continue;
        const std::string node = fs::path(file.path).stem().string();
        edges[node];
        for (const std::string& header : file.includes)
            if (AreaOf(header) == "shell" && fs::path(header).stem().string() != node)
                edges[node].insert(fs::path(header).stem().string());
    }
    ASSERT_TRUE(edges.count("MainMenu") && edges.count("Windows"));

    // Depth-first search; a node met again while it is on the path closes a circle.
    std::map<std::string, int> state; // 0 unvisited, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        state[node] = 1;
        path.push_back(node);
        for (const std::string& next : edges[node]) {
            if (state[next] == 1) {
                circle.assign(std::find(path.begin(), path.end(), next), path.end());
                circle.push_back(next);
                return true;
            }
            if (state[next] == 0 && visit(next))
                return true;
        }
        path.pop_back();
        state[node] = 2;
        return false;
    };
    for (const auto& [node, next] : edges) {
        if (state[node] == 0 && visit(node)) {
            std::string text = circle.front();
            for (size_t i = 1; i < circle.size(); ++i)
                text += " -> " + circle[i];
            ADD_FAILURE() << "a circle of includes: " << text;
            break;
        }
    }

    // The main menu's own header is for the program's start alone.
    for (const SourceFile& file : ProgramSources())
        for (const std::string& header : file.includes) {
            if (header == "shell/MainMenu.h") {
                EXPECT_TRUE(file.path == "shell/MainMenu.cpp" || file.path == "main.cpp")
                    << file.path << " reaches the main menu past shell/Windows.h";
            }
        }
}
