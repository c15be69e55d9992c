/*
 * Reads what the navigator needs from the author's help project. LoadProjectInformation works out
 * the project's path from the help file's path. When the document has no title, it takes one from
 * the project's "Options" profile section. It then reads the whole project and hands it line by
 * line to ReadMapNumbers, which sets MapNumber on topics already in doc.Items, so the items must
 * be filled first.
 */
#include "lmbpilot32/NavProject.h"

#include "lmbpilot32/CNavDoc.h"
#include "lmbpilot32/NavFileMessages.h"
#include "platform/base/FileIO.h"
#include "platform/base/TextCompare.h"
#include "platform/profile/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace {

bool startsNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// Returns a view into s's buffer, so the caller's string must outlive it; the unsigned char cast
// keeps negative chars out of isspace.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return std::isspace((unsigned char)c) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

// Swaps the last three characters for "HPJ": "C:\x\MANUAL.HLP" gives "C:\x\MANUAL.HPJ"; a path
// under three characters becomes just "HPJ".
std::string ProjectPathOf(const CNavDoc& doc) {
    const std::string& help = doc.HelpPath();
    return ExistingPathNoCase(help.substr(0, help.size() < 3 ? 0 : help.size() - 3) + "HPJ")
        .string();
}

int32_t ParseMapValue(std::string_view text) {
    const std::string s(text);
    // Base 0 gives the "0x"/leading-"0" prefixes: "0x1F" is 31, "010" is 8; the 64-bit result is
    // then narrowed to int32_t.
    const long long v = std::strtoll(s.c_str(), nullptr, 0);
    return int32_t(v);
}

void ReadMapNumbers(CNavList& items, std::istream& project) {
    bool inMap = false;
    std::string raw;
    while (std::getline(project, raw)) {
        const std::string_view line = trimmed(raw);
        if (!inMap) {
            // The header line itself is consumed, and every line before it is skipped.
            inMap = startsNoCase(line, "[MAP]");
            continue;
        }
        // Only the first run of entries is read; anything after the first blank, section or
        // comment line is never seen.
        if (line.empty() || line.front() == '[' || line.front() == ';') return;
        if (startsNoCase(line, "#include")) continue; // included files are not read
        // "IDH_START = 0x10" gives name "IDH_START", and the loop below strips the separators so
        // rest is "0x10".
        const size_t end = line.find_first_of("\t =");
        const std::string_view name = line.substr(0, end);
        if (name.empty()) continue; // an empty name would match every topic
        std::string_view rest = end == std::string_view::npos ? "" : line.substr(end);
        while (!rest.empty() &&
               (rest.front() == '\t' || rest.front() == ' ' || rest.front() == '='))
            rest.remove_prefix(1);
        // A prefix match, so "IDH_A" also claims "IDH_ABOUT" when that topic comes first;
        // unmatched topics keep their number.
        const auto match = std::find_if(items.begin(), items.end(), [&](const CNavItem& item) {
            return startsNoCase(item.ContextString, name);
        });
        if (match != items.end()) match->MapNumber = ParseMapValue(rest);
    }
}

bool LoadProjectInformation(CNavDoc& doc, std::string* error) {
    const std::string project = ProjectPathOf(doc);
    if (doc.Values.Title.empty())
        doc.Values.Title =
            TProfile("Options", project).GetString("Title", "Nav", kNavigatorTitleChars + 1);
    // The title may already be set when this read fails.
    const FileContents read = ReadWholeFile(project, kMaxProjectBytes);
    if (!read) {
        if (error) *error = CantReadMessage(project, read);
        return false;
    }
    // getline keeps the '\r' of CRLF lines; trimmed removes it.
    std::istringstream in(std::string(read.bytes.begin(), read.bytes.end()));
    ReadMapNumbers(doc.Items, in);
    return true;
}
