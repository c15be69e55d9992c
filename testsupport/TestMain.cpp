// Every test binary starts like the program, under a German locale: the
// locale from the environment, the Qt application on the offscreen platform,
// LC_NUMERIC back to "C"; and on folders of its own, never the user's.
#include "platform/window/QtRuntime.h"
#include "testsupport/RunFolders.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
    testsupport::RunFolders folders;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("LC_ALL", "de_DE.UTF-8", 0);
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    QtRuntime qt(argc, argv);
    return RUN_ALL_TESTS();
}
