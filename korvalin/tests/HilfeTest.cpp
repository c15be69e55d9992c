// Every help request of the program lands on a topic of the shipped help file.
#include "korvalin/shell/Hauptmenue.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/tests/ShellFixture.h"
#include "platform/base/FileIO.h"
#include "platform/services/HelpFile.h"
#include "platform/window/Application.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "platform/window/MDIChild.h"

#include "testsupport/ControlInput.h"
#include "testsupport/MenuInput.h"
#include "testsupport/PageDump.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// Reads the named file from data/hilfe in the source tree and parses it. A parse error is reported
// as a non-fatal failure with the file, line and message, but the invalid file is still returned,
// so each caller asserts IsValid itself.
HelpFile shipped(const char* name) {
    const auto bytes = ReadWholeFile(testsupport::SourceTree() / "data/hilfe" / name);
    HelpFileError e;
    HelpFile f = HelpFile::Parse(std::string(bytes.bytes.begin(), bytes.bytes.end()), &e);
    EXPECT_TRUE(f.IsValid()) << name << ":" << e.line << ": " << e.message;
    return f;
}

// Walks the menu resource depth first and appends ids in menu order. A popup entry adds none of
// its own and recurses into its items, a separator adds nothing, and every other entry adds its
// id. Duplicates are kept.
void commandIds(const std::vector<TMenuResource>& menu, std::vector<int>& ids) {
    for (const auto& m : menu) {
        if (!m.popup.empty())
            commandIds(m.popup, ids);
        else if (!m.separator)
            ids.push_back(m.id);
    }
}

// The fixture over the started program, with help requests recorded by services.Help().
struct Hilfe : shelltest::Programm {
    // F1 held while a menu is open, then the highlighted command arrives.
    uint32_t f1AufBefehl(int id) {
        // F1 is reported down only while the frame processes a menu-idle message, as if it were
        // pressed over an open menu. It is released before the WM_COMMAND, so that command can
        // only turn into a help request through what the program noted at idle time.
        MSG idle{app->Frame()->GetHandle(), WM_ENTERIDLE, MSGF_MENU, 0, {}};
        SetKeyDown(VK_F1, true);
        EXPECT_TRUE(app->ProcessAppMsg(idle));
        SetKeyDown(VK_F1, false);
        MSG befehl{app->Frame()->GetHandle(), WM_COMMAND, WPARAM(id), 0, {}};
        EXPECT_TRUE(app->ProcessAppMsg(befehl));
        // The latest recorded help call is taken as the one this command produced, and its data is
        // the context returned.
        const auto& c = services.Help().Calls().back();
        EXPECT_EQ(c.file, Korpus().HilfeDatei);
        EXPECT_EQ(c.command, uint32_t(HELP_CONTEXT));
        return c.data;
    }
};

// Covers every command of the main menu plus the whole most-recently-used range. The context F1
// sends must be the command id itself, and the shipped file must hold a topic for it.
TEST_F(Hilfe, F1OnEveryMenuCommandShowsATopicOfItsOwn) {
    Starten();
    const HelpFile f = shipped("korvalin.hlp");
    ASSERT_TRUE(f.IsValid());
    std::vector<int> ids;
    commandIds(Hauptmenue(), ids);
    for (int mru = CM_MRU_ERSTER; mru <= CM_MRU_LETZTER; ++mru) ids.push_back(mru);
    // More than 40 ids guards against a menu walk that came back empty or cut short.
    ASSERT_GT(ids.size(), 40u);
    for (int id : ids) {
        const uint32_t kontext = f1AufBefehl(id);
        EXPECT_EQ(kontext, uint32_t(id));
        EXPECT_GE(f.FindByContext(kontext), 0) << "no topic for command " << id;
    }
    // The tool bar's help button has one too.
    EXPECT_GE(f.FindByContext(CM_KONTEXTHILFE), 0);
    EXPECT_EQ(f.Topics()[size_t(f.FindByContext(CM_PROJEKT_NEU))].title, "Neues Projekt");
}

TEST_F(Hilfe, TheHelpButtonShowsTheTopicOfTheActiveWindow) {
    // Cleared before Starten, so the program starts with no project open.
    Korpus().Oeffnung.reset();
    Starten();
    Pump();
    const HelpFile f = shipped("korvalin.hlp");
    // Project-new brings up the new project's settings dialog; cancelling it leaves the project
    // window open.
    services.Dialogs().Expect([](TDialog& d) { d.CmCancel(); }); // the new project's settings
    ASSERT_TRUE(testsupport::ClickMenuBarCommand(*app->Frame(), CM_PROJEKT_NEU));
    // Brought to the top so that it is the active window whose topic the tool bar's help button
    // asks for.
    Korpus().ProjektWindow->BringWindowToTop();
    ASSERT_TRUE(testsupport::ClickToolBarButton(*app->Frame(), CM_KONTEXTHILFE));
    const auto& c = services.Help().Calls().back();
    EXPECT_EQ(c.command, uint32_t(HELP_CONTEXT));
    EXPECT_EQ(c.data, 1120u);
    ASSERT_GE(f.FindByContext(c.data), 0);
    EXPECT_EQ(f.Topics()[size_t(f.FindByContext(c.data))].title, "Das Projektfenster");
    // The windows still to come send these; their topics are written already.
    for (uint32_t fenster : {1102u, 1139u, 1140u, 1141u, 1142u, 1143u, 1144u, 1146u, 1147u, 1162u,
                             1163u, 1164u, 1166u, 1167u})
        EXPECT_GE(f.FindByContext(fenster), 0) << fenster;
}

TEST(HilfeDateien, ContentsAndHelpOnHelpExistInBothFiles) {
    for (const char* name : {"korvalin.hlp", "qtx_enev.hlp"}) {
        const HelpFile f = shipped(name);
        ASSERT_TRUE(f.IsValid()) << name;
        EXPECT_GE(f.ContentsTopic(), 0);
    }
    EXPECT_GE(shipped("korvalin.hlp").HelpOnHelpTopic(), 0);
}

// The help contexts the sources send, read from the sources themselves so that
// a new help button is checked without anyone adding it here.
struct GesendeterKontext {
    // The context number a source file sends.
    uint32_t kontext;
    // The sending file, relative to the source tree, named in the failure message.
    std::string datei;
};

std::string lesen(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `NAME = 1234` in the file or its header: the named contexts.
std::map<std::string, uint32_t> benannteZahlen(const std::filesystem::path& p) {
    std::map<std::string, uint32_t> namen;
    // Matches any `identifier = digits`, for example "HILFE_SEITE = 1159" maps HILFE_SEITE to
    // 1159. The header is read after the .cpp, so on a duplicate name its value wins.
    static const std::regex def(R"(\b([A-Za-z_]\w*)\s*=\s*(\d+)\b)");
    for (auto datei : {p, std::filesystem::path(p).replace_extension(".h")}) {
        const std::string text = lesen(datei);
        for (std::sregex_iterator i(text.begin(), text.end(), def), e; i != e; ++i)
            namen[(*i)[1]] = uint32_t(std::stoul((*i)[2]));
    }
    return namen;
}

// Scans every non-test .cpp under korvalin and tauplot. Each WinHelp call with HELP_CONTEXT or
// HELP_CONTEXTPOPUP gives the argument after it, which may hold one level of parentheses. An
// argument no rule can turn into a number goes to unbekannt.
std::vector<GesendeterKontext> gesendeteKontexte(const std::filesystem::path& quellen,
                                                 std::vector<std::string>& unbekannt) {
    // Calls that hand their context on to the help file: the context is in
    // the capture group.
    static const std::regex aufruf(
        R"(WinHelp\([^;]*?HELP_CONTEXT(?:POPUP)?\s*,\s*((?:[^();]|\([^();]*\))*)\))");
    // Numbers handed to help in other ways: the argument of HilfeZeigen, the second argument of
    // HilfeKnopfEintragen, the last element of a TReferenzListenTexte initializer, and a nonzero
    // literal assigned to kontext.
    static const std::regex weiter[] = {
        std::regex(R"(\bHilfeZeigen\((\d+)\))"),
        std::regex(R"(\bHilfeKnopfEintragen\([^,;]+,\s*(\d+)\))"),
        std::regex(R"(\bTReferenzListenTexte\s+\w+\s*\{[^}]*?,\s*(\d+)\s*\})"),
        std::regex(R"(\bkontext\s*=\s*([1-9]\d*)\s*;)"), // 0: no topic, the contents
    };
    // Forwarded arguments whose values the patterns above collect; the
    // menu commands' F1 is checked by its own test.
    static const std::set<std::string> weitergereicht = {"kontext", "uint32_t(kontext)",
                                                         "texte_.Hilfe", "LOWORD(msg.wParam)"};
    // Digits standing alone; "uint32_t" yields no number because no word boundary lies inside it.
    static const std::regex zahl(R"(\b\d+\b)"), name(R"(\b[A-Za-z_]\w*\b)");
    std::vector<GesendeterKontext> gefunden;
    for (const char* ordner : {"korvalin", "tauplot"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(quellen / ordner)) {
            const auto& p = e.path();
            if (p.string().find("/tests/") != std::string::npos || p.extension() != ".cpp")
                continue;
            const std::string text = lesen(p);
            const std::string rel = std::filesystem::relative(p, quellen).string();
            for (std::sregex_iterator i(text.begin(), text.end(), aufruf), ende; i != ende; ++i) {
                std::string arg = (*i)[1];
                // Whitespace is stripped so that spaced spellings compare equal to the set. The
                // cast keeps isspace from seeing a negative char.
                std::erase_if(arg, [](char c) { return std::isspace(uint8_t(c)); });
                // These are forwarded values whose numbers the patterns above already collect.
                if (weitergereicht.count(arg)) continue;
                const auto namen = benannteZahlen(p);
                const size_t vorher = gefunden.size();
                // Every literal number in the argument counts. For example "uint32_t(1114)" gives
                // 1114.
                for (std::sregex_iterator z(arg.begin(), arg.end(), zahl), ze; z != ze; ++z)
                    gefunden.push_back({uint32_t(std::stoul(z->str())), rel});
                // Only when no number was found is a name resolved, and only the first identifier
                // the file defines counts. For example "HILFE_SEITE" with "HILFE_SEITE = 1159" in
                // the header gives 1159.
                for (std::sregex_iterator n(arg.begin(), arg.end(), name), ne;
                     gefunden.size() == vorher && n != ne; ++n)
                    if (auto it = namen.find(n->str()); it != namen.end())
                        gefunden.push_back({it->second, rel});
                if (gefunden.size() == vorher) unbekannt.push_back(rel + ": " + arg);
            }
            // These patterns run over the whole file, independent of the WinHelp calls, and each
            // match adds one entry.
            for (const auto& muster : weiter)
                for (std::sregex_iterator i(text.begin(), text.end(), muster), ende; i != ende; ++i)
                    gefunden.push_back({uint32_t(std::stoul((*i)[1])), rel});
        }
    }
    return gefunden;
}

TEST(HilfeDateien, EveryContextTheDialogsSendHasATopic) {
    const std::filesystem::path quellen = testsupport::SourceTree();
    const HelpFile f = shipped("korvalin.hlp");
    ASSERT_TRUE(f.IsValid());
    std::vector<std::string> unbekannt;
    const auto kontexte = gesendeteKontexte(quellen, unbekannt);
    // gtest evaluates the streamed message only on failure, so unbekannt[0] is read only when the
    // list is not empty.
    EXPECT_TRUE(unbekannt.empty()) << "help context not read from the sources: " << unbekannt[0];
    // The proofs dialog's button, the catalogue's and a named context are among them.
    const auto gesendet = [&](uint32_t k) {
        return std::any_of(kontexte.begin(), kontexte.end(),
                           [k](const auto& g) { return g.kontext == k; });
    };
    // If the patterns stopped matching, kontexte could be empty and the loop below would pass with
    // nothing checked. These four known contexts must be found.
    EXPECT_TRUE(gesendet(1151) && gesendet(1160) && gesendet(1155) && gesendet(1152));
    for (const auto& g : kontexte)
        EXPECT_GE(f.FindByContext(g.kontext), 0)
            << "no topic for " << g.kontext << " (" << g.datei << ")";
}

} // namespace
