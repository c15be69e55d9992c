#include "korvalin/shell/Fenstermasse.h"

TProfile Fenstermasse() {
    return TProfile("Einstellungen", "korpus.ini", UpdateWait::Brief);
}
