/*
 * Registers this client and its commands in the shared state. On setup it reads the settings, sets
 * the open-file dialog's defaults, shows the start-up dialog, opens the catalogs and loads the
 * recent-files list. It then checks fonts and hides the bars the settings turn off. The command
 * line is handled through a posted message, so it runs after setup, once the message loop turns.
 * First the copy of an unsaved project is offered, then the named file is opened by an absolute
 * path. The destructor saves the recent-files list and clears the shared pointers only while they
 * still point at this client.
 */
#include "korvalin/shell/korpusMDIClient.h"

#include "korvalin/shell/AusstehendeBefehle.h"
#include "korvalin/shell/Einstellungen.h"
#include "korvalin/shell/KatalogZugang.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/MruList.h"
#include "korvalin/shell/ProjektOeffnung.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/shell/TStartUpDialog.h"
#include "korvalin/shell/TextDatei.h"
#include "platform/gdi/Font.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/Application.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/MDIChild.h"
#include "platform/window/ResponseTable.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const kFilter = "Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*";

} // namespace

korpusMDIClient::korpusMDIClient() {
    SetBkgndColor(TColor(192, 192, 192));
    Korpus().Client = this;
    befehleEintragen();
    auto& r = Responses();
    r.Message(WM_KOMMANDOZEILE_OEFFNEN, [this](WPARAM, LPARAM) {
        kommandozeileOeffnen();
        return 0;
    });
}

// Pointers are cleared only when they are still this client's, so a registration made by another
// client is left standing.
korpusMDIClient::~korpusMDIClient() {
    Destroy();
    if (Korpus().Client == this) Korpus().Client = nullptr;
    Ansichten = {};
    if (mru_) {
        mru_->Speichern();
        if (Korpus().Mru == mru_.get()) Korpus().Mru = nullptr;
    }
}

void korpusMDIClient::SetupWindow() {
    auto& k = Korpus();
    k.Banding = BandingLesen();
    EinstellungenLesen();
    TMDIClient::SetupWindow();

    // The filter, start folder and default extension "pro" set here apply to every later file
    // dialog that uses Dateidaten.
    Dateidaten.flags = OFN_EXPLORER | OFN_CREATEPROMPT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY |
                       OFN_OVERWRITEPROMPT;
    Dateidaten.filter = kFilter;
    Dateidaten.initialDir = k.Programmverzeichnis;
    Dateidaten.defExt = "pro";
    DragAcceptFiles(true);

    // The start-up dialog is laid out from the system font's height and shown only when its window
    // could be created.
    StartUpDialog = new TStartUpDialog(this, StartUpRessource(SystemschriftHoehe()));
    if (StartUpDialog->Create()) StartUpDialog->ShowWindow(SW_SHOW);

    katalogeOeffnen();

    // The list is published in the shared state and loaded before the menu is built from it.
    mru_ = MruList::ErzeugenStandard();
    k.Mru = mru_.get();
    mru_->Laden();
    MruMenueAufbauen();

    schriftenPruefen();

    if (auto* app = TApplication::Current(); app && app->GetMainWindow()) {
        auto* frame = app->GetMainWindow();
        // The bar commands toggle, so they are posted only for bars the settings turn off.
        if (!k.StatuszeileAnzeigen) frame->PostMessage(WM_COMMAND, IDW_STATUSBAR, 0);
        if (!k.SymbolleisteAnzeigen) frame->PostMessage(WM_COMMAND, IDW_TOOLBAR, 0);
    }
    // Posting defers the command line until SetupWindow has returned and the window is fully set
    // up.
    PostMessage(WM_KOMMANDOZEILE_OEFFNEN);
}

// The building-material index is emptied before its editions reopen. Each edition's open result is
// passed to AlteKatalogePruefen; components open editions 1 and 2 only.
void korpusMDIClient::katalogeOeffnen() {
    auto& kataloge = Kataloge();
    const auto oeffnen = [&](KatalogArt art, std::initializer_list<int> ausgaben) {
        for (int ausgabe : ausgaben)
            kataloge.AlteKatalogePruefen(art, ausgabe, kataloge.Oeffnen(art, ausgabe));
    };
    kataloge.IndexLeeren(KatalogArt::Baustoffe);
    oeffnen(KatalogArt::Baustoffe, {0, 1, 2});
    oeffnen(KatalogArt::Fenster, {0, 1, 2});
    oeffnen(KatalogArt::Bauteile, {1, 2});
}

void korpusMDIClient::schriftenPruefen() {
    auto* app = TApplication::Current();
    const std::string titel = app ? app->GetName() : std::string();
    // A missing TTEnable entry counts as 1. Arial is checked only when TrueType is on, so at most
    // one message appears.
    if (TProfile("TrueType", "win.ini").GetInt("TTEnable", 1) == 0)
        MessageBox("TrueType Schriftarten nicht voreingestellt", titel, MB_OK);
    else if (!IsFaceInstalled("Arial"))
        MessageBox("Arial Font nicht installiert", titel, MB_OK);
}

void korpusMDIClient::kommandozeileOeffnen() {
    auto* app = TApplication::Current();
    const std::string zeile = app ? app->GetCmdLine() : std::string();
    // The work of a new project lost in a crash is found nowhere else, also
    // when the program was started to open a file.
    const UnbenannteKopie kopie = UnbenannteSicherungskopiePruefen(*this);
    // An empty command line stops here, after the offer of the unsaved project's copy.
    if (zeile.empty()) return;
    if (kopie == UnbenannteKopie::Geoeffnet) {
        // One project at a time: the rescued work is not closed unasked.
        MessageBox("Die Sicherungskopie ist geöffnet, deshalb wurde \"" + zeile +
                       "\" nicht geöffnet.\nSpeichern Sie die Sicherungskopie und öffnen Sie "
                       "die Datei dann über \"Projekt\" > \"Öffnen...\".",
                   "Projekt-Datei öffnen", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A relative name would mean another file once the working folder changes.
    std::error_code ec;
    // lexically_normal removes "." and ".." parts. When absolute fails, the raw line is used as it
    // stands.
    auto pfad = std::filesystem::absolute(std::filesystem::path(zeile), ec).lexically_normal();
    const std::string name = ec ? zeile : pfad.string();
    Dateidaten.fileName = name;
    Oeffnung().Oeffnen(name);
}

// The building-material window is asked first and alone; if it refuses, no other child is asked
// and the program stays open.
bool korpusMDIClient::CanClose() {
    if (auto* f = dynamic_cast<TMDIChild*>(BaustoffDateiFenster)) {
        if (!AskToClose(std::vector<TWindow*>{f})) return false;
        // Its own handler may be what closes the program ("Beenden" reaches
        // the active child first): deleted once that has returned.
        f->Destroy();
        Condemn(f);
    }
    if (!TMDIClient::CanClose()) return false;
    return true;
}

// A dropped file is opened as a text file through TextDateiOeffnen, not as a project.
void korpusMDIClient::DateiAbgelegt(std::string_view datei) {
    TextDateiOeffnen(*this, std::string(datei).c_str());
}
