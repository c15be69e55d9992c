#include "korvalin/shell/NamenEingabe.h"

#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"

bool NameLeer(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

void LeerenNamenMelden() {
    MessageBox("Geben Sie einen Namen ein!", "Eingabe-Prüfung", MB_OK | MB_ICONEXCLAMATION);
}

std::optional<std::string> NamenEingeben(std::string_view titel, std::string_view frage,
                                         std::string_view vorgabe, unsigned laenge) {
    std::string bisher(vorgabe);
    std::optional<std::string> name;
    while ((name = Input().InputBox(titel, frage, bisher, laenge)) && NameLeer(*name)) {
        LeerenNamenMelden();
        bisher = *name;
    }
    return name;
}
