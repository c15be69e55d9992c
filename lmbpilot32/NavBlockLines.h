#pragma once
// The lines of the files the navigator links (help file, help project,
// contents file) and the block between its two marker lines that it owns.
#include <string_view>
#include <vector>

// The lines of a text, each with its line ending (the last may have none).
std::vector<std::string_view> SplitLines(std::string_view text);

// The line ending a file already uses: CR LF when its first line ends so,
// else LF; new lines follow it so that no file gets mixed endings.
std::string_view LineEndingOf(const std::vector<std::string_view>& lines);

// A line equal to the text, without regard to case or the line ending;
// blanks count.
bool IsLineNoCase(std::string_view line, std::string_view text);

// The lines without the navigator's blocks: each from a begin marker to the
// end marker after it, both included. A begin marker with no end marker after
// it loses only itself: the lines after it are the author's as long as
// nothing marks them as the navigator's.
std::vector<std::string_view> WithoutNavigatorBlocks(const std::vector<std::string_view>& lines,
                                                     std::string_view begin, std::string_view end);
