#include "lmbpilot32/NavHelpProject.h"

#include "lmbpilot32/CNavDoc.h"
#include "lmbpilot32/NavBlockLines.h"
#include "lmbpilot32/NavFileMessages.h"
#include "lmbpilot32/NavProject.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/base/TextCompare.h"
#include "platform/profile/Profile.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBegin = ";//{{Navigator: DO NOT EDIT!";
constexpr std::string_view kEnd = ";//}}Navigator";
constexpr std::string_view kConfig = "[CONFIG]";
constexpr const char* kTemporary = "$$LMBPILOT.TMP";

// The files are the help compiler's: Windows-1252.
std::string ansi(const std::string& utf8) {
    return cp1252::EncodeLossy(utf8);
}

std::string projectBlock(const CNavDocValues& v, std::string_view eol) {
    const bool show = v.ShowWhenViewerStarts, parent = v.ParentTopicButton, button = v.ShowByButton,
               tab = v.TabPage;
    if (!show && !parent && !button && !tab) return {};
    const std::string lib = v.NavigatorVersion == 0 ? "lmbhook16.dll" : "lmbhook32.dll";
    const std::string n(eol);
    std::string b = std::string(kBegin) + n;
    for (const char* r : {"\"lmbInitWinHelp\",\"\"", "\"lmbLoadNavigator\",\"i\"",
                          "\"lmbParentTopic\",\"\"", "\"lmbParentButton\",\"S\""})
        b += "RegisterRoutine(\"" + lib + "\"," + r + ")" + n;
    b += "lmbInitWinHelp()" + n;
    if (show || parent || tab) b += (show ? "lmbLoadNavigator(1)" : "lmbLoadNavigator(0)") + n;
    if (parent)
        b += "CreateButton(\"lmbParentTopic\",\"" + ansi(v.ParentButtonCaption) +
             "\",\"lmbParentTopic()\")" + n + "lmbParentButton(\"lmbParentTopic\")" + n;
    if (button)
        b += "CreateButton(\"lmbLoadNavigator\",\"" + ansi(v.NavigatorButtonCaption) +
             "\",\"lmbLoadNavigator(1)\")" + n;
    return b + std::string(kEnd) + n;
}

std::string_view textOf(const FileContents& read) {
    return {reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()};
}

// Writes the file through the temporary and renames it over the old one.
bool replace(const std::string& path, std::string_view text, const std::string& temporary,
             const NavReport& report) {
    const FileResult written = WriteFileAtomically(path, text, temporary);
    if (written) return true;
    report(written.replaceFailed ? CantRenameMessage(temporary, path, written)
                                 : CantWriteMessage(temporary, written));
    return false;
}

// False only when the file system cannot tell: then the read says why.
bool missing(const std::string& path) {
    std::error_code ec;
    return !fs::exists(path, ec) && !ec;
}

} // namespace

std::string ProjectWithNavigatorBlock(std::string_view project, const CNavDocValues& values) {
    const auto lines = SplitLines(project);
    const std::string_view eol = LineEndingOf(lines);
    const auto isConfig = [](std::string_view line) {
        return line.size() >= kConfig.size() &&
               EqualNoCase(line.substr(0, kConfig.size()), kConfig);
    };
    // The [CONFIG] section runs from its header to the next section's; the
    // navigator's lines only go inside it.
    size_t config = 0;
    while (config < lines.size() && !isConfig(lines[config])) ++config;
    const bool found = config < lines.size();
    size_t next = found ? config + 1 : lines.size();
    while (next < lines.size() && !lines[next].starts_with('[')) ++next;

    std::string out;
    for (size_t i = 0; i < std::min(config + 1, lines.size()); ++i) out += lines[i];
    if (found)
        for (std::string_view line : WithoutNavigatorBlocks(
                 {lines.begin() + std::ptrdiff_t(config + 1), lines.begin() + std::ptrdiff_t(next)},
                 kBegin, kEnd))
            out += line;
    // A last line without its ending keeps its text to itself.
    if (!out.empty() && !out.ends_with('\n')) out += eol;
    if (!found) out += std::string(kConfig) + std::string(eol);
    out += projectBlock(values, eol);
    for (size_t i = next; i < lines.size(); ++i) out += lines[i];
    return out;
}

std::string ContentsWithNavigatorBlock(std::optional<std::string_view> existing,
                                       const CNavDocValues& values,
                                       const std::optional<std::string>& window,
                                       std::string_view projectEol) {
    const auto lines = existing ? SplitLines(*existing) : std::vector<std::string_view>{};
    // A new file's lines end as the project's do.
    const std::string n(lines.empty() ? projectEol : LineEndingOf(lines));
    std::string out;
    if (values.TabPage)
        out = std::string(kBegin) + n + ":Tab " + ansi(values.TabCaption) + "=lmbhook32.dll" + n +
              std::string(kEnd) + n;
    if (existing) {
        for (std::string_view line : WithoutNavigatorBlocks(lines, kBegin, kEnd)) out += line;
    } else if (values.TabPage && window) {
        out += ":base " + ansi(values.HelpFileName) + ">" + ansi(*window) + n;
    }
    return out;
}

std::string ContentsPathOf(const CNavDoc& doc, const std::string& projectPath) {
    const fs::path project = fs::absolute(projectPath);
    std::string named = TProfile("Options", project).GetString("CNT", "", 261);
    if (named.empty()) return ExistingPathNoCase(WithExtension(doc.HelpPath(), "CNT")).string();
    // The author's name is a Windows one.
    std::replace(named.begin(), named.end(), '\\', '/');
    fs::path path(named);
    if (path.is_relative()) path = fs::path(projectPath).parent_path() / path;
    return ExistingPathNoCase(path).string();
}

bool UpdateHelpProject(const CNavDoc& doc, const NavWindowQuery& window, const NavReport& report) {
    const std::string project = ProjectPathOf(doc);
    if (missing(project)) return true;
    const std::string temporary = doc.Directory() + kTemporary;
    const FileContents read = ReadWholeFile(project, kMaxProjectBytes);
    if (!read) {
        report(CantReadMessage(project, read));
        return false;
    }
    const std::string_view projectText = textOf(read);
    if (!replace(project, ProjectWithNavigatorBlock(projectText, doc.Values), temporary, report))
        return false;

    const std::string contents = ContentsPathOf(doc, project);
    std::optional<std::string_view> existing;
    FileContents old;
    if (!missing(contents)) {
        old = ReadWholeFile(contents, kMaxProjectBytes);
        if (!old) {
            report(CantReadMessage(contents, old));
            return false;
        }
        existing = textOf(old);
    } else if (!doc.Values.TabPage) {
        return true; // no tab and no contents file: nothing to write
    }
    const std::optional<std::string> base = !existing && window ? window() : std::nullopt;
    return replace(contents,
                   ContentsWithNavigatorBlock(existing, doc.Values, base,
                                              LineEndingOf(SplitLines(projectText))),
                   temporary, report);
}
