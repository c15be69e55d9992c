// Recovery of an autosave copy when a project is opened: which copies in
// the temporary folder are offered, and what each choice does to the
// project file, the copy and the data sheets.
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/Programmverzeichnisse.h"
#include "korvalin/tests/BeispielMitWert.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/base/Directories.h"
#include "platform/base/FileLock.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/RadioButton.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "testsupport/ControlInput.h"
#include "testsupport/LockHolder.h"
#include "testsupport/MenuInput.h"
#include "testsupport/UserInput.h"

#include <cerrno>
#include <cstring>

namespace {

using shelltest::Projektbefehle;
using testsupport::ReadText;
using testsupport::WriteText;
namespace fs = std::filesystem;

// The choice the user clicks in "Sicherungskopie", or Cancel for 0; the
// dialog's first line goes to `zeile`, its second to `fall` and the third
// choice's text to `verwerfen` when asked for.
void sicherungskopieWaehlen(testsupport::ScriptedServices& services, int id,
                            std::string* zeile = nullptr, std::string* fall = nullptr,
                            std::string* verwerfen = nullptr,
                            std::vector<std::string>* wahlTexte = nullptr) {
    services.Dialogs().Expect([id, zeile, fall, verwerfen, wahlTexte](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Sicherungskopie");
        for (auto [text, knopf] :
             {std::pair{zeile, 201}, std::pair{fall, 202},
              std::pair{verwerfen, int(TSicherungskopieDialog::IDC_VERWERFEN)}})
            if (text && d.GetDlgItem(knopf)) *text = d.GetDlgItem(knopf)->GetWindowText();
        if (wahlTexte)
            for (int knopf :
                 {TSicherungskopieDialog::IDC_OEFFNEN, TSicherungskopieDialog::IDC_NEUES_PROJEKT,
                  TSicherungskopieDialog::IDC_VERWERFEN})
                wahlTexte->push_back(d.GetDlgItem(knopf)->GetWindowText());
        ASSERT_TRUE(testsupport::Activate(d));
        const std::vector<int> knoepfe =
            id ? std::vector<int>{id, IDOK} : std::vector<int>{IDCANCEL};
        for (int knopf : knoepfe) {
            auto* w = d.GetDlgItem(knopf);
            ASSERT_NE(w, nullptr);
            const TRect r = w->GetClientRect();
            testsupport::MouseClick(*w, {r.Height() / 2, r.Height() / 2});
        }
    });
}

struct Wiederherstellen : Projektbefehle {
    void SetUp() override {
        Projektbefehle::SetUp();
        datei = gespeichertesProjekt();
        fs::create_directories(tmp());
        alt = ReadWholeFile(datei).bytes;
        alter(datei, 100);
    }
    fs::path tmp() const { return dirs.Dirs().state; }
    // Makes a file `sekunden` older than now.
    static void alter(const fs::path& p, int sekunden) {
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(sekunden));
    }
    // A copy of the project as the autosave writes it, under the name `pfad`
    // in its path field, with the first facade renamed.
    fs::path kopie(const std::string& name, const fs::path& pfad, const char* fassade = "Kopie") {
        TGesamtProjekt g(ordner());
        EXPECT_EQ(g.Oeffnen(datei), 0);
        g.AktuellesProjekt->FassadeNr(1)->Name = fassade;
        g.PfadSetzen(pfad);
        EXPECT_EQ(g.Speichern(tmp() / name), 1);
        WriteText(tmp() / (fs::path(name).stem().string() + ".pb0"),
                  std::string("Blatt ") + fassade);
        return tmp() / name;
    }
    // A copy as the autosave writes it, with the record of its full name.
    fs::path autosaveKopie(const fs::path& projekt, const char* fassade = "Kopie") {
        TGesamtProjekt g(ordner());
        EXPECT_EQ(g.Oeffnen(projekt), 0);
        g.AktuellesProjekt->FassadeNr(1)->Name = fassade;
        const fs::path k = NeuerKopieName();
        std::string fehler;
        EXPECT_TRUE(SicherungskopieSchreiben(g, k, fehler)) << fehler;
        return k;
    }
    void waehlen(int id) { sicherungskopieWaehlen(services, id); }
    std::string offeneFassade() const {
        return projekt() ? projekt()->AktuellesProjekt->FassadeNr(1)->Name : "(nicht offen)";
    }
    // The open command, then the name chosen for the copy.
    void oeffnenUnter(const std::optional<fs::path>& neu) {
        services.Files().Answer(datei.string());
        services.Files().Answer(neu ? std::optional<std::string>(neu->string()) : std::nullopt);
        befehl(CM_PROJEKT_OEFFNEN);
    }
    fs::path datei;
    std::vector<uint8_t> alt;
};

TEST_F(Wiederherstellen, ANewerCopyOpenedOverTheProjectReplacesItAndTakesItsSheets) {
    const fs::path k = kopie("QZ4aaaa.tmp", datei);
    const auto bytes = ReadWholeFile(k).bytes;
    waehlen(TSicherungskopieDialog::IDC_OEFFNEN);
    oeffnen(datei);
    EXPECT_EQ(offeneFassade(), "Kopie");
    EXPECT_EQ(ReadWholeFile(datei).bytes, bytes);
    EXPECT_FALSE(fs::exists(k));
    EXPECT_FALSE(fs::exists(tmp() / "QZ4aaaa.pb0"));
    EXPECT_EQ(ReadText(ordner() / "haus.pb0"), "Blatt Kopie");
}

TEST_F(Wiederherstellen, CopiesThatAreNotOfferedStayUntouched) {
    struct Fall {
        const char* was;
        std::function<fs::path(Wiederherstellen&)> machen;
    };
    const Fall faelle[] = {
        {"another project's copy",
         [](Wiederherstellen& t) { return t.kopie("QZ4fremd.tmp", t.ordner() / "anders.pro"); }},
        {"the name in another case",
         [](Wiederherstellen& t) { return t.kopie("QZ4gross.tmp", t.ordner() / "HAUS.pro"); }},
        {"not a project file",
         [](Wiederherstellen& t) {
             WriteText(t.tmp() / "QZ4text.tmp", "kein Projekt");
             return t.tmp() / "QZ4text.tmp";
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const fs::path k = f.machen(*this);
        const auto bytes = ReadWholeFile(k).bytes;
        oeffnen(datei);
        EXPECT_EQ(offeneFassade(), "Fassade Nord");
        EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
        EXPECT_EQ(ReadWholeFile(k).bytes, bytes);
        befehl(CM_PROJEKT_SCHLIESSEN);
        fs::remove(k);
        filefaults::Clear();
    }
    EXPECT_TRUE(meldungen().Calls().empty()) << texte()[0];
}

TEST_F(Wiederherstellen, ACopyThatCannotBeReadIsPassedOverAndKept) {
    const fs::path k = kopie("QZ4gesperrt.tmp", datei);
    fs::remove(tmp() / "QZ4gesperrt.pb0"); // the only file the scan reads
    filefaults::FailNext(filefaults::Step::Open);
    EXPECT_FALSE(SicherungskopieSuchen(tmp(), datei));
    EXPECT_TRUE(fs::exists(k));
    const auto gefunden = SicherungskopieSuchen(tmp(), datei);
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(gefunden->datei, k);
    EXPECT_EQ(gefunden->bytes, ReadWholeFile(k).bytes);
}

TEST_F(Wiederherstellen, OfTwoCopiesTheNewestIsOfferedAndAnsweringClearsBoth) {
    // The names are random: the newer copy may come first or last by name.
    for (const bool neuereZuerst : {false, true}) {
        SCOPED_TRACE(neuereZuerst);
        const fs::path a = kopie("QZ4a.tmp", datei, neuereZuerst ? "Neuer" : "Aelter");
        const fs::path b = kopie("QZ4b.tmp", datei, neuereZuerst ? "Aelter" : "Neuer");
        alter(neuereZuerst ? b : a, 50);
        waehlen(TSicherungskopieDialog::IDC_OEFFNEN);
        oeffnen(datei);
        EXPECT_EQ(offeneFassade(), "Neuer");
        for (const char* rest : {"QZ4a.tmp", "QZ4a.pb0", "QZ4b.tmp", "QZ4b.pb0"})
            EXPECT_FALSE(fs::exists(tmp() / rest)) << rest;
        befehl(CM_PROJEKT_SCHLIESSEN);
        WriteFileAtomically(datei, alt);
        alter(datei, 100);
    }
}

TEST_F(Wiederherstellen, NothingIsPreselectedSoEnterOpensTheProjectAndKeepsTheCopy) {
    const fs::path k = kopie("QZ4vorab.tmp", datei);
    services.Dialogs().Expect([](TDialog& d) {
        ASSERT_TRUE(testsupport::Activate(d));
        for (int id :
             {TSicherungskopieDialog::IDC_OEFFNEN, TSicherungskopieDialog::IDC_NEUES_PROJEKT,
              TSicherungskopieDialog::IDC_VERWERFEN}) {
            auto* knopf = dynamic_cast<TRadioButton*>(d.GetDlgItem(id));
            ASSERT_NE(knopf, nullptr);
            EXPECT_EQ(knopf->GetCheck(), BF_UNCHECKED) << id;
        }
        testsupport::PressKey(d, VK_RETURN);
    });
    oeffnen(datei);
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    // Left for a choice the next time the project is opened.
    EXPECT_TRUE(fs::exists(k));
}

// A copy that holds the project file's very bytes (the program died right
// after a save) is not called newer, and without marks to keep, "Projektdatei
// öffnen" deletes it as it says.
TEST_F(Wiederherstellen, ACopyEqualToTheProjectFileSaysSoAndIsDeletedAsTheChoiceSays) {
    const fs::path k = tmp() / "QZ4gleich.tmp";
    ASSERT_TRUE(WriteFileAtomically(k, alt).ok);
    std::string fall, verwerfen;
    std::vector<std::string> wahlTexte;
    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_VERWERFEN, nullptr, &fall,
                           &verwerfen, &wahlTexte);
    oeffnen(datei);
    EXPECT_EQ(fall, "Die Sicherungskopie stimmt mit der Projektdatei überein.");
    EXPECT_EQ(verwerfen, "Projektdatei öffnen. Sicherungskopie wird gelöscht");
    // Each choice says what becomes of the copy and of the project file.
    EXPECT_EQ(wahlTexte, (std::vector<std::string>{
                             "Sicherungskopie öffnen und Projektdatei überschreiben.\n"
                             "Sicherungskopie wird gelöscht",
                             "Sicherungskopie als neues Projekt speichern, Projektdatei bleibt\n"
                             "unverändert. Sicherungskopie wird gelöscht",
                             "Projektdatei öffnen. Sicherungskopie wird gelöscht"}));
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    EXPECT_FALSE(fs::exists(k));
}

TEST_F(Wiederherstellen, TheLockOfACrashedProgramDoesNotHoldTheCopyBack) {
    // Its parent has not collected it: the process table still names it.
    testsupport::LockHolder abgestuerzt(datei);
    ASSERT_TRUE(abgestuerzt.Took());
    abgestuerzt.End(testsupport::LockHolder::Ending::Zombie);
    kopie("QZ4zombie.tmp", datei);
    waehlen(TSicherungskopieDialog::IDC_OEFFNEN);
    oeffnen(datei);
    EXPECT_EQ(offeneFassade(), "Kopie");
    EXPECT_TRUE(meldungen().Calls().empty()) << texte()[0];
}

TEST_F(Wiederherstellen, NamesLeftEmptyLongSinceGoWithoutAQuestion) {
    // Names taken by autosaves that died before they wrote: the long empty go,
    // a fresh one may be a running autosave's.
    WriteText(tmp() / "QZ4leer.tmp", "");
    alter(tmp() / "QZ4leer.tmp", 3600);
    WriteText(tmp() / "QZ4frisch.tmp", "");
    const fs::path fremd = kopie("QZ4fremd.tmp", ordner() / "anders.pro");
    alter(fremd, 500);
    oeffnen(datei);
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    EXPECT_FALSE(fs::exists(tmp() / "QZ4leer.tmp"));
    EXPECT_TRUE(fs::exists(tmp() / "QZ4frisch.tmp"));
    EXPECT_TRUE(fs::exists(fremd));
    EXPECT_TRUE(meldungen().Calls().empty());
}

// Every copy of the project is either offered or explained: what the user
// sees of each and what stays.
TEST_F(Wiederherstellen, EveryCopyOfTheProjectIsOfferedOrExplained) {
    struct Fall {
        const char* was;
        // Makes the copy (into `kopieDatei`) and answers the project to open.
        std::function<fs::path(Wiederherstellen&, fs::path& kopieDatei)> machen;
        const char* zeile;   // the dialog's second line; null: no dialog
        int wahl;            // chosen there
        const char* meldung; // the start of the message; null: none
        int antwort;         // its answer
        const char* fassade; // of the project opened
        bool kopieBleibt;
    };
    const auto langerPfad = [](Wiederherstellen& t, fs::path& k) {
        // Longer than the copy's 260-byte field.
        fs::path lang = t.ordner();
        for (char c : {'a', 'b', 'c'}) lang /= std::string(90, c);
        fs::create_directories(lang);
        lang /= "haus.pro";
        fs::copy_file(t.datei, lang);
        alter(lang, 100);
        k = t.autosaveKopie(lang);
        return lang;
    };
    const auto alteKopie = [](Wiederherstellen& t, fs::path& k) {
        k = t.autosaveKopie(t.datei);
        alter(k, 500);
        return t.datei;
    };
    const auto unlesbar = [](Wiederherstellen& t, fs::path& k) {
        k = t.kopie("QZ4unlesbar.tmp", t.datei); // an older program's copy
        filefaults::FailNext(filefaults::Step::Open);
        return t.datei;
    };
    const auto beschaedigt = [](Wiederherstellen& t, fs::path& k) {
        k = t.autosaveKopie(t.datei);
        auto b = ReadWholeFile(k).bytes;
        b.resize(b.size() - 7);
        WriteFileAtomically(k, b);
        return t.datei;
    };
    const char* neuer = "Die Sicherungskopie ist neuer als die Projektdatei!";
    const char* aelter = "Die Sicherungskopie ist älter als die Projektdatei!";
    const char* nichtLesbar = "Eine Sicherungskopie kann nicht gelesen werden:\n";
    using D = TSicherungskopieDialog;
    const Fall faelle[] = {
        {"long path", langerPfad, neuer, D::IDC_OEFFNEN, nullptr, 0, "Kopie", false},
        {"old copy, discarded", alteKopie, aelter, D::IDC_VERWERFEN, nullptr, 0, "Fassade Nord",
         false},
        {"old copy, opened", alteKopie, aelter, D::IDC_OEFFNEN, nullptr, 0, "Kopie", false},
        {"unreadable copy, kept", unlesbar, nullptr, 0, nichtLesbar, IDNO, "Fassade Nord", true},
        {"unreadable copy, deleted", unlesbar, nullptr, 0, nichtLesbar, IDYES, "Fassade Nord",
         false},
        {"damaged copy, kept", beschaedigt, nullptr, 0, nichtLesbar, IDNO, "Fassade Nord", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::path k;
        const fs::path projektDatei = f.machen(*this, k);
        std::string zeile = "(kein Dialog)";
        if (f.zeile)
            services.Dialogs().Expect([&](TDialog& d) {
                zeile = d.GetDlgItem(202)->GetWindowText();
                ASSERT_TRUE(testsupport::Activate(d));
                for (int knopf : {f.wahl, int(IDOK)}) {
                    auto* w = d.GetDlgItem(knopf);
                    const TRect r = w->GetClientRect();
                    testsupport::MouseClick(*w, {r.Height() / 2, r.Height() / 2});
                }
            });
        if (f.meldung) meldungen().Answer(f.antwort);
        const size_t vorher = meldungen().Calls().size();
        oeffnen(projektDatei);
        EXPECT_EQ(zeile, f.zeile ? f.zeile : "(kein Dialog)");
        const std::vector<testsupport::ScriptedMessageService::Call> calls(
            meldungen().Calls().begin() + std::ptrdiff_t(vorher), meldungen().Calls().end());
        if (f.meldung) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_TRUE(calls[0].text.starts_with(f.meldung)) << calls[0].text;
            // Named once, with the reason.
            const auto stelle = calls[0].text.find(k.string());
            EXPECT_NE(stelle, std::string::npos);
            EXPECT_EQ(calls[0].text.find(k.string(), stelle + 1), std::string::npos)
                << calls[0].text;
            EXPECT_EQ(calls[0].caption, "Sicherungskopie");
        } else {
            EXPECT_TRUE(calls.empty()) << calls[0].text;
        }
        EXPECT_EQ(offeneFassade(), f.fassade);
        EXPECT_EQ(fs::exists(k), f.kopieBleibt);
        befehl(CM_PROJEKT_SCHLIESSEN);
        for (const auto& e : fs::directory_iterator(tmp())) fs::remove(e.path());
        WriteFileAtomically(datei, alt);
        alter(datei, 100);
        filefaults::Clear();
    }
}

TEST_F(Wiederherstellen, SavedAsANewProjectTheCopyOpensUnderTheChosenName) {
    const fs::path k = kopie("QZ4neu.tmp", datei);
    waehlen(TSicherungskopieDialog::IDC_NEUES_PROJEKT);
    const fs::path neu = ordner() / "gerettet.pro";
    oeffnenUnter(neu);
    EXPECT_EQ(projekt() ? projekt()->Pfad() : fs::path(), neu);
    EXPECT_EQ(offeneFassade(), "Kopie");
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    EXPECT_EQ(ReadText(ordner() / "gerettet.pb0"), "Blatt Kopie");
    EXPECT_FALSE(fs::exists(k));
}

TEST_F(Wiederherstellen, SavedAsTheProjectItselfAsksAndOverwritesIt) {
    kopie("QZ4selbst.tmp", datei);
    waehlen(TSicherungskopieDialog::IDC_NEUES_PROJEKT);
    meldungen().Answer(IDOK);
    oeffnenUnter(datei);
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_EQ(meldungen().Calls()[0].text, "überschreiben?");
    EXPECT_EQ(offeneFassade(), "Kopie");
}

TEST_F(Wiederherstellen, CancelOpensNothingAndTouchesNothing) {
    const fs::path k = kopie("QZ4halt.tmp", datei);
    waehlen(0);
    oeffnen(datei);
    EXPECT_EQ(projekt(), nullptr);
    EXPECT_TRUE(fs::exists(k));
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    // Cancel in the file dialog of choice 2 as well.
    waehlen(TSicherungskopieDialog::IDC_NEUES_PROJEKT);
    oeffnenUnter(std::nullopt);
    EXPECT_EQ(projekt(), nullptr);
    EXPECT_TRUE(fs::exists(k));
}

TEST_F(Wiederherstellen, AFailedReplaceLeavesProjectAndCopy) {
    const fs::path k = kopie("QZ4voll.tmp", datei);
    waehlen(TSicherungskopieDialog::IDC_OEFFNEN);
    meldungen().Answer(IDOK);
    filefaults::FailNext(filefaults::Step::Write);
    oeffnen(datei);
    EXPECT_EQ(projekt(), nullptr);
    ASSERT_EQ(meldungen().Calls().size(), 1u);
    EXPECT_TRUE(meldungen().Calls()[0].text.starts_with(
        "Die Sicherungskopie konnte nicht übernommen werden!\n"));
    EXPECT_EQ(ReadWholeFile(datei).bytes, alt);
    EXPECT_TRUE(fs::exists(k));
}

TEST_F(Wiederherstellen, TheDialogAsTheUserSeesIt) {
    kopie("QZ4bild.tmp", datei);
    services.Dialogs().Expect([this](TDialog& d) {
        ASSERT_TRUE(
            testsupport::SaveWindowPicture(d, (dirs.Root() / "sicherungskopie.png").c_str()));
        d.EndDialog(IDCANCEL);
    });
    oeffnen(datei);
}

// A project made by "Neu" and never saved has no file to be opened again:
// its copy is offered when the program starts and on "Neu".
struct UnbenanntWiederherstellen : shelltest::Programm {
    void SetUp() override {
        Programm::SetUp();
        Korpus().Oeffnung.reset();
        fs::create_directories(tmp());
    }
    void TearDown() override { filefaults::Clear(); }
    fs::path tmp() const { return dirs.Dirs().state; }
    fs::path programm() const { return dirs.Dirs().programData; }
    // A copy as the autosave of a new project writes it, with a data sheet.
    fs::path kopie(const std::string& name, const char* fassade) {
        TGesamtProjekt g(programm());
        auto variante = std::make_unique<TProjekt>();
        variante->StandardFassadenAnlegen();
        variante->FassadeNr(1)->Name = fassade;
        g.ProjektHinzufuegen(std::move(variante));
        EXPECT_EQ(g.Speichern(tmp() / name), 1);
        WriteText(tmp() / (fs::path(name).stem().string() + ".pb0"),
                  std::string("Blatt ") + fassade);
        return tmp() / name;
    }
    void starten() {
        Starten();
        Pump();
    }
    // "&Neu" in the "&Projekt" menu; a blank project opens its settings sheet,
    // which the user cancels.
    void neu(bool leeresProjekt) {
        if (leeresProjekt) services.Dialogs().Expect([](TDialog& d) { d.CmCancel(); });
        ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "&Neu"));
        Pump();
    }
    static std::string offeneFassade() {
        auto* g = Korpus().AktuellesProjekt;
        return g ? g->AktuellesProjekt->FassadeNr(1)->Name : "(nicht offen)";
    }
};

TEST_F(UnbenanntWiederherstellen, AtStartTheCopyOpensAsTheUnnamedChangedProject) {
    const fs::path k = kopie("QZ4neu.tmp", "Gerettet");
    std::string zeile;
    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_OEFFNEN, &zeile);
    starten();
    EXPECT_EQ(zeile, "Es existiert eine Sicherungskopie eines nicht gespeicherten Projekts.");
    EXPECT_EQ(offeneFassade(), "Gerettet");
    EXPECT_TRUE(Korpus().ProjektUnbenannt);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_NE(Korpus().ProjektWindow, nullptr);
    EXPECT_EQ(ReadText(programm() / "unbenannt.pb0"), "Blatt Gerettet");
    EXPECT_TRUE(services.Messages().Calls().empty());
    // The rescued work is nowhere else: the copy stays, as the project's own
    // and held against other programs, so that another crash loses nothing.
    const auto bytes = ReadWholeFile(k).bytes;
    ASSERT_NE(Korpus().Sicherung, nullptr);
    EXPECT_EQ(Korpus().Sicherung->Datei(), k);
    EXPECT_EQ(ReadText(tmp() / "QZ4neu.pb0"), "Blatt Gerettet");
    {
        testsupport::LockHolder anderes(k);
        EXPECT_FALSE(anderes.Took());
    }
    // Its autosave writes over it; saving on closing removes it.
    Korpus().AutoSpeichern = true;
    Korpus().AutoSpeichernIntervall = 1;
    ASSERT_TRUE(Korpus().Sicherung->TimerStarten());
    Korpus().AktuellesProjekt->AktuellesProjekt->FassadeNr(1)->Name = "Weiter";
    Korpus().ProjektDialog->SendMessage(WM_TIMER, AutoSicherung::kTimer, 0);
    EXPECT_EQ(Korpus().Sicherung->Datei(), k);
    EXPECT_NE(ReadWholeFile(k).bytes, bytes);
    services.Messages().Answer(IDYES); // "... wurde verändert.\n Projekt speichern?"
    services.Files().Answer((dirs.Root() / "gerettet.pro").string());
    ASSERT_TRUE(testsupport::ClickMenuBarEntry(*app->Frame(), "&Projekt", "S&chließen"));
    Pump();
    EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
    EXPECT_TRUE(fs::exists(dirs.Root() / "gerettet.pro"));
    EXPECT_FALSE(fs::exists(k));
    EXPECT_FALSE(fs::exists(tmp() / "QZ4neu.pb0"));
}

// The copy of a new project holds a λ of 0 and, in its record, the mark of
// a replaced value: the recovery message, the only one on this route, tells
// the kept value from the replaced one, each with the page that confirms it.
TEST_F(UnbenanntWiederherstellen, TheRecoveryMessageTellsKeptValuesFromReplacedOnes) {
    TGesamtProjekt g(programm());
    ASSERT_EQ(
        g.Oeffnen(beispieltest::mitWert("beispiel.pro",
                                        [](TProjekt& p) {
                                            TSchicht& s =
                                                p.RBauteile[0].Flaechenanteile[0].Schichten[0];
                                            s.Lambda = 0;
                                        }),
                  TGesamtProjekt(programm()).Pfad()),
        0);
    const fs::path k = tmp() / "QZ4lambda.tmp";
    ASSERT_EQ(g.Speichern(k), 1);
    // The λ's mark, as reading gives it, and a replaced Rse beside it.
    std::vector<GespeicherteMarkierung> marken = MarkierungenSammeln(g);
    ASSERT_EQ(marken.size(), 1u);
    const std::string lambda = marken[0].Wert.Feld;
    marken.push_back(
        {marken[0].Variante, 'B', marken[0].Nummer, {"Rse", Eingabeseite::BauteilTyp}});
    WriteText(MarkenAufzeichnung(k), MarkierungenText(marken));
    const std::string bauteil = " - Bauteil \"" + g.AktuellesProjekt->RBauteile[0].Name + "\"";

    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_OEFFNEN);
    services.Messages().Answer(IDOK);
    starten();
    ASSERT_NE(Korpus().AktuellesProjekt, nullptr);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "Die Sicherungskopie enthält Werte, die beim Öffnen durch Vorgabewerte ersetzt und "
              "noch nicht bestätigt wurden:\n" +
                  bauteil +
                  ": Rse (Bauteil, \"Typ\")\n\nKein Nachweis, der sie verwendet, gilt als "
                  "erfüllt, bis die Seite, die sie zeigt, mit OK bestätigt ist.\n\nDie "
                  "Sicherungskopie enthält Werte, mit denen kein Nachweis geführt werden kann:\n" +
                  bauteil + ", " + lambda +
                  " = 0 W/(mK) (erlaubt 0,001 bis 99999 W/(mK)), Seite: Bauteil\n\nDiese Werte "
                  "wurden nicht ersetzt, sondern beibehalten und "
                  "markiert. Kein Nachweis, der sie verwendet, gilt als erfüllt, bis Sie auf der "
                  "genannten Seite einen gültigen Wert eingeben (lambda in der Schichttabelle des "
                  "Bauteils, die Dauer der Tauperiode oder der Verdunstungsperiode unter "
                  "\"Klima\", \"Klimabedingungen\") "
                  "oder die Formel eines Eintrags in seiner Flächen- oder Volumenberechnung "
                  "berichtigen. Bis dahin sind sie bei jedem Öffnen wieder markiert, auch nachdem "
                  "Sie gespeichert haben.");
}

// Started to open a file, the program offers the lost work of a new project
// as well: taken, it stays open and the file waits; discarded or put off,
// the file opens.
TEST_F(UnbenanntWiederherstellen, WithAFileArgumentTheCopyIsOfferedToo) {
    struct Fall {
        int wahl; // 0: Cancel
        const char* fassade;
        bool kopieBleibt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {TSicherungskopieDialog::IDC_OEFFNEN, "Gerettet", true,
         "Die Sicherungskopie ist geöffnet, deshalb wurde \""},
        {TSicherungskopieDialog::IDC_VERWERFEN, "Datei", false, nullptr},
        {0, "Datei", true, nullptr},
    };
    const fs::path datei = dirs.Root() / "datei.pro";
    {
        TGesamtProjekt g(programm());
        auto variante = std::make_unique<TProjekt>();
        variante->StandardFassadenAnlegen();
        variante->FassadeNr(1)->Name = "Datei";
        g.ProjektHinzufuegen(std::move(variante));
        ASSERT_EQ(g.SpeichernAls(datei), 1);
    }
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wahl);
        const fs::path k = kopie("QZ4neu.tmp", "Gerettet");
        std::string zeile;
        sicherungskopieWaehlen(services, f.wahl, &zeile);
        if (f.meldung) services.Messages().Answer(IDOK);
        const size_t vorher = services.Messages().Calls().size();
        Starten(datei.string());
        Pump();
        EXPECT_EQ(zeile, "Es existiert eine Sicherungskopie eines nicht gespeicherten Projekts.");
        EXPECT_EQ(offeneFassade(), f.fassade);
        EXPECT_EQ(fs::exists(k), f.kopieBleibt);
        const auto& calls = services.Messages().Calls();
        if (f.meldung) {
            ASSERT_EQ(calls.size(), vorher + 1);
            EXPECT_TRUE(calls.back().text.starts_with(f.meldung + datei.string()))
                << calls.back().text;
        } else {
            EXPECT_EQ(calls.size(), vorher);
        }
        // The next start: the project closed without questions, the program ended.
        Korpus().ProjektGeaendert = false;
        EXPECT_TRUE(testsupport::ClickMenuBarCommand(*app->Frame(), CM_PROJEKT_SCHLIESSEN));
        EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
        EXPECT_EQ(fs::exists(k), f.wahl == 0);
        app.reset();
        fs::remove(k);
    }
}

// Older programs kept their copies in the temporary folder, which a restart
// of the machine may empty: the start carries them over, with their times.
TEST_F(UnbenanntWiederherstellen, CopiesInTheTemporaryFolderAreCarriedOverAtStart) {
    const fs::path alt = dirs.Dirs().temp;
    for (const char* name : {"QZ4alt.tmp", "QZ4alt.pb0"}) {
        if (std::string(name).ends_with(".tmp")) kopie(name, "Gerettet");
        fs::rename(tmp() / name, alt / name);
        fs::last_write_time(alt / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    const auto zeit = fs::last_write_time(alt / "QZ4alt.tmp");
    WriteText(alt / "anderes.txt", "bleibt");
    sicherungskopieWaehlen(services, 0); // offered from its new place, put off
    starten();
    EXPECT_EQ(ReadText(tmp() / "QZ4alt.pb0"), "Blatt Gerettet");
    EXPECT_EQ(fs::last_write_time(tmp() / "QZ4alt.tmp"), zeit);
    EXPECT_FALSE(fs::exists(alt / "QZ4alt.tmp"));
    EXPECT_FALSE(fs::exists(alt / "QZ4alt.pb0"));
    EXPECT_TRUE(fs::exists(alt / "anderes.txt"));
}

TEST_F(UnbenanntWiederherstellen, TheAutosavesCopyIsOfferedOnNewAndCanBeDiscarded) {
    Korpus().AutoSpeichern = true;
    Korpus().AutoSpeichernIntervall = 1;
    starten();
    neu(true);
    ASSERT_NE(Korpus().Sicherung, nullptr);
    Korpus().AktuellesProjekt->AktuellesProjekt->FassadeNr(1)->Name = "Ungespeichert";
    Korpus().ProjektDialog->SendMessage(WM_TIMER, AutoSicherung::kTimer, 0);
    const fs::path geschrieben = Korpus().Sicherung->Datei();
    ASSERT_FALSE(geschrieben.empty());
    // While this program runs, its copy is its own: another program leaves it.
    {
        testsupport::LockHolder anderes(geschrieben);
        EXPECT_FALSE(anderes.Took());
    }
    // What a crash leaves behind: the copy under a name no program holds.
    const fs::path verloren = tmp() / "QZ4verloren.tmp";
    fs::copy_file(geschrieben, verloren);

    // Closing the project without saving it, then "Neu": the lost copy is offered.
    services.Messages().Answer(IDYES); // "Projekt ... schließen?"
    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_VERWERFEN);
    neu(true);
    EXPECT_FALSE(fs::exists(verloren));
    EXPECT_NE(Korpus().AktuellesProjekt, nullptr);
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
}

TEST_F(UnbenanntWiederherstellen, SavedAsANewProjectTheCopyOpensUnderTheChosenName) {
    const fs::path k = kopie("QZ4neu.tmp", "Gerettet");
    const fs::path ziel = dirs.Root() / "gerettet.pro";
    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_NEUES_PROJEKT);
    services.Files().Answer(ziel.string());
    starten();
    ASSERT_NE(Korpus().AktuellesProjekt, nullptr);
    EXPECT_EQ(Korpus().AktuellesProjekt->Pfad(), ziel);
    EXPECT_FALSE(Korpus().ProjektUnbenannt);
    EXPECT_EQ(offeneFassade(), "Gerettet");
    EXPECT_EQ(ReadText(dirs.Root() / "gerettet.pb0"), "Blatt Gerettet");
    EXPECT_FALSE(fs::exists(k));
}

TEST_F(UnbenanntWiederherstellen, CancelKeepsTheCopyAndOnNewMakesNoProject) {
    const fs::path k = kopie("QZ4neu.tmp", "Gerettet");
    sicherungskopieWaehlen(services, 0);
    starten();
    EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
    EXPECT_TRUE(fs::exists(k));
    sicherungskopieWaehlen(services, 0);
    neu(false);
    EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
    EXPECT_TRUE(fs::exists(k));
    // Nothing chosen: a blank project, and the copy waits for the next time.
    services.Dialogs().Expect([](TDialog& d) { d.CmOk(); });
    neu(true);
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
    EXPECT_TRUE(fs::exists(k));
}

TEST_F(UnbenanntWiederherstellen, ARunningProgramsCopyIsNotOfferedACrashedOnesIs) {
    const fs::path k = kopie("QZ4neu.tmp", "Gerettet");
    testsupport::LockHolder anderes(k);
    ASSERT_TRUE(anderes.Took());
    starten();
    EXPECT_EQ(Korpus().AktuellesProjekt, nullptr);
    neu(true);
    EXPECT_EQ(offeneFassade(), "Fassade Nord");
    EXPECT_TRUE(fs::exists(k));
    anderes.End(testsupport::LockHolder::Ending::Crash);
    services.Messages().Answer(IDYES); // "Projekt ... schließen?"
    sicherungskopieWaehlen(services, TSicherungskopieDialog::IDC_OEFFNEN);
    neu(false);
    EXPECT_EQ(offeneFassade(), "Gerettet");
    // Now it is this program's copy.
    testsupport::LockHolder wieder(k);
    EXPECT_FALSE(wieder.Took());
}

// Across file systems a copy is copied over, with its time; one that cannot
// be copied stays where it was, and the user reads which and why.
TEST_F(UnbenanntWiederherstellen, ACopyOnAnotherFileSystemIsCopiedOverOrReported) {
    const fs::path alt = dirs.Dirs().temp / "QZ4alt.tmp";
    for (const int schreibFehler : {0, ENOSPC}) {
        SCOPED_TRACE(schreibFehler);
        kopie("QZ4alt.tmp", "Gerettet");
        fs::remove(tmp() / "QZ4alt.pb0");
        fs::rename(tmp() / "QZ4alt.tmp", alt);
        fs::last_write_time(alt, fs::file_time_type::clock::now() - std::chrono::hours(2));
        const auto zeit = fs::last_write_time(alt);
        filefaults::FailNext(filefaults::Step::Rename, EXDEV);
        if (schreibFehler) {
            filefaults::FailNext(filefaults::Step::Write, schreibFehler);
            services.Messages().Answer(IDOK);
        } else {
            sicherungskopieWaehlen(services, 0); // offered from its new place, put off
        }
        const size_t vorher = services.Messages().Calls().size();
        starten();
        const auto& calls = services.Messages().Calls();
        if (schreibFehler) {
            ASSERT_EQ(calls.size(), vorher + 1);
            const std::string& text = calls.back().text;
            EXPECT_EQ(calls.back().caption, "Sicherungskopie");
            const auto stelle = text.find(alt.string());
            EXPECT_NE(stelle, std::string::npos) << text;
            EXPECT_EQ(text.find(alt.string(), stelle + 1), std::string::npos) << text;
            EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
            EXPECT_TRUE(fs::exists(alt));
            EXPECT_FALSE(fs::exists(tmp() / "QZ4alt.tmp"));
        } else {
            EXPECT_EQ(calls.size(), vorher);
            EXPECT_FALSE(fs::exists(alt));
            EXPECT_EQ(fs::last_write_time(tmp() / "QZ4alt.tmp"), zeit);
        }
        app.reset();
        filefaults::Clear();
        fs::remove(alt);
        fs::remove(tmp() / "QZ4alt.tmp");
        fs::remove(tmp() / "QZ4alt.pfad");
    }
}

// Without its own folder for the copies the program starts all the same:
// they go to the temporary folder, and the user reads which folder failed
// and why. A folder it cannot do without is named as well.
TEST_F(UnbenanntWiederherstellen, WithoutTheAutosaveFolderTheCopiesGoToTheTemporaryFolder) {
    Directories d = dirs.Dirs();
    const fs::path datei = dirs.Root() / "eine-datei";
    WriteText(datei, "kein Ordner");
    d.state = datei / "korvalin";
    SetDirectories(d);
    services.Messages().Answer(IDOK);
    ASSERT_TRUE(ProgrammverzeichnisseAnlegen());
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    const auto& meldung = services.Messages().Calls()[0];
    EXPECT_EQ(meldung.caption, "Sicherungskopie");
    EXPECT_TRUE(meldung.text.starts_with("Der Ordner für die Sicherungskopien \"" +
                                         d.state.string() + "\" kann nicht angelegt werden:\n" +
                                         std::strerror(ENOTDIR)))
        << meldung.text;
    EXPECT_NE(meldung.text.find(d.temp.string()), std::string::npos);
    EXPECT_EQ(CurrentDirectories().state, d.temp);
    EXPECT_EQ(NeuerKopieName().parent_path(), d.temp);
    starten();
    EXPECT_EQ(services.Messages().Calls().size(), 1u);

    d.config = datei / "config";
    SetDirectories(d);
    services.Messages().Answer(IDOK);
    EXPECT_FALSE(ProgrammverzeichnisseAnlegen());
    ASSERT_EQ(services.Messages().Calls().size(), 2u);
    EXPECT_EQ(services.Messages().Calls()[1].text,
              "Die Programmverzeichnisse können nicht angelegt werden.\n\"" + d.config.string() +
                  "\": " + std::strerror(ENOTDIR));
}

} // namespace
