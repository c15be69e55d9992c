#pragma once
// The MDI child around a component editor. Its size is kept in korpus.ini;
// on activation it shows the project in the status bar, and on
// WM_PROJEKT_AKTUALISIEREN it redraws the editor without recomputing.
#include "korvalin/shell/ProjektSpeichern.h"
#include "platform/window/MDIChild.h"

class TBauteilDialog;
class TPBauteil;
class TRBauteil;
class korpusMDIClient;

class TBauteilWindow : public TMDIChild, public BearbeitungsEditor {
public:
    TBauteilWindow(TMDIClient& parent, std::string_view title, TBauteilDialog* client);
    ~TBauteilWindow() override;

    TBauteilDialog* Dialog() const { return dialog_; }
    void EvSize(uint32_t sizeType, const TSize& size) override;

    int32_t Breite = 0, Hoehe = 0; // written back when the window goes
    bool Maximiert = false;

    // BearbeitungsEditor
    bool HatProjektAenderungen() const override;
    void AenderungenUebernehmen() override;
    void VerwerfenZuruecknehmen() override;
    bool BearbeitetTyp(const void* typ) const override;

protected:
    // Leaves the client's list of editors.
    void CleanupWindow() override;

private:
    void aktivieren(HWND aktiviert);
    TBauteilDialog* dialog_;
};

// The one way to an editor, whoever opens it: an open editor of an equal
// type comes to the top (in project mode pointed at the placed component,
// when one is given); otherwise a new one is made on the area range
// `bereich`, created and listed. The type decides the editor's mode: one
// with a project number belongs to the project, any other is a catalogue's
// entry, whose file keeps it as it is until the editor hands its changes
// over. An entry of the maker's file is not edited: the user is told to copy
// it into his own file, and the result is null, as it is without a type.
TBauteilDialog* BauteilEditorOeffnen(korpusMDIClient& client, TRBauteil* bauteil, int bereich,
                                     TPBauteil* pBauteil);
// False for an entry of a catalogue file other than the user's.
bool BauteilBearbeitbar(const TRBauteil& bauteil);
// The open editor of a type equal to this one, or null.
TBauteilDialog* BauteilEditorSuchen(korpusMDIClient& client, const TRBauteil& bauteil);
