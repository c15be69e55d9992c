/*
 * Splits a text into line views that keep their endings, finds the ending a file uses, compares
 * lines regardless of case and ending, and drops the navigator's marker blocks. Every result is a
 * view into the caller's text, so that text must outlive it.
 */
#include "lmbpilot32/NavBlockLines.h"

#include "platform/base/TextCompare.h"

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const size_t n = text.find('\n');
        // With no LF left, the rest is the last line: "a\r\nb" gives "a\r\n" then "b", and
        // removing each line's size ends the loop.
        out.push_back(text.substr(0, n == std::string_view::npos ? text.size() : n + 1));
        text.remove_prefix(out.back().size());
    }
    return out;
}

std::string_view LineEndingOf(const std::vector<std::string_view>& lines) {
    return !lines.empty() && lines.front().ends_with("\r\n") ? "\r\n" : "\n";
}

bool IsLineNoCase(std::string_view line, std::string_view text) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return EqualNoCase(line, text);
}

std::vector<std::string_view> WithoutNavigatorBlocks(const std::vector<std::string_view>& lines,
                                                     std::string_view begin, std::string_view end) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsLineNoCase(lines[i], begin)) {
            out.push_back(lines[i]);
            continue;
        }
        size_t j = i + 1;
        while (j < lines.size() && !IsLineNoCase(lines[j], end)) ++j;
        // Jumping to the end marker lets the loop's increment step past it; with none found i
        // stays, so only the begin line is dropped.
        if (j < lines.size()) i = j;
    }
    return out;
}
