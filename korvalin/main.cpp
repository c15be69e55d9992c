// The program: the Qt application and the directories, then the application
// object's start-up and message loop.
#include "korvalin/shell/Programmverzeichnisse.h"
#include "korvalin/shell/korpusApp.h"
#include "platform/window/QtRuntime.h"

int main(int argc, char** argv) {
    QtRuntime qt(argc, argv);
    if (!ProgrammverzeichnisseAnlegen()) return 1;
    return OwlMain(argc, argv);
}
