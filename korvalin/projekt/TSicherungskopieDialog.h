#pragma once
// "Sicherungskopie" (resource 7792): what becomes of an autosave copy of a
// project (newer than the project file, or older or the same, which says so).
// The caller's record holds three words, one per radio button (1 chosen). A
// project that was never saved has no project file: its copy is offered with
// texts that say so. Each choice says what becomes of the copy and of the
// project file. A copy that carries marks of replaced values (`mitMarken`)
// stays when it is taken over, and, when it holds the project file's bytes,
// also when the project file is opened.
#include "platform/window/Dialog.h"

#include <cstdint>

class TSicherungskopieDialog : public TDialog {
public:
    enum : int {
        IDD_SICHERUNGSKOPIE = 7792,
        IDC_OEFFNEN = 101,
        IDC_NEUES_PROJEKT = 102,
        IDC_VERWERFEN = 103,
        HILFE_KONTEXT = 1155,
    };
    enum class Fall { Projektdatei, Aelter, Gleich, Unbenannt };
    enum : int { IDC_MARKEN = 203 };
    TSicherungskopieDialog(TWindow* parent, uint16_t (&wahl)[3], Fall fall = Fall::Projektdatei,
                           bool mitMarken = false);

private:
    TTransferBuffer transfer_;
};
