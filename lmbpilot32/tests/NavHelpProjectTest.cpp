// Linking the navigator in the author's help project and contents file: the
// [CONFIG] section's block, the contents file's tab block and default window,
// and the messages when a file cannot be read, written or renamed.
#include "lmbpilot32/NavHelpProject.h"

#include "lmbpilot32/CNavDoc.h"
#include "platform/base/FileIO.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

namespace {

using testsupport::ReadText;
using testsupport::WriteText;
namespace fs = std::filesystem;

struct Flags {
    uint16_t show = 0, button = 1, parent = 0, tab = 0, version = 1;
};

CNavDocValues values(Flags f) {
    CNavDocValues v;
    v.ShowWhenViewerStarts = f.show;
    v.ShowByButton = f.button;
    v.ParentTopicButton = f.parent;
    v.TabPage = f.tab;
    v.NavigatorVersion = f.version;
    v.HelpFileName = "guide.hlp";
    return v;
}

std::string registrations(const std::string& lib = "lmbhook32.dll") {
    std::string r = ";//{{Navigator: DO NOT EDIT!\n";
    for (const char* routine : {"\"lmbInitWinHelp\",\"\"", "\"lmbLoadNavigator\",\"i\"",
                                "\"lmbParentTopic\",\"\"", "\"lmbParentButton\",\"S\""})
        r += "RegisterRoutine(\"" + lib + "\"," + routine + ")\n";
    return r + "lmbInitWinHelp()\n";
}

const std::string kNavigatorButton =
    "CreateButton(\"lmbLoadNavigator\",\"&Navigator\",\"lmbLoadNavigator(1)\")\n";
const std::string kEnd = ";//}}Navigator\n";
// The block of a new document: only the navigator button.
const std::string kButtonBlock = registrations() + kNavigatorButton + kEnd;

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(HelpProject, TheConfigSectionEndsWithTheNavigatorBlockAndKeepsTheAuthorsLines) {
    struct Case {
        const char* name;
        std::string project, expected;
        Flags flags = {};
    };
    const std::string oldBlock = registrations() + "lmbLoadNavigator(1)\n" + kEnd;
    const std::string noConfig = "[OPTIONS]\nTITLE=Guide\n";
    const Case cases[] = {
        {"without [CONFIG] the section and the block are added at the end", noConfig,
         noConfig + "[CONFIG]\n" + kButtonBlock},
        {"a second update replaces the block", noConfig + "[CONFIG]\n" + kButtonBlock,
         noConfig + "[CONFIG]\n" + kButtonBlock},
        {"the author's lines keep their order; the block stands before the next section",
         "[OPTIONS]\nX=1\n[CONFIG]\nBrowseButtons()\n" + oldBlock +
             "CreateButton(\"b\",\"&B\",\"JI(`a')\")\n\n[MAP]\nA 1\n[CONFIG]\n" + oldBlock,
         "[OPTIONS]\nX=1\n[CONFIG]\nBrowseButtons()\nCreateButton(\"b\",\"&B\",\"JI(`a')\")\n\n" +
             kButtonBlock + "[MAP]\nA 1\n[CONFIG]\n" + oldBlock},
        {"all four flags clear drop the block", "[CONFIG]\nBrowseButtons()\n" + oldBlock,
         "[CONFIG]\nBrowseButtons()\n", Flags{0, 0, 0, 0, 1}},
        {"all clear still add the section", noConfig, noConfig + "[CONFIG]\n",
         Flags{0, 0, 0, 0, 1}},
        {"markers and the section name in another case",
         "[config]\n;//{{NAVIGATOR: do not edit!\nlmbInitWinHelp()\n;//}}navigator\n",
         "[config]\n" + kButtonBlock},
        {"a marker with trailing blanks is the author's line",
         "[CONFIG]\n;//{{Navigator: DO NOT EDIT! \nx()\n" + kEnd,
         "[CONFIG]\n;//{{Navigator: DO NOT EDIT! \nx()\n" + kEnd + kButtonBlock},
        {"a block outside [CONFIG] is the author's", "[OPTIONS]\n" + oldBlock,
         "[OPTIONS]\n" + oldBlock + "[CONFIG]\n" + kButtonBlock},
        {"CR LF lines are recognised and new lines take CR LF",
         crlf("[OPTIONS]\nA=1\n[CONFIG]\n" + oldBlock + "[MAP]\n"),
         crlf("[OPTIONS]\nA=1\n[CONFIG]\n" + kButtonBlock + "[MAP]\n")},
        {"a last line without its ending keeps its text", "[CONFIG]\nBrowseButtons()",
         "[CONFIG]\nBrowseButtons()\n" + kButtonBlock},
        {"an empty project", "", "[CONFIG]\n" + kButtonBlock},
        // A begin marker without its end loses only itself: the lines after
        // it are the author's, up to the next section and to the end.
        {"a begin marker without its end before the next section",
         "[CONFIG]\n;//{{Navigator: DO NOT EDIT!\nBrowseButtons()\n[MAP]\nA 1\n",
         "[CONFIG]\nBrowseButtons()\n" + kButtonBlock + "[MAP]\nA 1\n"},
        {"a begin marker without its end at the end of the file",
         "[OPTIONS]\nTITLE=G\n[CONFIG]\nBrowseButtons()\n;//{{Navigator: DO NOT EDIT!\n"
         "CreateButton(\"b\",\"&B\",\"JI(`a')\")\n",
         "[OPTIONS]\nTITLE=G\n[CONFIG]\nBrowseButtons()\nCreateButton(\"b\",\"&B\",\"JI(`a')\")\n" +
             kButtonBlock},
        {"its end marker in the next section is not its end",
         "[CONFIG]\n;//{{Navigator: DO NOT EDIT!\nBrowseButtons()\n[MAP]\n" + kEnd + "A 1\n",
         "[CONFIG]\nBrowseButtons()\n" + kButtonBlock + "[MAP]\n" + kEnd + "A 1\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectWithNavigatorBlock(c.project, values(c.flags)), c.expected) << c.name;
}

TEST(HelpProject, TheBlockHoldsWhatTheFlagsAskFor) {
    struct Case {
        const char* name;
        Flags flags;
        std::string lines; // between the registrations and the end marker
        std::string lib = "lmbhook32.dll";
    };
    const std::string parentButton = "CreateButton(\"lmbParentTopic\",\"&Hoch\","
                                     "\"lmbParentTopic()\")\nlmbParentButton(\"lmbParentTopic\")\n";
    const Case cases[] = {
        {"only the navigator button: no lmbLoadNavigator", Flags{0, 1, 0, 0, 1}, kNavigatorButton},
        {"only the tab starts the navigator hidden", Flags{0, 0, 0, 1, 1}, "lmbLoadNavigator(0)\n"},
        {"only the parent button", Flags{0, 0, 1, 0, 1}, "lmbLoadNavigator(0)\n" + parentButton},
        {"all four", Flags{1, 1, 1, 1, 1},
         "lmbLoadNavigator(1)\n" + parentButton + kNavigatorButton},
        {"the 16-bit navigator's library", Flags{1, 0, 0, 0, 0}, "lmbLoadNavigator(1)\n",
         "lmbhook16.dll"},
    };
    for (const Case& c : cases) {
        CNavDocValues v = values(c.flags);
        v.ParentButtonCaption = "&Hoch";
        EXPECT_EQ(ProjectWithNavigatorBlock("[CONFIG]\n", v),
                  "[CONFIG]\n" + registrations(c.lib) + c.lines + kEnd)
            << c.name;
    }
    // Captions go into the file in Windows-1252.
    CNavDocValues v = values(Flags{});
    v.NavigatorButtonCaption = "&Übersicht";
    EXPECT_NE(ProjectWithNavigatorBlock("", v).find("\",\"&\xDC"
                                                    "bersicht\",\""),
              std::string::npos);
}

TEST(HelpProject, TheContentsFileGetsTheTabBlockAtTheTop) {
    const std::string tab =
        ";//{{Navigator: DO NOT EDIT!\n:Tab Navigator=lmbhook32.dll\n;//}}Navigator\n";
    const std::string author = ":Base guide.hlp>main\n:Title Guide\n1 Intro\n2 Teil=teil\n";
    struct Case {
        const char* name;
        std::optional<std::string> existing;
        uint16_t tab;
        std::optional<std::string> window;
        std::string expected;
    };
    const Case cases[] = {
        {"a new file names the viewer's window", std::nullopt, 1, "proc",
         tab + ":base guide.hlp>proc\n"},
        {"a new file without a window", std::nullopt, 1, std::nullopt, tab},
        {"an existing file keeps its lines and gets no :base", author, 1, "proc", tab + author},
        {"an old block is replaced, not repeated", tab + author, 1, "proc", tab + author},
        {"an old block in another case, further down", ":Title G\n" + crlf(tab), 1, "proc",
         tab + ":Title G\n"},
        {"without the tab the old block goes", tab + author, 0, "proc", author},
        {"CR LF", crlf(tab + author), 1, std::nullopt, crlf(tab + author)},
        {"a begin marker without its end loses only itself",
         ";//{{Navigator: DO NOT EDIT!\n" + author, 1, "proc", tab + author},
        {"the same without the tab", author + ";//{{navigator: do not edit!\n1 Anhang\n", 0, "proc",
         author + "1 Anhang\n"},
    };
    for (const Case& c : cases) {
        CNavDocValues v = values(Flags{0, 1, 0, c.tab, 1});
        v.TabCaption = "Navigator";
        const auto existing =
            c.existing ? std::optional<std::string_view>(*c.existing) : std::nullopt;
        EXPECT_EQ(ContentsWithNavigatorBlock(existing, v, c.window), c.expected) << c.name;
    }
    // A new file's lines end as the help project's; an existing file keeps its own.
    CNavDocValues v = values(Flags{0, 1, 0, 1, 1});
    v.TabCaption = "Navigator";
    EXPECT_EQ(ContentsWithNavigatorBlock(std::nullopt, v, "proc", "\r\n"),
              crlf(tab + ":base guide.hlp>proc\n"));
    EXPECT_EQ(ContentsWithNavigatorBlock(std::string_view(author), v, "proc", "\r\n"),
              tab + author);
}

// A navigator file in hilfe/ beside guide.hlp, the author's guide.hpj and guide.cnt.
struct HelpProjectFiles : ::testing::Test {
    testsupport::TempDir dir;
    fs::path folder = dir / "hilfe";
    CNavDoc doc;
    std::vector<std::string> reports;
    const std::string project = "[OPTIONS]\nTITLE=Guide\n[CONFIG]\nBrowseButtons()\n[MAP]\nA 1\n";
    const std::string contents = ":Base guide.hlp\n1 Intro\n";

    void SetUp() override {
        fs::create_directories(folder);
        WriteText(folder / "guide.hpj", project);
        WriteText(folder / "guide.cnt", contents);
        doc.Values.HelpFileName = "GUIDE.HLP";
        doc.Values.TabPage = 1;
        doc.SetPath((folder / "guide.ltp").string());
    }
    // How often the update asked for the window (which binds the add-in).
    int asked = 0;
    bool update(const std::optional<std::string>& window = "main") {
        return UpdateHelpProject(
            doc,
            [&] {
                ++asked;
                return window;
            },
            [&](const std::string& t) { reports.push_back(t); });
    }
    std::string temporary() const { return (folder / "$$LMBPILOT.TMP").string(); }
};

TEST_F(HelpProjectFiles, BothFilesAreRewrittenThroughTheTemporary) {
    ASSERT_TRUE(update());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(ReadText(folder / "guide.hpj"),
              "[OPTIONS]\nTITLE=Guide\n[CONFIG]\nBrowseButtons()\n" + registrations() +
                  "lmbLoadNavigator(0)\n" + kNavigatorButton + kEnd + "[MAP]\nA 1\n");
    EXPECT_EQ(ReadText(folder / "guide.cnt"),
              ";//{{Navigator: DO NOT EDIT!\n:Tab Contents=lmbhook32.dll\n" + kEnd + contents);
    EXPECT_FALSE(fs::exists(temporary()));
}

TEST_F(HelpProjectFiles, TheProjectsCntOptionNamesTheContentsFile) {
    fs::create_directories(folder / "inhalt");
    WriteText(folder / "guide.hpj", "[OPTIONS]\nCNT=inhalt\\GUIDE.CNT\n");
    WriteText(folder / "inhalt" / "guide.cnt", contents);
    ASSERT_TRUE(update());
    EXPECT_EQ(ReadText(folder / "inhalt" / "guide.cnt"),
              ";//{{Navigator: DO NOT EDIT!\n:Tab Contents=lmbhook32.dll\n" + kEnd + contents);
    EXPECT_EQ(ReadText(folder / "guide.cnt"), contents);
}

// Only a new contents file asks for the window; without one from the add-in
// it gets the tab all the same.
TEST_F(HelpProjectFiles, AContentsFileIsMadeOnlyForTheTab) {
    ASSERT_TRUE(update());
    EXPECT_EQ(asked, 0);
    fs::remove(folder / "guide.cnt");
    doc.Values.TabPage = 0;
    ASSERT_TRUE(update());
    EXPECT_FALSE(fs::exists(ExistingPathNoCase(folder / "guide.cnt")));
    EXPECT_EQ(asked, 0);
    doc.Values.TabPage = 1;
    ASSERT_TRUE(update("proc"));
    EXPECT_EQ(asked, 1);
    // Named as the help file is: GUIDE.HLP gives GUIDE.CNT.
    const std::string tab = ";//{{Navigator: DO NOT EDIT!\n:Tab Contents=lmbhook32.dll\n" + kEnd;
    EXPECT_EQ(ReadText(folder / "GUIDE.CNT"), tab + ":base GUIDE.HLP>proc\n");
    fs::remove(folder / "GUIDE.CNT");
    ASSERT_TRUE(update(std::nullopt));
    EXPECT_EQ(ReadText(folder / "GUIDE.CNT"), tab);
    EXPECT_TRUE(reports.empty());
}

TEST_F(HelpProjectFiles, WithoutAHelpProjectNothingIsWritten) {
    fs::remove(folder / "guide.hpj");
    fs::remove(folder / "guide.cnt");
    EXPECT_TRUE(update());
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(fs::is_empty(folder));
}

// Each failure names the file and the cause, and leaves the file it stopped
// at as it was; no temporary stays behind.
TEST_F(HelpProjectFiles, FailuresAreToldWithTheirCause) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string message;
        bool projectChanged;
    };
    const std::string hpj = (folder / "guide.hpj").string();
    const std::string cnt = (folder / "guide.cnt").string();
    const auto readOnly = [](const fs::path& p) {
        fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    };
    const Case cases[] = {
        {"the project cannot be opened",
         [] { filefaults::FailNext(filefaults::Step::Open, EACCES); },
         "Can't read " + hpj + ":\r\naccessDenied", false},
        {"the temporary cannot be written (a full disk)",
         [] { filefaults::FailNext(filefaults::Step::Write); },
         "Can't write" + temporary() + ":\r\ndiskFull", false},
        {"the temporary cannot be made", [&] { fs::create_directory(temporary()); },
         "Can't write" + temporary() + ":\r\naccessDenied", false},
        {"the rename fails", [] { filefaults::FailNext(filefaults::Step::Rename); },
         "Can't rename'" + temporary() + "' -> '" + hpj + "':\r\nhardIO", false},
        {"the project is write-protected", [&] { readOnly(hpj); },
         "Can't rename'" + temporary() + "' -> '" + hpj + "':\r\naccessDenied", false},
        {"the contents file cannot be read",
         [&] {
             fs::remove(cnt);
             fs::create_directory(cnt);
         },
         "Can't read " + cnt + ":\r\naccessDenied", true},
        {"the contents file is write-protected", [&] { readOnly(cnt); },
         "Can't rename'" + temporary() + "' -> '" + cnt + "':\r\naccessDenied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        fs::remove_all(folder);
        SetUp();
        c.arrange();
        EXPECT_FALSE(update());
        filefaults::Clear();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.message);
        EXPECT_EQ(ReadText(hpj) != project, c.projectChanged);
        if (fs::is_regular_file(cnt)) {
            EXPECT_EQ(ReadText(cnt), contents);
        }
        EXPECT_FALSE(fs::is_regular_file(temporary()));
    }
}

} // namespace
