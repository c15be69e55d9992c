// The help navigator: lmbpilot32 [/a] [/h] [/i] file.ltp
#include "lmbpilot32/NavigatorApp.h"
#include "platform/services/Services.h"
#include "platform/services/StderrMessages.h"
#include "platform/window/QtRuntime.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    QtRuntime qt(argc, argv);
    // Run where nobody answers a box (a script, a test of the program): its
    // messages go to stderr and are answered as a user who changes nothing.
    if (const char* to = std::getenv("KORVALIN_MESSAGES"); to && std::string_view(to) == "stderr")
        CurrentServices().messages = std::make_shared<StderrMessageService>();
    std::string line;
    for (int i = 1; i < argc; ++i) line += std::string(i > 1 ? " " : "") + argv[i];
    return RunNavigator(line);
}
