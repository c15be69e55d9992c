/*
 * Builds the options dialog from a resource defined in code and loads the program's option values
 * into its check boxes and interval spin edit. On OK it copies them back and writes the settings
 * file, putting the old values back when the write fails. CmOptionen rereads the settings before
 * showing the dialog and remembers the bar and autosave switches. After OK it compares them with
 * the new values, toggles the status bar and tool bar, and starts or stops the open project's
 * autosave timer. The spin edit is created in the constructor, so SetupWindow and CanClose can
 * always use it.
 */
#include "korvalin/shell/TOptionenDialog.h"

#include "korvalin/layout/TSpinEdit.h"
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/shell/Einstellungen.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/Application.h"
#include "platform/window/CheckBox.h"
#include "platform/window/CommandIds.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/ResponseTable.h"

#include <string>

namespace {

using K = TControlKind;

// Coordinates are dialog units. The interval edit sits on the autosave box's row, and the
// "Minuten" label has id -1 because it is never looked up.
TDialogResource ressource() {
    TDialogResource r;
    r.caption = "Optionen";
    r.size = {200, 86};
    r.controls = {
        {K::CheckBox, TOptionenDialog::IDC_STATUSZEILE, "Statuszeile anzeigen", {10, 10, 130, 20}},
        {K::CheckBox,
         TOptionenDialog::IDC_SYMBOLLEISTE,
         "Symbolleiste anzeigen",
         {10, 24, 130, 34}},
        {K::CheckBox,
         TOptionenDialog::IDC_AUTOSPEICHERN,
         "Automatisches Speichern alle",
         {10, 38, 132, 48}},
        {K::Edit, TOptionenDialog::IDC_INTERVALL, "", {134, 37, 162, 49}},
        {K::Static, -1, "Minuten", {166, 39, 196, 48}},
        {K::DefButton, IDOK, "OK", {14, 64, 64, 78}},
        {K::Button, IDCANCEL, "Abbrechen", {75, 64, 125, 78}},
        {K::Button, IDHELP, "&Hilfe", {136, 64, 186, 78}},
    };
    return r;
}

// A control that is not found reads as unticked, and only check state 1 counts as ticked; any
// other state reads as false.
bool angekreuzt(const TDialog& d, int id) {
    const auto* box = d.Item<TCheckBox>(id);
    return box && box->GetCheck() == 1;
}

// Does nothing when the control is not found.
void ankreuzen(const TDialog& d, int id, bool an) {
    if (auto* box = d.Item<TCheckBox>(id)) box->SetCheck(an ? 1 : 0);
}

} // namespace

// The spin edit is attached to IDC_INTERVALL before the window exists. Routing IDHELP to CmHelp
// also makes F1 in this dialog reach its topic, because the application's F1 search looks for a
// dialog that handles IDHELP.
TOptionenDialog::TOptionenDialog(TWindow* parent)
    : TDialog(parent, ressource()), intervall_(new TSpinEdit(this, IDC_INTERVALL, 3)) {
    intervall_->Step = 1;
    intervall_->PageStep = 5;
    intervall_->Min = 1;
    intervall_->Max = 60; // minutes
    Responses().Command(IDHELP, [this] { CmHelp(); });
}

// The base setup runs first so the child controls exist before their states are set.
void TOptionenDialog::SetupWindow() {
    TDialog::SetupWindow();
    const auto& k = Korpus();
    ankreuzen(*this, IDC_STATUSZEILE, k.StatuszeileAnzeigen);
    ankreuzen(*this, IDC_SYMBOLLEISTE, k.SymbolleisteAnzeigen);
    ankreuzen(*this, IDC_AUTOSPEICHERN, k.AutoSpeichern);
    // An interval of 0 from the file shows as the spin edit's lower bound.
    intervall_->SetText(std::to_string(k.AutoSpeichernIntervall));
    intervall_->SetValue(int32_t(k.AutoSpeichernIntervall));
}

// The old values are kept first so that a failed write can restore exactly what the program ran
// with.
bool TOptionenDialog::CanClose() {
    auto& k = Korpus();
    const bool statuszeile = k.StatuszeileAnzeigen, symbolleiste = k.SymbolleisteAnzeigen,
               auto_ = k.AutoSpeichern;
    const uint32_t intervall = k.AutoSpeichernIntervall;
    k.StatuszeileAnzeigen = angekreuzt(*this, IDC_STATUSZEILE);
    k.SymbolleisteAnzeigen = angekreuzt(*this, IDC_SYMBOLLEISTE);
    k.AutoSpeichern = angekreuzt(*this, IDC_AUTOSPEICHERN);
    k.AutoSpeichernIntervall = uint32_t(intervall_->Value);
    // Written before the dialog closes: when the file does not take them (the
    // message says why), the choices stay on screen to be tried again, and
    // the program goes on with the options it had.
    if (EinstellungenSchreiben()) return true;
    // The restore matters because CmOptionen compares against these values: after a refused write,
    // nothing would look changed.
    k.StatuszeileAnzeigen = statuszeile;
    k.SymbolleisteAnzeigen = symbolleiste;
    k.AutoSpeichern = auto_;
    k.AutoSpeichernIntervall = intervall;
    return false;
}

void TOptionenDialog::CmHelp() {
    Help().WinHelp(Korpus().HilfeDatei, HELP_CONTEXT, HILFE_KONTEXT);
}

// Reading the settings first makes the remembered values match the file rather than anything
// changed in memory. The bar commands toggle, so each is sent only when its switch differs. For
// example, a status line that was on and is now off sends IDW_STATUSBAR once.
void CmOptionen(korpusMDIClient& client) {
    EinstellungenLesen();
    auto& k = Korpus();
    const bool statuszeile = k.StatuszeileAnzeigen, symbolleiste = k.SymbolleisteAnzeigen,
               auto_ = k.AutoSpeichern;
    TOptionenDialog dialog(&client);
    if (dialog.Execute() != IDOK) return;
    auto* app = TApplication::Current();
    if (auto* frame = app ? app->GetMainWindow() : nullptr) {
        if (k.StatuszeileAnzeigen != statuszeile) frame->SendMessage(WM_COMMAND, IDW_STATUSBAR, 0);
        if (k.SymbolleisteAnzeigen != symbolleiste) frame->SendMessage(WM_COMMAND, IDW_TOOLBAR, 0);
    }
    // The timer is touched only for an open project whose autosave switch flipped; a new interval
    // alone does not reach it here.
    if (!k.ProjektOffen || k.AutoSpeichern == auto_) return;
    if (k.AutoSpeichern)
        AutoSicherungTimerStarten();
    else
        AutoSicherungTimerStoppen();
}
