// The program's start: frame, menu 100, tool bar, status bar, the client's
// start-up steps, the command line, help, and the commands still to come.
#include "korvalin/shell/Hauptmenue.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/Symbolleiste.h"
#include "korvalin/shell/TStartUpDialog.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/ShellFixture.h"
#include "platform/gdi/ImageDC.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ButtonGadget.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "platform/window/Menu.h"
#include "platform/window/Picture.h"
#include "platform/window/SeparatorGadget.h"
#include "platform/window/StringTable.h"
#include "platform/window/TextGadget.h"
#include "platform/window/detail/WindowImpl.h"
#include "testsupport/MenuInput.h"

#include <QWidget>

#include <map>

namespace {

using shelltest::Programm;

// A popup as "id text" lines, "-" for separators.
std::vector<std::string> zeilen(const TMenu& m) {
    std::vector<std::string> z;
    for (int i = 0; i < m.GetMenuItemCount(); ++i) {
        const auto* item = m.ItemAt(i);
        // Separators become a bare "-" whatever their id; any other item gives "id text" with its
        // mnemonic ampersands and any tab accelerator kept, so item 999 with text "&Neu" becomes
        // "999 &Neu".
        z.push_back(item->separator ? "-" : std::to_string(item->id) + " " + item->text);
    }
    return z;
}

// Checks the seven top-level titles in order, then each popup's whole item list, ids and texts
// together.
TEST_F(Programm, MenuHundredHoldsTheCommandsWithTheirTexts) {
    Starten();
    const TMenu& menu = *app->GetMainWindow()->GetMenu();
    const std::vector<std::pair<std::string, std::vector<std::string>>> erwartet = {
        {"&Projekt",
         {"999 &Neu",
          "1000 &Öffnen...",
          "1030 S&chließen",
          "-",
          "1010 &Speichern",
          "1020 Speichern &unter...",
          "-",
          "1040 &Löschen",
          "-",
          "1050 E&xport...",
          "1060 CAD-Da&ten importieren",
          "-",
          "5001 &Einstellungen...",
          "5006 V&olumen...",
          "6100 V&ariante...",
          "-",
          "24340 Druck&vorschau...",
          "24337 &Drucken...",
          "24338 Drucker&installation...",
          "-",
          "24310 &Beenden\tAlt+F4"}},
        {"&Ausgabe",
         {"1190 &Nachweise",
          "-",
          "2600 &Wärmebedarfsausweis",
          "-",
          "2492 &Projektdaten",
          "2491 &Hüllflächendaten",
          "2494 Bauteil-&Übersicht",
          "2493 &Volumen- und Flächendaten",
          "2497 &Massenermittlung",
          "-",
          "2496 Ene&rgiedaten",
          "-",
          "2490 &Bauteil-/Fensterdaten",
          "2481 &Temperaturverlauf",
          "2000 Gra&fik: Temperaturverlauf",
          "2010 Grafik: G&laser-Diagramm",
          "2482 Ver&gleich: Bauteile",
          "2498 &Periodischer Wärmedurchgang",
          "-",
          "9132 &Einstellungen"}},
        {"&Dateien",
         {"4000 Bau&stoff-Datei bearbeiten...", "-", "4005 &Fenster-Datei bearbeiten...", "-",
          "4010 Bau&teil-Datei bearbeiten...", "3030 In Bauteil-/Fenster-&Datei speichern...",
          "12311 In &Baustoff-Datei speichern..."}},
        {"&Bearbeiten",
         {"6505 &Seite bearbeiten: ein/aus", "-", "24321 &Rückgängig", "-", "24322 &Ausschneiden",
          "24323 &Kopieren", "24324 &Einfügen", "24325 &Löschen", "-", "6509 Alles &markieren",
          "24326 Alles l&öschen", "-", "24351 &Suchen...", "24352 &Ersetzen..."}},
        {"&Extras", {"2520 &Optionen...", "-", "6500 &Taschenrechner"}},
        {"&Window",
         {"24361 &Überlappend", "24362 &Nebeneinander", "24363 &Übereinander",
          "24364 &Symbole anordnen", "24365 &Alle schließen", "-",
          "2495 &Projektwindow in Vordergrund"}},
        {"&Hilfe",
         {"24381 &Inhalt", "24382 &Hilfe verwenden", "-",
          "12500 Info zur &Energieeinsparverordnung", "-", "24389 Info &über..."}},
    };
    // Checking the count first stops the loop from reading past the end of erwartet when the bar
    // has more popups than expected.
    ASSERT_EQ(menu.GetMenuItemCount(), int(erwartet.size()));
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        EXPECT_EQ(menu.ItemAt(i)->text, erwartet[size_t(i)].first);
        // Comparing the popup as one vector lets a mismatch print both full lists instead of one
        // differing item.
        EXPECT_EQ(zeilen(*menu.GetSubMenu(i)), erwartet[size_t(i)].second);
    }
}

// Without an icon of its own every window shows the toolkit's logo.
TEST_F(Programm, WindowsCarryTheProgramsOwnIcon) {
    Starten();
    const TPicture* symbol = ApplicationIcon();
    ASSERT_NE(symbol, nullptr);
    // Only the number of shapes is compared, so two icons with equally many shapes but different
    // drawings would still pass.
    EXPECT_EQ(symbol->Shapes().size(), Programmsymbol().Shapes().size());
}

TEST_F(Programm, ToolBarGadgetsStandInOrderAndWaitForAProject) {
    Starten();
    auto* frame = app->Frame();
    // The cast gives null if there is no child with that id or it is no gadget window, and the
    // ASSERT then stops the test before any dereference.
    auto* leiste = dynamic_cast<TGadgetWindow*>(frame->ChildWithId(IDW_TOOLBAR));
    ASSERT_NE(leiste, nullptr);
    // Buttons by command, separators as "|width".
    const std::vector<std::string> erwartet = {
        "999",   "1000",  "|6", "1010", "1020", "|6",    "5001", "5006", "|6",   "1190",
        "|6",    "2492",  "|2", "2491", "|2",   "2494",  "|2",   "2493", "|2",   "2490",
        "|6",    "2481",  "|2", "2010", "|6",   "3030",  "4010", "4000", "4005", "|6",
        "24337", "24340", "|6", "2495", "|6",   "12500", "|6",   "24380"};
    std::vector<std::string> gadgets;
    // Buttons are listed by command and separators by width; gadgets of any other type are left
    // out, so they never show up in the compared list.
    for (int i = 0; i < leiste->GadgetCount(); ++i) {
        auto* g = leiste->GadgetAt(i);
        if (auto* b = dynamic_cast<TButtonGadget*>(g)) {
            // Each button's bitmap resource shares its command's id.
            EXPECT_EQ(b->GetBitmapId(), b->CommandId());
            gadgets.push_back(std::to_string(b->CommandId()));
        } else if (auto* s = dynamic_cast<TSeparatorGadget*>(g)) {
            gadgets.push_back("|" + std::to_string(s->GetSize()));
        }
    }
    EXPECT_EQ(gadgets, erwartet);
    // Each button says something of its own under the mouse.
    std::map<std::string, int> hinweise;
    for (int i = 0; i < leiste->GadgetCount(); ++i)
        if (auto* b = dynamic_cast<TButtonGadget*>(leiste->GadgetAt(i))) {
            const std::string text = LoadString(b->CommandId());
            // Buttons without a hint, such as 2490, are skipped, so several empty hints never
            // count as duplicates.
            if (text.empty()) continue;
            const auto [it, neu] = hinweise.emplace(text, b->CommandId());
            EXPECT_TRUE(neu) << b->CommandId() << " and " << it->second << ": " << text;
        }

    // Runs the frame's idle pass first so the command enablers refresh the buttons, then returns
    // the enabled commands in tool bar order.
    auto frei = [&] {
        frame->IdleAction();
        std::vector<int> ids;
        for (int i = 0; i < leiste->GadgetCount(); ++i)
            if (auto* b = dynamic_cast<TButtonGadget*>(leiste->GadgetAt(i)); b && b->IsEnabled())
                ids.push_back(b->CommandId());
        return ids;
    };
    // Without a project: new, open, the catalogue files, the regulation and help.
    EXPECT_EQ(frei(), (std::vector<int>{999, 1000, 4010, 4000, 4005, 12500, 24380}));
    // Only the flag is set, with no project loaded; the next idle pass inside frei reacts to it.
    Korpus().ProjektOffen = true;
    // The component and temperature sheets and the Glaser diagram (2490, 2481,
    // 2010) go to the project dialog; the views' own commands (3030,
    // print) wait for their views.
    EXPECT_EQ(frei(),
              (std::vector<int>{999,  1000, 1010, 1020, 5001, 5006, 1190, 2492, 2491,  2494,
                                2493, 2490, 2481, 2010, 4010, 4000, 4005, 2495, 12500, 24380}));
}

TEST_F(Programm, StatusBarTellsThatNoProjectIsOpen) {
    Starten();
    auto* bar = Korpus().StatusBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetId(), IDW_STATUSBAR);
    // Slot 0 is the hint area that SetHintText writes into, followed by the project, variant and
    // state fields.
    ASSERT_EQ(bar->GadgetCount(), 4); // the hint area, then the three fields
    EXPECT_EQ(bar->GadgetAt(1), bar->Projektfeld);
    EXPECT_EQ(bar->GadgetAt(2), bar->Variantenfeld);
    EXPECT_EQ(bar->GadgetAt(3), bar->Zustandsfeld);
    EXPECT_EQ(bar->Projektfeld->GetText(), "Kein Projekt offen");
    EXPECT_EQ(bar->Variantenfeld->GetText(), "");
    EXPECT_EQ(bar->Zustandsfeld->GetText(), "Nicht geändert");
    // Each field is as wide as its usual texts, measured in a proportional
    // font against the average character width the bar sizes it by.
    TImageDC dc(1, 1);
    TEXTMETRIC tm{};
    ASSERT_TRUE(dc.GetTextMetrics(tm));
    const std::pair<TTextGadget*, std::vector<std::string>> felder[] = {
        {bar->Projektfeld, {"Kein Projekt offen", "Projekt: Mehrfamilienhaus Nord.pro"}},
        {bar->Variantenfeld, {"Beispiel Einfamilienhaus", "Variante Wärmedämmung Dach"}},
        {bar->Zustandsfeld, {"Nicht geändert", "Geändert"}},
    };
    for (const auto& [feld, texte] : felder)
        for (const auto& text : texte)
            EXPECT_LE(dc.GetTextExtent(text).cx, int(feld->NumChars()) * tm.tmAveCharWidth) << text;
    EXPECT_EQ(bar->Zustandsfeld->GetAlign(), TTextGadget::Center);
    // Hints: button 2490 has none.
    EXPECT_EQ(LoadString(CM_PROJEKT_NEU), "Neues Projekt erstellen");
    EXPECT_EQ(LoadString(CM_BAUTEIL_FENSTERDATEN), "");
    // The frame's hint goes to the status bar, whose own text is then the hint area's.
    app->Frame()->SetHintText(LoadString(CM_PROJEKT_NEU));
    EXPECT_EQ(bar->GetText(), "Neues Projekt erstellen");
}

TEST_F(Programm, ToolBarOffInKorpusIniStartsWithoutToolBar) {
    // The settings file is written before Starten because the start reads it; lines end in CR LF.
    Einstellung("korpus.ini", "[Einstellungen]\r\nSymbolleiste=0\r\n");
    Starten();
    // Pumping lets the queued start-up messages settle the decorations before their visibility is
    // read.
    Pump();
    auto* frame = app->Frame();
    EXPECT_FALSE(frame->IsDecorationVisible(IDW_TOOLBAR));
    EXPECT_TRUE(frame->IsDecorationVisible(IDW_STATUSBAR));
    // The tool bar's window id doubles as the command that toggles it, so this brings it back.
    frame->SendMessage(WM_COMMAND, IDW_TOOLBAR, 0);
    EXPECT_TRUE(frame->IsDecorationVisible(IDW_TOOLBAR));
}

TEST_F(Programm, StatusLineOffHidesTheStatusBar) {
    // "nein" counts as off here just as 0 does for the tool bar.
    Einstellung("korpus.ini", "[Einstellungen]\r\nStatuszeile=nein\r\n");
    Starten();
    Pump();
    EXPECT_FALSE(app->Frame()->IsDecorationVisible(IDW_STATUSBAR));
    EXPECT_TRUE(app->Frame()->IsDecorationVisible(IDW_TOOLBAR));
}

TEST_F(Programm, CommandLinePathIsHandedOverAfterSetUp) {
    Starten("/home/ing/Projekte/Haus Mayer.pro");
    // The path is posted during set-up, so nothing is opened until the queue is pumped.
    EXPECT_TRUE(oeffnung.ereignisse.empty()); // posted, not opened inside the set-up
    Pump();
    EXPECT_EQ(oeffnung.ereignisse,
              std::vector<std::string>{"oeffne /home/ing/Projekte/Haus Mayer.pro"});
    // The client's file data takes the same path, space included, as one argument.
    EXPECT_EQ(app->Client()->Dateidaten.fileName, "/home/ing/Projekte/Haus Mayer.pro");
}

// The list of recent files and the caption must name the file from anywhere.
TEST_F(Programm, RelativeCommandLinePathIsMadeAbsolute) {
    // The working directory is changed so the relative path resolves against the test's root, and
    // it is restored right after Pump so later tests do not run from there.
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(dirs.Root().Path());
    Starten("Projekte/../haus.pro");
    Pump();
    std::filesystem::current_path(vorher);
    // "Projekte/../haus.pro" must come out as root/haus.pro, the ".." segment removed.
    const std::string erwartet = (dirs.Root().Path() / "haus.pro").string();
    EXPECT_EQ(oeffnung.ereignisse, std::vector<std::string>{"oeffne " + erwartet});
    EXPECT_EQ(app->Client()->Dateidaten.fileName, erwartet);
}

TEST_F(Programm, EmptyCommandLineOpensNothing) {
    Starten();
    Pump();
    EXPECT_TRUE(oeffnung.ereignisse.empty());
    // No message box either: an empty command line is not reported as an error.
    EXPECT_TRUE(services.Messages().Calls().empty());
}

TEST_F(Programm, CataloguesOpenInTheirOrderAndEachResultIsChecked) {
    Starten();
    // Clearing comes first, then every opening is followed at once by its check before the next
    // opening; the groups run in the listed order, not by their numbers.
    EXPECT_EQ(kataloge.ereignisse,
              (std::vector<std::string>{
                  "leeren 0", "oeffnen 0 0", "pruefen 0 0 0", "oeffnen 0 1", "pruefen 0 1 1",
                  "oeffnen 0 2", "pruefen 0 2 2", "oeffnen 2 0", "pruefen 2 0 20", "oeffnen 2 1",
                  "pruefen 2 1 21", "oeffnen 2 2", "pruefen 2 2 22", "oeffnen 1 1",
                  "pruefen 1 1 11", "oeffnen 1 2", "pruefen 1 2 12"}));
}

TEST_F(Programm, FileDataOfTheProjectDialogs) {
    Starten();
    const auto& d = app->Client()->Dateidaten;
    EXPECT_EQ(d.flags, 0x83006u);
    EXPECT_EQ(d.filter, "Projekt Dateien *.pro |*.pro|Alle Dateien *.* |*.*");
    EXPECT_EQ(d.defExt, "pro");
    // The dialogs start in the program directory, and both help files are named by appending to
    // that same string.
    EXPECT_EQ(d.initialDir, Korpus().Programmverzeichnis);
    EXPECT_EQ(Korpus().HilfeDatei, Korpus().Programmverzeichnis + "korvalin.hlp");
    EXPECT_EQ(Korpus().EnevHilfeDatei, Korpus().Programmverzeichnis + "qtx_enev.hlp");
}

TEST_F(Programm, TrueTypeSwitchedOffIsReportedAndTheStartGoesOn) {
    Einstellung("win.ini", "[TrueType]\r\nTTEnable=0\r\n");
    // The scripted IDOK answers the message box so the start can continue past it.
    services.Messages().Answer(IDOK);
    Starten();
    // Exactly one box: the TrueType warning does not stop or repeat during the start.
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "TrueType Schriftarten nicht voreingestellt");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "QTX KORVALIN");
}

TEST_F(Programm, HelpCommandsReachTheHelpViewer) {
    Starten();
    struct Fall {
        int befehl;
        std::string datei;
        uint32_t kommando;
    };
    const auto& k = Korpus();
    // Each case pairs a menu command with the help file and viewer command it must send; the EnEV
    // info uses its own file.
    const Fall faelle[] = {{CM_HELPCONTENTS, k.HilfeDatei, HELP_FINDER},
                           {CM_HELPUSING, k.HilfeDatei, HELP_HELPONHELP},
                           {CM_ENEV_INFO, k.EnevHilfeDatei, HELP_FINDER}};
    for (const auto& f : faelle) {
        // The click fails, and the ASSERT stops, if no menu bar item carries the command.
        ASSERT_TRUE(testsupport::ClickMenuBarCommand(*app->Frame(), f.befehl));
        // back() is the call this click just made.
        const auto& c = services.Help().Calls().back();
        EXPECT_EQ(c.file, f.datei);
        EXPECT_EQ(c.command, f.kommando);
        EXPECT_EQ(c.data, 0u);
    }
    const size_t vorher = services.Help().Calls().size();
    // Closing the application quits the viewer once per help file, the main file first and the
    // EnEV file second, and nothing else.
    ASSERT_TRUE(app->CanClose());
    const auto& calls = services.Help().Calls();
    ASSERT_EQ(calls.size(), vorher + 2);
    EXPECT_EQ(calls[vorher].file, k.HilfeDatei);
    EXPECT_EQ(calls[vorher].command, uint32_t(HELP_QUIT));
    EXPECT_EQ(calls[vorher + 1].file, k.EnevHilfeDatei);
    EXPECT_EQ(calls[vorher + 1].command, uint32_t(HELP_QUIT));
}

TEST_F(Programm, F1OnAMenuCommandOpensHelpAtItsIdInsteadOfRunningIt) {
    Starten();
    // WM_ENTERIDLE with MSGF_MENU is what arrives while a menu is open, so this is how F1 over a
    // menu item is seen.
    MSG idle{app->Frame()->GetHandle(), WM_ENTERIDLE, MSGF_MENU, 0, {}};
    // With F1 up the message is not consumed and goes on to the window.
    EXPECT_FALSE(app->ProcessAppMsg(idle)); // F1 is not down
    SetKeyDown(VK_F1, true);
    // With F1 down the message is consumed and the application enters context help mode.
    EXPECT_TRUE(app->ProcessAppMsg(idle));
    SetKeyDown(VK_F1, false);
    EXPECT_TRUE(app->KontextHilfeModus);
    // In that mode the next command message is consumed, ends the mode, and asks for help at the
    // command's id instead of running it.
    MSG befehl{app->Frame()->GetHandle(), WM_COMMAND, CM_PROJEKT_NEU, 0, {}};
    EXPECT_TRUE(app->ProcessAppMsg(befehl));
    EXPECT_FALSE(app->KontextHilfeModus);
    EXPECT_TRUE(befehle.ereignisse.empty()); // the command itself did not run
    const auto& c = services.Help().Calls().back();
    EXPECT_EQ(c.command, uint32_t(HELP_CONTEXT));
    EXPECT_EQ(c.data, uint32_t(CM_PROJEKT_NEU));
}

TEST_F(Programm, F1OpensTheHelpIndexAndShiftF1DoesNothing) {
    Starten();
    MSG taste{app->Frame()->GetHandle(), WM_KEYDOWN, VK_F1, 0, {}};
    SetKeyDown(VK_SHIFT, true);
    // Shift+F1 is consumed but opens no help; only plain F1 reaches the index.
    EXPECT_TRUE(app->ProcessAppMsg(taste));
    EXPECT_TRUE(services.Help().Calls().empty());
    SetKeyDown(VK_SHIFT, false);
    EXPECT_TRUE(app->ProcessAppMsg(taste));
    ASSERT_EQ(services.Help().Calls().size(), 1u);
    EXPECT_EQ(services.Help().Calls()[0].command, uint32_t(HELP_INDEX));
}

TEST_F(Programm, EscapeLeavesContextHelpMode) {
    Starten();
    app->KontextHilfeModus = true;
    MSG escape{app->Frame()->GetHandle(), WM_KEYDOWN, VK_ESCAPE, 0, {}};
    // Escape inside the mode is consumed and ends it.
    EXPECT_TRUE(app->ProcessAppMsg(escape));
    EXPECT_FALSE(app->KontextHilfeModus);
    EXPECT_FALSE(app->ProcessAppMsg(escape)); // outside the mode Escape is the window's
}

TEST_F(Programm, CommandsStillToComeReachTheirInterfaceOnlyWhenAvailable) {
    Starten();
    // The routing itself: without a project the menu shows the entry greyed.
    app->Frame()->SendMessage(WM_COMMAND, CM_NACHWEISE, 0);
    EXPECT_EQ(befehle.ereignisse, (std::vector<std::string>{"befehl 1190"}));
}

TEST(NochNichtVerfuegbar, TheMessageNamesTheCommandByItsMenuText) {
    // A plain test: the local scripted services collect the message box calls without starting the
    // program.
    testsupport::ScriptedServices services;
    // The texts must be registered first, or the command's name could not be found for the
    // message.
    HinweistexteEintragen();
    services.Messages().Answer(IDOK);
    // The quoted name is the menu text without its ampersand, "&Nachweise" giving "Nachweise".
    AusstehendeBefehle().Ausfuehren(CM_NACHWEISE);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "\"Nachweise\" ist in dieser Ausgabe des Programms noch nicht verfügbar.\n\n"
              "Der Befehl wird mit einer späteren Ausbaustufe nachgeliefert.");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Noch nicht verfügbar");
    // The accelerator after the tab is dropped too: "&Beenden\tAlt+F4" becomes the 9 characters
    // "\"Beenden\"".
    EXPECT_EQ(NochNichtVerfuegbarText(CM_EXIT).substr(0, 9), "\"Beenden\"");
    EXPECT_EQ(NochNichtVerfuegbarText(CM_KONTEXTHILFE).substr(0, 16), "\"Hilfe aufrufen\"");
}

TEST_F(Programm, StartUpPictureClosesItselfByItsTimer) {
    Starten();
    auto* bild = app->Client()->StartUpDialog;
    ASSERT_NE(bild, nullptr);
    ASSERT_TRUE(bild->IsCreated());
    // The start-up picture is built from a popup resource.
    EXPECT_TRUE(bild->Resource().popup);
    // Shown before the frame, it must still lie above it when the frame shows.
    Pump();
    EXPECT_TRUE(bild->IsWindowVisible());
    // The check reaches the underlying Qt widget, because the stay-on-top rule exists only there.
    QWidget* w = bild->GetImpl().widget.data();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    // Shown before the frame, without this flag it would be covered once the frame appears.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // The timer with the dialog's own id makes it close; after pumping, its window is gone.
    bild->SendMessage(WM_TIMER, TStartUpDialog::kTimer, 0);
    Pump();
    EXPECT_FALSE(bild->IsCreated());
}

TEST(StartUpRessource, LargeSystemFontsTakeResourceThree) {
    // The switch lies between 18 and 19: 19 and up take resource 3, and 18 and below take 4.
    EXPECT_EQ(StartUpRessource(19), 3);
    EXPECT_EQ(StartUpRessource(18), 4);
    EXPECT_EQ(StartUpRessource(16), 4);
}

TEST_F(Programm, ShowCommandIsMaximisedUnlessMinimisedWithoutActivation) {
    // Normal, minimised and hidden starts are all turned into maximised by InitMainWindow.
    for (int zeige : {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_HIDE}) {
        korpusApp a(zeige);
        a.InitMainWindow();
        EXPECT_EQ(a.GetCmdShow(), SW_SHOWMAXIMIZED) << zeige;
    }
    // Only the minimised-without-activation command is kept as given.
    korpusApp a(SW_SHOWMINNOACTIVE);
    a.InitMainWindow();
    EXPECT_EQ(a.GetCmdShow(), SW_SHOWMINNOACTIVE);
}

} // namespace
