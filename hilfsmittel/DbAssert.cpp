#include "hilfsmittel/DbAssert.h"

#include "platform/services/MessageBox.h"
#include "platform/window/PaintScope.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reports raised during a paint, shown once the paint is over; a check that
// fails on every line of a drawing is reported once.
std::vector<std::string> g_nachDemZeichnen;

void (*g_vorDemAbbruch)() = nullptr;
bool g_abbruch = false;

int zeigen(const std::string& text) {
    // A check that fails while the work is being kept asks nothing more.
    if (g_abbruch) return IDIGNORE;
    const int answer = MessageBox(text, "Assert-Box", MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION);
    if (answer == IDABORT) {
        g_abbruch = true;
        if (g_vorDemAbbruch) g_vorDemAbbruch();
        std::abort();
    }
    return answer;
}

} // namespace

void DbAssertVorDemAbbruch(void (*f)()) {
    g_vorDemAbbruch = f;
}

int dbassert(const char* file, int line) {
    // The report was laid out for 80 characters; a longer source name is cut.
    char text[80];
    std::snprintf(text, sizeof text, "assertion failed! File: %s Zeile: %d", file ? file : "",
                  line);
    if (!InsidePaint()) return zeigen(text);
    // A box may not run its loop inside a paint: the drawing goes on as after
    // Ignore, and the box follows when the paint has ended.
    if (std::find(g_nachDemZeichnen.begin(), g_nachDemZeichnen.end(), text) ==
        g_nachDemZeichnen.end()) {
        g_nachDemZeichnen.emplace_back(text);
        AfterPaint([t = std::string(text)] {
            zeigen(t);
            std::erase(g_nachDemZeichnen, t);
        });
    }
    return IDIGNORE;
}
