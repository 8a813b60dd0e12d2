// The dependencies run one way: the lower areas never include the ones above them, and the
// shell's files include one another without a circle (the windows reach each other, and the
// main menu, through shell/Windows.h). The records area sits above the shell: its windows use
// the shell's look and window entry points, and the shell reaches the records area only
// through the window entry points declared in shell/Windows.h, never by including a records
// header. What both use of the record files (the progress record's layout and its append, the
// fixed-record files, the field texts) lies below both, in recordfiles/. A function is defined
// in the area of the header that declares it, so that no link runs where the includes cannot
// show it; the entry points of shell/Windows.h are the one exception. Only the type table knows
// the generator modules, and a window includes another window's header only where it runs that
// window itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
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
    if (area == "recordfiles")
        return {"platform", "session"};
    if (area == "display")
        return {"platform", "session"};
    if (area == "generators/template")
        return {"platform", "session", "display"};
    if (area.rfind("generators/", 0) == 0)
        return {"platform", "session", "display", "generators/template"};
    if (area == "shell")
        return {"platform", "session", "recordfiles", "display", "generators/*"};
    if (area == "records")
        return {"platform", "session", "recordfiles", "display", "generators/*", "shell"};
    return {"*"}; // the program's start: anything
}

bool Allowed(const std::set<std::string>& allowed, const std::string& area)
{
    return allowed.count(area) ||
           (area.rfind("generators/", 0) == 0 && allowed.count("generators/*"));
}

// The text without its comments and the contents of its string and character literals (each
// literal stays as an empty pair of quotes), lines kept.
std::string WithoutCommentsAndLiterals(const std::string& text)
{
    std::string code;
    code.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.compare(i, 2, "//") == 0) {
            i = std::min(text.find('\n', i), text.size());
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            code.append(static_cast<size_t>(std::count(text.begin() + static_cast<long>(i),
                                                       text.begin() + static_cast<long>(end),
                                                       '\n')),
                        '\n');
            i = end;
        } else if (text[i] == '"' ||
                   (text[i] == '\'' && // not a digit separator (100'000)
                    (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            const char quote = text[i];
            size_t end = i + 1;
            while (end < text.size() && text[end] != quote)
                end += text[end] == '\\' ? 2 : 1;
            code += quote;
            code += quote;
            i = end + 1;
        } else {
            code += text[i++];
        }
    }
    return code;
}

// A free function declared (";") or defined ("{") at namespace scope, outside any anonymous
// namespace: each begins a line with its result type and its unqualified name. Members (named
// inside their class, or qualified) and the helpers of anonymous namespaces are not taken.
struct NamespaceFunction {
    std::string name;
    bool defined;
};

std::vector<NamespaceFunction> NamespaceFunctions(const fs::path& file)
{
    static const std::regex function(
        R"(^(?:(?:inline|static|constexpr|extern|\[\[\w+\]\])\s+)*)"
        R"((?!return\b|using\b|typedef\b|template\b|namespace\b|class\b|struct\b|enum\b|friend\b))"
        R"([A-Za-z_][\w:<>,*&\s]*?[\s*&](~?[A-Za-z_]\w*)\s*\()");
    static const std::regex namespaceHead(R"(\bnamespace\s*(\w*)\s*$)");
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string code = WithoutCommentsAndLiterals(text);

    std::vector<NamespaceFunction> found;
    std::vector<char> scopes; // 'n' a named namespace, 'a' an anonymous one, 'b' any other block
    size_t statement = 0;     // where the text since the last ';', '{' or '}' begins
    for (size_t i = 0; i < code.size(); ++i) {
        const bool lineStart = i == 0 || code[i - 1] == '\n';
        if (lineStart && !std::isspace(static_cast<unsigned char>(code[i])) &&
            std::all_of(scopes.begin(), scopes.end(), [](char s) { return s == 'n'; })) {
            const std::string line = code.substr(i, code.find('\n', i) - i);
            std::smatch match;
            if (line.find('(') != std::string::npos &&
                std::regex_search(line, match, function, std::regex_constants::match_continuous)) {
                // Declaration or definition: the first ';' or '{' after the parameters.
                size_t at = i + static_cast<size_t>(match.length(0));
                for (int depth = 1; at < code.size(); ++at) {
                    depth += code[at] == '(' ? 1 : code[at] == ')' ? -1 : 0;
                    if (depth == 0 && (code[at] == ';' || code[at] == '{'))
                        break;
                }
                found.push_back({match[1], at < code.size() && code[at] == '{'});
            }
        }
        if (code[i] == '{') {
            std::smatch match;
            const std::string head = code.substr(statement, i - statement);
            if (std::regex_search(head, match, namespaceHead))
                scopes.push_back(match[1].length() > 0 ? 'n' : 'a');
            else
                scopes.push_back('b');
        } else if (code[i] == '}' && !scopes.empty()) {
            scopes.pop_back();
        }
        if (code[i] == '{' || code[i] == '}' || code[i] == ';')
            statement = i + 1;
    }
    return found;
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

TEST(Dependencies, EveryFunctionIsDefinedInTheAreaOfItsDeclaration)
{
    // A body in another area than its declaration is a link that the include rules cannot see:
    // an area would reach one above it through a header of its own. The one exception is the
    // window entry points of shell/Windows.h, which the windows above the shell define.
    const std::string entryPoints = "shell/Windows.h";
    const std::vector<SourceFile> files = ProgramSources();
    std::map<std::string, std::set<std::string>> declaredIn; // name -> headers
    for (const SourceFile& file : files)
        if (fs::path(file.path).extension() == ".h")
            for (const NamespaceFunction& function : NamespaceFunctions(kSources / file.path))
                if (!function.defined)
                    declaredIn[function.name].insert(file.path);
    ASSERT_TRUE(declaredIn.count("KeepProgressRecord") && declaredIn.count("ShowLoginWindow"))
        << "the declarations were not found";

    int definitions = 0;
    for (const SourceFile& file : files) {
        if (fs::path(file.path).extension() != ".cpp" || file.area.empty())
            continue;
        for (const NamespaceFunction& function : NamespaceFunctions(kSources / file.path)) {
            if (!function.defined)
                continue;
            ++definitions;
            const auto headers = declaredIn.find(function.name);
            if (headers == declaredIn.end() || headers->second.count(entryPoints))
                continue;
            const bool ownArea =
                std::any_of(headers->second.begin(), headers->second.end(),
                            [&](const std::string& header) { return AreaOf(header) == file.area; });
            EXPECT_TRUE(ownArea) << file.path << " defines " << function.name
                                 << ", which is declared in " << *headers->second.begin();
        }
    }
    EXPECT_GT(definitions, 100) << "the definitions were not found";
}

TEST(Dependencies, OnlyTheTypeTableKnowsTheGeneratorModules)
{
    // A new problem type is one row of shell/ProblemTypes.cpp: nothing else outside the
    // generators names a generator's header.
    int modules = 0;
    for (const SourceFile& file : ProgramSources()) {
        if (file.area.rfind("generators/", 0) == 0)
            continue;
        for (const std::string& header : file.includes) {
            if (header.rfind("generators/", 0) != 0)
                continue;
            ++modules;
            EXPECT_EQ(file.path, "shell/ProblemTypes.cpp") << file.path << " includes " << header;
        }
    }
    EXPECT_GT(modules, 20) << "the type table's includes were not found";
}

TEST(Dependencies, AWindowReachesOnlyTheWindowsItRunsItselfPastWindowsH)
{
    // The windows that the main menu and the roads open are reached through the entry points
    // of shell/Windows.h. A window includes another window's header only where it runs that
    // window itself, as part of its own work.
    const std::map<std::string, std::set<std::string>> runsItself = {
        {"main.cpp", {"shell/MainMenu.h"}},
        {"shell/ProblemWindow.cpp", {"shell/FeedbackWindow.h"}},
        {"shell/TestHost.cpp", {"shell/TestMenu.h", "shell/TestResults.h"}},
        {"records/RecordsWindow.cpp", {"records/RecordListWindow.h"}},
        // The network login shares the login windows' header (their list and entry) and runs
        // the password window.
        {"records/NetworkLoginWindow.cpp", {"records/LoginWindow.h", "records/PasswordWindow.h"}},
    };
    static const std::regex window(R"(^class\s+frm\w+\s*:)");
    std::set<std::string> windowHeaders;
    for (const SourceFile& file : ProgramSources()) {
        if (fs::path(file.path).extension() != ".h")
            continue;
        std::ifstream in(kSources / file.path);
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, window))
                windowHeaders.insert(file.path);
    }
    ASSERT_GT(windowHeaders.size(), 15u) << "the window headers were not found";

    for (const SourceFile& file : ProgramSources()) {
        const std::string own = fs::path(file.path).replace_extension(".h").generic_string();
        for (const std::string& header : file.includes) {
            if (!windowHeaders.count(header) || header == own)
                continue;
            const auto allowed = runsItself.find(file.path);
            EXPECT_TRUE(allowed != runsItself.end() && allowed->second.count(header))
                << file.path << " reaches the window of " << header << " past shell/Windows.h";
        }
    }
}
