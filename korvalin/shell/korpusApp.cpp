/*
 * Sets up the program's folders and help file names in the shared state, moves autosave copies out
 * of the temporary folder, and builds the MDI frame with menu, tool bar and status bar.
 * ProcessAppMsg sees each message before dispatch and implements context help. F1 in an open menu
 * turns on KontextHilfeModus and presses Return, so the chosen item's WM_COMMAND comes back here
 * and opens that command's help topic instead of running it. Escape leaves the mode. The printer
 * is made on first use and replaced when the default device in win.ini changes to another name.
 */
#include "korvalin/shell/korpusApp.h"

#include "hilfsmittel/DbAssert.h"
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/shell/DateiVerknuepfung.h"
#include "korvalin/shell/Hauptmenue.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/shell/Symbolleiste.h"
#include "korvalin/shell/TSftTree.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "korvalin/shell/korpusAboutDlg.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/base/Directories.h"
#include "platform/print/Printer.h"
#include "platform/profile/Profile.h"
#include "platform/profile/RegistryStore.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/CommandIds.h"
#include "platform/window/Control.h"
#include "platform/window/ControlBar.h"
#include "platform/window/Cursor.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "platform/window/Dialog.h"
#include "platform/window/ResponseTable.h"

namespace {
// The frame's size when it is not shown maximised.
constexpr int kRahmenBreite = 1024, kRahmenHoehe = 720; // where the desktop does not maximise

// The dialog around the window whose help button answers F1: the innermost
// with one, up to the first dialog that is no page of another.
TDialog* dialogMitHilfe(TWindow* w) {
    // Walks from the focused window up through its parents, skipping windows that are not dialogs.
    for (; w; w = w->GetParent()) {
        auto* d = dynamic_cast<TDialog*>(w);
        if (!d) continue;
        const TControl* knopf = d->GetDlgItem(IDHELP);
        // A dialog qualifies when it handles IDHELP and any help button it has is enabled; a
        // handler without a button is enough.
        if (d->Responses().FindCommand(IDHELP) && (!knopf || knopf->IsWindowEnabled())) return d;
        // An embedded page lets the search go on to its parent. A top-level dialog without usable
        // help ends it, so F1 then opens the help index.
        if (!d->IsEmbedded()) return nullptr;
    }
    return nullptr;
}
} // namespace

korpusApp::korpusApp(int cmdShow, std::string_view cmdLine)
    : TApplication("QTX KORVALIN", cmdShow, cmdLine) {
    auto& k = Korpus();
    // Appending an empty path element leaves a trailing separator, so the file names below can be
    // joined as plain strings.
    k.Programmverzeichnis = (CurrentDirectories().programData / "").string();
    k.HilfeDatei = k.Programmverzeichnis + "korvalin.hlp";
    k.EnevHilfeDatei = k.Programmverzeichnis + "qtx_enev.hlp";
    k.ProjektOffen = false;
    // Copies of older programs lie in the temporary folder, which a restart may empty.
    const std::string umzug =
        SicherungskopienUmziehen(CurrentDirectories().temp, CurrentDirectories().state);
    // The warning appears only when some file could not be moved; an empty answer means every copy
    // went.
    if (!umzug.empty()) MessageBox(umzug, "Sicherungskopie", MB_OK | MB_ICONEXCLAMATION);
    // The hook is set here, and the destructor clears it with nullptr.
    DbAssertVorDemAbbruch(AutoSicherungVorDemAbbruch);

    auto& r = Responses();
    r.Command(CM_HELPCONTENTS, [] { Help().WinHelp(Korpus().HilfeDatei, HELP_FINDER, 0); });
    r.Command(CM_HELPUSING, [] { Help().WinHelp(Korpus().HilfeDatei, HELP_HELPONHELP, 0); });
    r.Command(CM_ENEV_INFO, [] { Help().WinHelp(Korpus().EnevHilfeDatei, HELP_FINDER, 0); });
    r.Command(CM_HELPABOUT, [this] { korpusAboutDlg(GetMainWindow()).Execute(); });
}

korpusApp::~korpusApp() {
    DbAssertVorDemAbbruch(nullptr);
}

// The client is created before the frame because the frame takes it by reference. A minimised,
// non-activating start is kept; any other show mode becomes maximised.
void korpusApp::InitMainWindow() {
    HinweistexteEintragen();
    SymbolbilderEintragen();
    ProgrammsymbolSetzen();
    client_ = new korpusMDIClient;
    frame_ = new TDecoratedMDIFrame(GetName(), *client_, true);
    frame_->Attr().W = kRahmenBreite;
    frame_->Attr().H = kRahmenHoehe;
    if (GetCmdShow() != SW_SHOWMINNOACTIVE) SetCmdShow(SW_SHOWMAXIMIZED);
    frame_->AssignMenu(Hauptmenue());
    frame_->Insert(*SymbolleisteBauen(), TDecoratedFrame::Top);
    auto* status = new TStatusBarZeit(frame_, TGadget::Recessed);
    // The status bar is kept in the shared state so that code outside the frame can reach it.
    Korpus().StatusBar = status;
    frame_->Insert(*status, TDecoratedFrame::Bottom);
    SetMainWindow(frame_);
}

// Dropped files are accepted only once the base has created the frame's window. The file
// association is written to the registry on every start.
void korpusApp::InitInstance() {
    TApplication::InitInstance();
    if (frame_) frame_->DragAcceptFiles(true);
    SftTree_RegisterApp2();
    RegistryStore registry;
    DateiVerknuepfungSchreiben(registry, ProgrammDatei(), AnwendungsVerzeichnis());
}

// The base CanClose runs first: when any window refuses, the tree stays registered and the help
// viewers stay open.
bool korpusApp::CanClose() {
    if (!TApplication::CanClose()) return false;
    SftTree_UnregisterApp2();
    // Help opens by many routes (menu, F1, context help, a dialog's button):
    // the program's help files are quit whichever opened them. The service
    // ends only viewers this program opened.
    Help().WinHelp(Korpus().HilfeDatei, HELP_QUIT, 0);
    Help().WinHelp(Korpus().EnevHilfeDatei, HELP_QUIT, 0);
    return true;
}

// Returning true consumes the message before dispatch; false lets it go on.
bool korpusApp::ProcessAppMsg(MSG& msg) {
    auto* frame = GetMainWindow();
    switch (msg.message) {
    case WM_COMMAND:
        // A command is taken over only in context help mode or while F1 is held, and its id (the
        // low word) becomes the help context.
        if (!KontextHilfeModus && !IsKeyDown(VK_F1)) return false;
        KontextHilfeModus = false;
        Help().WinHelp(Korpus().HilfeDatei, HELP_CONTEXT, LOWORD(msg.wParam));
        return true;
    case WM_KEYDOWN:
        if (msg.wParam == VK_F1) {
            // Shift+F1 is consumed and does nothing.
            if (IsKeyDown(VK_SHIFT)) return true;
            // In a dialog F1 is its help button: its own topic, not the index.
            if (TDialog* d = dialogMitHilfe(TWindow::FromHandle(msg.hwnd)))
                d->SendMessage(WM_COMMAND, IDHELP, 0);
            else
                Help().WinHelp(Korpus().HilfeDatei, HELP_INDEX, 0);
            return true;
        }
        // Escape ends context help mode and drops the help cursor, restoring the arrow.
        if (msg.wParam == VK_ESCAPE && KontextHilfeModus) {
            hilfeCursor_.reset();
            KontextHilfeModus = false;
            if (frame) {
                TCursor pfeil(TCursor::Arrow);
                frame->SetCursor(&pfeil);
            }
            return true;
        }
        return false;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_INITMENU:
        if (!KontextHilfeModus) return false;
        // The help cursor is made once and kept until Escape releases it.
        if (!hilfeCursor_) hilfeCursor_ = std::make_unique<TCursor>(TCursor::Help);
        if (frame) frame->SetCursor(hilfeCursor_.get());
        return true;
    case WM_ENTERIDLE:
        // F1 counts only while a menu is idling with the key held down.
        if (msg.wParam != MSGF_MENU || !IsKeyDown(VK_F1)) return false;
        KontextHilfeModus = true;
        // Return chooses the highlighted item, whose command then comes here.
        if (frame) frame->PostMessage(WM_KEYDOWN, VK_RETURN, 0);
        return true;
    default:
        return false;
    }
}

// Files go to the client one by one in drop order, and nowhere when the main window's client is
// not a korpusMDIClient.
void korpusApp::EvDropFiles(TDropInfo& drop) {
    auto* frame = GetMainWindow();
    auto* client = frame ? dynamic_cast<korpusMDIClient*>(frame->GetClientWindow()) : nullptr;
    if (!client) return;
    for (const auto& datei : drop.files) client->DateiAbgelegt(datei);
}

// Only a change to the "windows" section matters, and only when a printer has already been made.
void korpusApp::EvWinIniChange(std::string_view section) {
    if (section != "windows" || !printer_) return;
    const std::string device = TProfile("windows", "win.ini").GetString("device", "", 256);
    // "device,driver,port"; the layer's printer is known by its device name only.
    const std::string name = device.substr(0, device.find(','));
    // The printer is kept only when the device entry is non-empty and its name matches the current
    // setup; otherwise a fresh printer replaces it.
    if (!device.empty() && name == printer_->GetSetup().PrinterName) return;
    printer_ = std::make_unique<TPrinter>();
}

// The printer is created on the first call and reused after that.
TPrinter& korpusApp::GetPrinter() {
    if (!printer_) printer_ = std::make_unique<TPrinter>();
    return *printer_;
}

// The arguments are joined with single spaces, and the client later treats the whole line as one
// file name. SW_SHOWNORMAL is passed every time, and InitMainWindow turns it into maximised.
int OwlMain(int argc, char** argv) {
    std::string zeile;
    for (int i = 1; i < argc; ++i) zeile += (i > 1 ? " " : "") + std::string(argv[i]);
    korpusApp app(SW_SHOWNORMAL, zeile);
    return app.Run();
}
