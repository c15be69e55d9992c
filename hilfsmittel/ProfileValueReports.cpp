/*
 * Collectors nest per thread: each new object becomes the current one and its destructor restores
 * the outer one, so they must end in reverse order. Note and NoteSetting add text to the innermost
 * collector, returning false when there is none.
 */
#include "hilfsmittel/ProfileValueReports.h"

#include <algorithm>

namespace {
thread_local ProfileValueReports* current = nullptr;
} // namespace

ProfileValueReports::ProfileValueReports() : outer_(current) {
    current = this;
}

ProfileValueReports::~ProfileValueReports() {
    current = outer_;
}

namespace {

// A repeated text is skipped, yet the result is still true.
bool noteOnce(std::vector<std::string>& v, std::string_view text) {
    if (std::find(v.begin(), v.end(), text) == v.end()) v.emplace_back(text);
    return true;
}

} // namespace

bool ProfileValueReports::Note(std::string_view text) {
    return current && noteOnce(current->values_, text);
}

bool ProfileValueReports::NoteSetting(std::string_view sentence) {
    return current && noteOnce(current->settings_, sentence);
}
