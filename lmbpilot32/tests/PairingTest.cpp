// The navigator program started by a help viewer (this process) pairs with it
// and follows it across the two processes; the view on its own in this process.
#include "lmbhook32/LinkProcess.h"
#include "lmbhook32/LinkStart.h"
#include "lmbhook32/NavigatorTabPage.h"
#include "lmbhook32/lmbhook32.h"
#include "lmbpilot32/CNavDoc.h"
#include "lmbpilot32/CNavView.h"
#include "lmbpilot32/NavSettings.h"
#include "lmbpilot32/NavigatorApp.h"
#include "platform/base/FileIO.h"
#include "platform/ipc/MessagePort.h"
#include "platform/ipc/NamedMutex.h"
#include "platform/profile/RegistryStore.h"
#include "platform/services/HelpFile.h"
#include "platform/services/HelpViewer.h"
#include "platform/services/HelpViewerLink.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Processes.h"
#include "platform/services/Services.h"
#include "platform/tree/TreeControl.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/Picture.h"
#include "platform/window/detail/WindowImpl.h"
#include "testsupport/LinkNamespace.h"
#include "testsupport/MenuInput.h"
#include "testsupport/PageDump.h"
#include "testsupport/RunCommand.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/TempDir.h"
#include "testsupport/UserInput.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace link_layout;

namespace {

const char* const kHilfe = R"HLP(KORVALIN-HILFE 1
Titel: Paarhilfe
Inhalt: start
Makro: RR("lmbhook32.dll","lmbLoadNavigator","i")
Makro: RR("lmbhook32.dll","lmbParentTopic","")

== start
Titel: Start

Anfang.
== a
Titel: Kapitel A

A.
== a1
Titel: Abschnitt A1

A1.
== b
Titel: Kapitel B

B.
)HLP";

CNavDoc outline() {
    CNavDoc doc;
    doc.Values.HelpFileName = "paar.hlp";
    const std::pair<const char*, uint16_t> topics[] = {{"start", 1}, {"a", 1}, {"a1", 2}, {"b", 1}};
    int32_t number = 0;
    for (const auto& [name, level] : topics) {
        CNavItem it;
        it.Title = name;
        it.ContextString = name;
        it.HeadingLevel = it.OutlineDepth = level;
        it.TopicNumber = ++number; // the viewer numbers its topics from 1
        doc.Items.push_back(it);
    }
    return doc;
}

// The navigator process that claimed the viewer's record, once its link
// window is known; 0 when there is none.
int32_t linkedNavigator(int record) {
    if (record < 0) return 0;
    const int32_t navigator = int32_t(LinkProcess::Get().Section().Field(record, kNavigatorPid));
    if (navigator <= 1 || !WaitForPortCondition([] { return lmbGetHwnd() != 0; }, 10000)) return 0;
    return navigator;
}

// The help file asks for its navigator, which the real program answers.
bool loadNavigator(HelpViewer& viewer, const char* macro) {
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "20000", 1);
    const bool started = viewer.RunMacro(macro);
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "300", 1);
    return started;
}

// The help file and its navigator file.
void writePair(const std::filesystem::path& dir) {
    std::ofstream(dir / "paar.hlp") << kHilfe;
    ASSERT_TRUE(WriteFileAtomically(dir / "paar.ltp", outline().Serialize()));
}

// A view of this process linked to the viewer program that it starts: the
// viewer's process id, 0 when the link failed.
int32_t linkViewerProgram(CNavView& view) {
    if (!view.Create()) return 0;
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "20000", 1);
    const bool linked = view.StartLink();
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "300", 1);
    const int r = LinkProcess::Get().Section().FindLinkByNavigator(LinkProcess::Pid());
    return linked && r >= 0 ? int32_t(LinkProcess::Get().Section().Field(r, kViewerPid)) : 0;
}

// A reader's view linked as the viewer's "Navigator" button links it: the
// viewer program runs first and waits for its navigator on its record. The
// viewer's process id, 0 when the link failed.
int32_t linkReaderToViewerProgram(CNavView& view, const std::filesystem::path& help) {
    if (!view.Create()) return 0;
    auto& p = LinkProcess::Get();
    LinkSection& s = p.Section();
    if (!StartProcess(ProgramFolder() + "/hilfeansicht", {help.string()})) return 0;
    int r = -1;
    const auto waiting = [&] {
        MutexLock lock(p.Mutex());
        s.ReclaimDead(&ProcessAlive);
        r = s.FindLinkByNavigator(0);
        if (r < 0 || int32_t(s.Field(r, kViewerPid)) <= kPlaceholder) return false;
        s.SetField(r, kNavigatorPid, kPlaceholder);
        return true;
    };
    if (!WaitForPortCondition(waiting, 20000)) return 0;
    return view.StartLink() ? int32_t(s.Field(r, kViewerPid)) : 0;
}

// The processes whose command line names something in the folder (the
// viewer program and the navigator started for its files), other than this one.
std::vector<int> programsOf(const std::filesystem::path& dir) {
    std::vector<int> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const int pid = std::stoi(name);
        if (pid == ::getpid()) continue;
        std::string line = testsupport::ReadText(entry.path() / "cmdline");
        std::replace(line.begin(), line.end(), '\0', ' ');
        // A zombie has no command line and no windows any more.
        if (line.find(dir.string()) != std::string::npos) found.push_back(pid);
    }
    return found;
}

TEST(Pairing, TheNavigatorStartedByTheViewerFollowsItAcrossProcesses) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset(); // really start the navigator
    testsupport::TempDir dir;
    writePair(dir.Path());

    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(dir / "paar.hlp"));
    viewer.SetPrintFile(dir / "druck.pdf");
    viewer.ShowContents();
    ASSERT_TRUE(loadNavigator(viewer, "lmbLoadNavigator(0)"));
    auto& s = LinkProcess::Get().Section();
    const int r = s.FindLinkByViewer(LinkProcess::Pid());
    const int32_t navigator = linkedNavigator(r);
    ASSERT_GT(navigator, 1);
    const auto shows = [&](int topic) {
        return WaitForPortCondition([&] { return viewer.CurrentTopic() == topic; }, 10000);
    };

    // Next from the synced start topic.
    lmbNavCommand(CM_NAV_NEXT);
    EXPECT_TRUE(shows(1));
    // The viewer jumps on its own; the navigator syncs, so Next goes on from there.
    viewer.ShowTopic(2);
    lmbNavCommand(CM_NAV_NEXT);
    EXPECT_TRUE(shows(3));
    // The parent of the viewer's topic, asked by the viewer's macro.
    viewer.ShowTopic(2);
    EXPECT_TRUE(viewer.RunMacro("lmbParentTopic()"));
    EXPECT_TRUE(shows(1));

    // Printing all topics goes back and forth until the PDF is written.
    lmbNavCommand(CM_NAV_PRINTALL);
    EXPECT_TRUE(
        WaitForPortCondition([&] { return std::filesystem::exists(dir / "druck.pdf"); }, 15000));
    const std::string text =
        testsupport::RunCommand("pdftotext '" + (dir / "druck.pdf").string() + "' -");
    for (const char* title : {"Start", "Kapitel A", "Abschnitt A1", "Kapitel B"})
        EXPECT_NE(text.find(title), std::string::npos) << title << "\n" << text;

    // The user closes the viewer's window: the navigator of the reader ends with it.
    QWidget* window = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Paarhilfe") window = w;
    ASSERT_TRUE(window);
    window->close();
    EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(navigator); }, 10000));
    EXPECT_TRUE(viewer.IsEnded());

    // Help asked for again starts the viewer afresh: it links a new navigator.
    ASSERT_TRUE(viewer.Open(dir / "paar.hlp"));
    viewer.ShowContents();
    ASSERT_TRUE(loadNavigator(viewer, "lmbLoadNavigator(0)"));
    const int second_r = s.FindLinkByViewer(LinkProcess::Pid());
    const int32_t second = linkedNavigator(second_r);
    ASSERT_GT(second, 1);
    EXPECT_NE(second, navigator);
    // The new navigator has linked back before the viewer ends.
    ASSERT_TRUE(WaitForPortCondition([&] { return s.Field(second_r, kLinkWindow) != 0; }, 10000));
    // It answers: its start is over.
    lmbNavCommand(CM_NAV_NEXT);
    EXPECT_TRUE(shows(1));
    viewer.Close();
    EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(second); }, 10000));
    if (ProcessAlive(second)) ::kill(second, SIGTERM);
    // Nothing started by itself on the way.
    EXPECT_EQ(programsOf(dir.Path()), std::vector<int>{});
}

// The viewer's window, found by its title.
QWidget* viewerWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == title && w->isWindow() && !w->inherits("QMenu")) return w;
    return nullptr;
}

// The reader's navigator follows its viewer's window across the two
// programs: out of sight with a minimised viewer, back when it is restored,
// staying beside a maximised one; in preview mode the viewer goes when it
// loses the activation and comes back with the next topic chosen.
TEST(Pairing, TheReadersNavigatorFollowsTheViewersWindow) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset();
    testsupport::TempDir dir;
    writePair(dir.Path());

    HelpViewer viewer;
    ASSERT_TRUE(viewer.Open(dir / "paar.hlp"));
    viewer.ShowContents();
    ASSERT_TRUE(loadNavigator(viewer, "lmbLoadNavigator(1)"));
    auto& s = LinkProcess::Get().Section();
    const int32_t navigator = linkedNavigator(s.FindLinkByViewer(LinkProcess::Pid()));
    ASSERT_GT(navigator, 1);
    const std::unique_ptr<void, std::function<void(void*)>> ender(&s, [navigator](void*) {
        if (ProcessAlive(navigator)) ::kill(navigator, SIGTERM);
    });
    QWidget* window = viewerWindow("Paarhilfe");
    ASSERT_TRUE(window);

    const auto navigatorShown = [] {
        return SendPortMessage(lmbGetHwnd(), LMB_FRAMEVISIBLE, 0, 0).value_or(-1);
    };
    const auto becomes = [&](int shown) {
        return WaitForPortCondition([&] { return navigatorShown() == shown; }, 10000);
    };
    // The navigator has handled what the viewer told it before: a command
    // posted after it is done.
    const auto settled = [&] {
        viewer.ShowTopic(1);
        lmbNavCommand(CM_NAV_NEXT);
        return WaitForPortCondition([&] { return viewer.CurrentTopic() == 2; }, 10000);
    };
    ASSERT_TRUE(becomes(1));

    window->showMinimized();
    EXPECT_TRUE(becomes(0));
    window->showNormal();
    EXPECT_TRUE(becomes(1));
    window->showMaximized();
    ASSERT_TRUE(settled());
    EXPECT_EQ(navigatorShown(), 1);
    // Minimised from its full size and back to it.
    window->showMinimized();
    EXPECT_TRUE(becomes(0));
    window->showMaximized();
    EXPECT_TRUE(becomes(1));
    window->showNormal();

    // Preview mode: the viewer shows like a pop-up beside the navigator.
    lmbNavCommand(CM_NAV_PREVIEWMODE);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(window->isVisible());
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(WaitForPortCondition([&] { return !window->isVisible(); }, 10000));
    EXPECT_EQ(navigatorShown(), 1);
    // The next topic chosen in the navigator shows the viewer again.
    lmbNavCommand(CM_NAV_NEXT);
    EXPECT_TRUE(WaitForPortCondition([&] { return window->isVisible(); }, 10000));
    EXPECT_EQ(viewer.CurrentTopic(), 3);

    viewer.Close();
    EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(navigator); }, 10000));
    EXPECT_EQ(programsOf(dir.Path()), std::vector<int>{});
}

// The pair's help as the program's own: it starts its navigator hidden, and
// the viewer's "Navigator" button shows it.
std::string withNavigatorButton() {
    std::string help = kHilfe;
    const std::string after = "Makro: RR(\"lmbhook32.dll\",\"lmbParentTopic\",\"\")\n";
    help.insert(
        help.find(after) + after.size(),
        "Makro: lmbLoadNavigator(0)\n"
        "Makro: CreateButton(\"lmbLoadNavigator\",\"&Navigator\",\"lmbLoadNavigator(1)\")\n");
    return help;
}

// The reader shows the navigator with the viewer's button, closes it (the
// viewer stays) and closes the viewer. The navigator is told that the viewer
// was activated and asked to show itself again (it then asks the viewer to
// come beside it) before, during or after the viewer's end: in every order
// the navigator ends with its viewer, and no viewer and no navigator start
// by themselves.
TEST(Pairing, ClosingTheViewerEndsItsNavigatorWhateverIsActivatedMeanwhile) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset(); // really start the navigator
    testsupport::TempDir dir;
    std::ofstream(dir / "paar.hlp") << withNavigatorButton();
    ASSERT_TRUE(WriteFileAtomically(dir / "paar.ltp", outline().Serialize()));
    auto& s = LinkProcess::Get().Section();
    enum class Order { Before, During, After };
    for (const Order order : {Order::Before, Order::During, Order::After}) {
        SCOPED_TRACE(int(order));
        HelpViewer viewer;
        ::setenv("KORVALIN_LINK_TIMEOUT_MS", "20000", 1);
        ASSERT_TRUE(viewer.Open(dir / "paar.hlp"));
        ::setenv("KORVALIN_LINK_TIMEOUT_MS", "300", 1);
        viewer.ShowContents();
        const int32_t navigator = linkedNavigator(s.FindLinkByViewer(LinkProcess::Pid()));
        ASSERT_GT(navigator, 1);
        const std::unique_ptr<void, std::function<void(void*)>> ender(&s, [&](void*) {
            for (const int pid : programsOf(dir.Path())) ::kill(pid, SIGKILL);
        });
        QWidget* window = viewerWindow("Paarhilfe");
        ASSERT_TRUE(window);
        QPushButton* button = nullptr;
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == "&Navigator") button = b;
        ASSERT_TRUE(button);
        // The navigator shows once its start is over: the reader clicks again
        // until it does.
        const int32_t link = lmbGetHwnd();
        const auto shown = [&] {
            return SendPortMessage(link, LMB_FRAMEVISIBLE, 0, 0).value_or(0) == 1;
        };
        for (int click = 0; click < 10 && !shown(); ++click) {
            QTest::mouseClick(button, Qt::LeftButton);
            WaitForPortCondition(shown, 1000);
        }
        ASSERT_TRUE(shown());
        // The reader closes the navigator: the viewer stays.
        lmbNavCommand(CM_NAV_EXIT);
        ASSERT_TRUE(WaitForPortCondition([&] { return !shown(); }, 10000));
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(viewer.IsEnded());

        // The navigator asked to show itself again, and the viewer activated.
        const auto activate = [&] {
            EXPECT_TRUE(PostPortMessage(link, LMB_SHOW, 0, 0));
            EXPECT_TRUE(PostPortMessage(link, LMB_NOTICE + int{HELP_NOTICE_ACTIVATE}, 1, 0));
        };
        // A stopped navigator takes what comes in the order it came.
        if (order == Order::Before) {
            activate();
            viewer.ShowTopic(1);
            lmbNavCommand(CM_NAV_NEXT);
            ASSERT_TRUE(WaitForPortCondition([&] { return viewer.CurrentTopic() == 2; }, 10000));
            window->close();
        } else {
            ASSERT_EQ(::kill(navigator, SIGSTOP), 0);
            if (order == Order::During) activate();
            window->close();
            if (order == Order::After) activate();
            ASSERT_EQ(::kill(navigator, SIGCONT), 0);
        }
        EXPECT_TRUE(viewer.IsEnded());
        EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(navigator); }, 10000));
        // Long enough for a start that would come of it to show.
        testsupport::ProcessEvents(500);
        EXPECT_EQ(programsOf(dir.Path()), std::vector<int>{});
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(s.FindLinkByViewer(LinkProcess::Pid()), -1);
    }
}

// The program's own help: its navigator file is made from it as the build
// does. The help file starts the navigator, whose outline the viewer shows
// as its "Navigator" tab; the viewer's Navigator button shows the navigator.
TEST(Pairing, TheProgramsHelpShowsItsNavigatorAsATabAndFromTheButton) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset();
    testsupport::TempDir dir;
    std::filesystem::copy_file(testsupport::SourceTree() / "data/hilfe/korvalin.hlp",
                               dir / "korvalin.hlp");
    ASSERT_EQ(RunNavigator("/a /g /x " + (dir / "korvalin.ltp").string()), 0);
    CNavDoc doc;
    ASSERT_TRUE(doc.Open((dir / "korvalin.ltp").string(), nullptr));

    HelpViewer viewer;
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "20000", 1);
    ASSERT_TRUE(viewer.Open(dir / "korvalin.hlp"));
    ::setenv("KORVALIN_LINK_TIMEOUT_MS", "300", 1);
    auto& s = LinkProcess::Get().Section();
    const int r = s.FindLinkByViewer(LinkProcess::Pid());
    const int32_t navigator = linkedNavigator(r);
    ASSERT_GT(navigator, 1);
    // A shown navigator outlives its viewer: the test ends it, also when it fails.
    const std::unique_ptr<void, std::function<void(void*)>> ender(
        &s, [navigator](void*) { ::kill(navigator, SIGTERM); });

    viewer.ShowContents();
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Hilfe zu Korvalin") window = w;
    ASSERT_TRUE(window);
    auto* tabs = window->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Navigator");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    testsupport::ProcessEvents();
    EXPECT_EQ(tabs->currentIndex(), 2);
    auto* page = dynamic_cast<NavigatorTabPage*>(window_detail::WindowOf(tabs->widget(2)));
    ASSERT_TRUE(page);
    TTreeControl& tree = page->Tree();
    int shown = 0;
    for (size_t i = 0; i < doc.Items.size(); ++i) shown += doc.IsShown(int(i)) ? 1 : 0;
    ASSERT_EQ(tree.GetCount(), shown);
    EXPECT_EQ(tree.GetCellText(0, 0), doc.Items[0].ShownText());

    const auto row = [&](int i) {
        const auto cell = tree.GetCellRect(i, 0);
        return cell ? TPoint{cell->left + 30, (cell->top + cell->bottom) / 2} : TPoint{};
    };
    const auto title = [&] {
        const int t = viewer.CurrentTopic();
        return t < 0 ? std::string() : viewer.File().Topics()[size_t(t)].title;
    };
    // The page's menu opens and closes the whole tree.
    const auto fromMenu = [&](const char* entry, int at) {
        auto chosen = testsupport::ClickInNextPopupMenu(entry);
        testsupport::RightClick(tree, row(at));
        testsupport::ProcessEvents();
        return *chosen;
    };
    // Books open and closed for topics with subtopics, pages for the others.
    std::set<int> pictures[2][2]; // [has children][expanded]
    const auto collect = [&] {
        for (int i = 0; i < tree.GetCount(); ++i) {
            const bool children = tree.HasChildren(i);
            pictures[children][children && tree.IsExpanded(i)].insert(tree.GetItemPicture(i));
        }
    };
    collect();
    ASSERT_TRUE(fromMenu("E&xpand All", 0));
    for (int i = 0; i < tree.GetCount(); ++i) EXPECT_TRUE(tree.IsShown(i)) << i;
    collect();
    std::set<int> kinds;
    for (const auto& one : {pictures[1][0], pictures[1][1], pictures[0][0]}) {
        ASSERT_EQ(one.size(), 1u);
        EXPECT_NE(FindPicture(*one.begin()), nullptr);
        kinds.insert(*one.begin());
    }
    EXPECT_EQ(kinds.size(), 3u); // closed, open, page

    // A click shows the row's topic; the keyboard only moves the selection.
    testsupport::LeftClick(tree, row(3));
    EXPECT_TRUE(WaitForPortCondition([&] { return title() == *tree.GetCellText(3, 0); }, 10000))
        << title();
    testsupport::PressKey(tree, VK_DOWN);
    testsupport::ProcessEvents();
    EXPECT_EQ(tree.GetSelectedItem(), 4);
    EXPECT_EQ(title(), *tree.GetCellText(3, 0));

    // A topic without subtopics has none to print with it.
    int leaf = 0;
    while (leaf < tree.GetCount() && tree.HasChildren(leaf)) ++leaf;
    ASSERT_LT(leaf, tree.GetCount());
    EXPECT_FALSE(fromMenu("Print Current and &Subtopics", leaf));
    ASSERT_TRUE(fromMenu("C&ollapse All", 0));
    for (int i = 0; i < tree.GetCount(); ++i)
        if (tree.HasChildren(i)) {
            EXPECT_FALSE(tree.IsExpanded(i)) << i;
        }

    QPushButton* button = nullptr;
    for (auto* b : window->findChildren<QPushButton*>())
        if (b->text() == "&Navigator") button = b;
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(lmbGetHwnd(), int32_t(s.Field(r, kLinkWindow)));
    ::kill(navigator, SIGTERM);
    EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(navigator); }, 10000));
    viewer.Close();
}

TEST(Navigator, WithoutAFileItSaysWhereItRunsAndEnds) {
    testsupport::ScriptedServices services;
    services.Messages().Answer(IDOK);
    EXPECT_EQ(RunNavigator(""), 1);
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "This program can only run from within another program");
    EXPECT_EQ(services.Messages().Calls()[0].type, uint32_t(MB_OK | MB_ICONSTOP));
    services.Messages().Answer(IDOK);
    EXPECT_EQ(RunNavigator("/h /gibt/es/nicht.ltp"), 1);
}

// The reader's navigator lives only with its viewer. Started by hand with no
// viewer, or after the viewer that started it died, it says so and ends; one
// whose viewer dies just after the link ends as well.
TEST(Navigator, AReadersNavigatorWithoutItsViewerSaysSoAndEnds) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    testsupport::TempDir dir;
    writePair(dir.Path());
    auto& p = LinkProcess::Get();
    ASSERT_TRUE(p.Ready());
    LinkSection& s = p.Section();
    const std::string told = "Lumbra Navigator: Can't initiate connection with WinHelp\n";
    enum class Viewer { None, DiedBeforeTheLink, DiesAfterTheLink };
    for (const Viewer viewer :
         {Viewer::None, Viewer::DiedBeforeTheLink, Viewer::DiesAfterTheLink}) {
        SCOPED_TRACE(int(viewer));
        ASSERT_EQ(s.FindLinkByNavigator(kPlaceholder), -1);
        // The viewer program that asked for the navigator, waiting for it.
        pid_t viewerProgram = 0;
        if (viewer != Viewer::None) {
            viewerProgram = ::fork();
            if (viewerProgram == 0) {
                ::pause();
                ::_exit(0);
            }
            ASSERT_GT(viewerProgram, 0);
            MutexLock lock(p.Mutex());
            const int r = s.NewLinkRecord();
            ASSERT_GE(r, 0);
            s.SetField(r, kViewerPid, uint32_t(viewerProgram));
            s.SetField(r, kNavigatorPid, kPlaceholder);
        }
        const auto endViewer = [&] {
            if (viewerProgram <= 0) return;
            ::kill(viewerProgram, SIGKILL);
            ::waitpid(viewerProgram, nullptr, 0);
            viewerProgram = 0;
        };
        if (viewer == Viewer::DiedBeforeTheLink) endViewer();

        QProcess navigator;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KORVALIN_MESSAGES", "stderr");
        navigator.setProcessEnvironment(env);
        navigator.start(QString::fromStdString(ProgramFolder() + "/lmbpilot32"),
                        {QString::fromStdString((dir / "paar.ltp").string())});
        ASSERT_TRUE(navigator.waitForStarted(10000));
        const auto pid = int32_t(navigator.processId());
        if (viewer == Viewer::DiesAfterTheLink) {
            EXPECT_TRUE(WaitForPortCondition(
                [&] { return s.FindLinkByNavigator(pid) >= 0 || !ProcessAlive(pid); }, 20000));
            endViewer();
        }
        const bool ended = navigator.waitForFinished(20000);
        endViewer();
        if (!ended) navigator.kill();
        EXPECT_TRUE(ended);
        // The program's own messages, without what Qt says on the way.
        std::string said;
        for (const QByteArray& line : navigator.readAllStandardError().split('\n'))
            if (line.startsWith("Lumbra Navigator:")) said += line.toStdString() + "\n";
        if (viewer == Viewer::DiesAfterTheLink) {
            EXPECT_EQ(navigator.exitCode(), 0) << said;
        } else {
            EXPECT_EQ(navigator.exitCode(), 1);
            EXPECT_EQ(said, told);
        }
        // Nothing of the link is left behind.
        EXPECT_EQ(s.FindLinkByNavigator(pid), -1);
        EXPECT_EQ(s.FindLinkByNavigator(kPlaceholder), -1);
    }
    // The box is the stop box, the program ends after it (a loop that kept
    // running would end here with another code), and nothing ends it from
    // under the box while the reader takes his time to read it.
    struct SlowReader : MessageService {
        std::vector<std::pair<std::string, uint32_t>> boxes;
        int MessageBox(std::string_view text, std::string_view, uint32_t type) override {
            boxes.emplace_back(text, type);
            QEventLoop box;
            QTimer::singleShot(3000, &box, [&box] { box.quit(); });
            box.exec();
            return IDOK;
        }
    };
    auto reader = std::make_shared<SlowReader>();
    CurrentServices().messages = reader;
    QTimer lost;
    lost.setSingleShot(true);
    QObject::connect(&lost, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    lost.start(15000);
    EXPECT_EQ(RunNavigator((dir / "paar.ltp").string()), 1);
    const std::vector<std::pair<std::string, uint32_t>> stopBox = {
        {"Can't initiate connection with WinHelp", MB_OK | MB_ICONSTOP}};
    EXPECT_EQ(reader->boxes, stopBox);
}

// /g /x: the navigator file of a help file, made and saved without a window.
// The outline follows the links from the contents; a navigator file that is
// there keeps what the author set in it and gets the topics anew.
// The author's navigator starts a viewer program of its own; closing the
// navigator closes that viewer too.
TEST(Navigator, TheAuthorsViewerEndsWithTheNavigator) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset(); // really start the viewer
    testsupport::TempDir dir;
    std::ofstream(dir / "paar.hlp") << kHilfe;
    CNavDoc doc; // no topics yet: the viewer starts as a program
    doc.Values.HelpFileName = "paar.hlp";
    doc.SetPath((dir / "paar.ltp").string());
    auto view = std::make_unique<CNavView>(nullptr, doc, true);
    const int32_t viewerPid = linkViewerProgram(*view);
    ASSERT_GT(viewerPid, 1);
    auto& s = LinkProcess::Get().Section();
    const int r = s.FindLinkByNavigator(LinkProcess::Pid());
    ASSERT_TRUE(WaitForPortCondition([&] { return s.Field(r, kHiddenWindow) != 0; }, 10000));
    view.reset();
    EXPECT_TRUE(WaitForPortCondition([&] { return !ProcessAlive(viewerPid); }, 10000));
    if (ProcessAlive(viewerPid)) ::kill(viewerPid, SIGTERM);
}

// Preview mode beside a viewer program: the viewer goes when it loses the
// activation and comes back with the topic clicked in the outline, also with
// the one already chosen.
TEST(Navigator, PreviewModeBringsTheViewerBackWithTheTopicClicked) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    CurrentServices().processes.reset(); // really start the viewer
    testsupport::TempDir dir;
    writePair(dir.Path());
    CNavDoc doc = outline();
    doc.SetPath((dir / "paar.ltp").string());
    auto view = std::make_unique<CNavView>(nullptr, doc, false);
    const int32_t viewerPid = linkReaderToViewerProgram(*view, dir / "paar.hlp");
    ASSERT_GT(viewerPid, 1);
    auto& s = LinkProcess::Get().Section();
    const int r = s.FindLinkByNavigator(LinkProcess::Pid());
    const std::unique_ptr<void, std::function<void(void*)>> ender(&s, [&](void*) {
        view.reset();
        if (ProcessAlive(viewerPid)) ::kill(viewerPid, SIGTERM);
    });
    ASSERT_TRUE(WaitForPortCondition([&] { return s.Field(r, kHiddenWindow) != 0; }, 10000));
    view->SetPreviewMode(true);
    view->ShowWindow(SW_SHOW);
    TTreeControl& tree = view->Tree();
    const auto click = [&](int row) {
        const auto cell = tree.GetCellRect(row, 0);
        ASSERT_TRUE(cell);
        testsupport::LeftClick(tree, {cell->left + 30, (cell->top + cell->bottom) / 2});
    };
    const auto viewerShown = [&](bool shown) {
        return WaitForPortCondition(
            [&] { return (lmbViewerWindow(LMB_VIEWER_NATIVE) != 0) == shown; }, 10000);
    };
    // What the viewer tells when the reader goes to it and away again.
    const auto viewerActive = [&](bool active) {
        ASSERT_TRUE(PostPortMessage(view->LinkWindow(), LMB_NOTICE + int{HELP_NOTICE_ACTIVATE},
                                    active ? 1 : 0, 0));
    };
    click(1);
    ASSERT_TRUE(viewerShown(true));
    for (const int row : {3, 3}) {
        SCOPED_TRACE(row);
        viewerActive(true);
        viewerActive(false);
        EXPECT_TRUE(viewerShown(false));
        click(row);
        EXPECT_TRUE(viewerShown(true));
    }
}

// The viewer's program crashes or is ended from outside, so no notice comes:
// the reader's navigator ends all the same instead of staying hidden.
TEST(Navigator, TheReadersNavigatorEndsWhenItsViewersProgramIsGone) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    auto& p = LinkProcess::Get();
    ASSERT_TRUE(p.Ready());
    const pid_t viewerProgram = ::fork();
    if (viewerProgram == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(viewerProgram, 0);
    LinkSection& s = p.Section();
    int r = -1;
    {
        MutexLock lock(p.Mutex());
        r = s.NewLinkRecord();
        ASSERT_GE(r, 0);
        s.SetField(r, kNavigatorPid, uint32_t(LinkProcess::Pid()));
        s.SetField(r, kViewerPid, uint32_t(viewerProgram));
    }
    CNavDoc doc = outline();
    CNavView view(nullptr, doc, false);
    bool ended = false;
    view.SetEndHandler([&] { ended = true; });
    ASSERT_TRUE(view.Create());
    testsupport::ProcessEvents(2500);
    EXPECT_FALSE(ended); // its viewer runs
    ::kill(viewerProgram, SIGKILL);
    ::waitpid(viewerProgram, nullptr, 0);
    for (int i = 0; i < 60 && !ended; ++i) testsupport::ProcessEvents(100);
    EXPECT_TRUE(ended);
    EXPECT_EQ(s.FindLinkByNavigator(LinkProcess::Pid()), -1); // the link is let go
}

TEST(Navigator, GenerateAndExitWritesTheOutlineOfTheHelpFile) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    testsupport::TempDir dir;
    // A new navigator file starts from the author's auto-load file.
    RegistryStore store;
    CNavDoc autoLoad;
    autoLoad.Values.TextColor = 0x112233;
    ASSERT_TRUE(autoLoad.Save(NavSettings(store).AutoLoadPath(), nullptr));
    const std::string head = "KORVALIN-HILFE 1\nTitel: Leitfaden\nInhalt: start\n\n"
                             "== kapitel\nTitel: Kapitel A\nKontext: 1151 7\n\n"
                             "Siehe [[abschnitt]] und [[!begriff|Begriff]].\n"
                             "== begriff\nTitel: Begriff\n\nB.\n"
                             "== abschnitt\nTitel: Abschnitt\n\nSiehe [[kapitel]].\n"
                             "== start\nTitel: Start\n\nSiehe [[kapitel]] und [[anhang]].\n"
                             "== anhang\nTitel: Anhang\n\nSiehe [[abschnitt]].\n";
    ASSERT_TRUE(WriteFileAtomically(dir / "leitfaden.hlp", std::string_view(head)));
    const std::string ltp = (dir / "leitfaden.ltp").string();
    EXPECT_EQ(RunNavigator("/a /g /x " + ltp), 0);
    CNavDoc doc;
    std::string error;
    ASSERT_TRUE(doc.Open(ltp, &error)) << error;
    EXPECT_EQ(doc.Values.HelpFileName, "leitfaden.hlp");
    EXPECT_EQ(doc.Values.Title, "Leitfaden");
    EXPECT_EQ(doc.Values.TextColor, 0x112233u);
    const struct {
        const char* name;
        uint16_t level;
        int32_t number;
    } outline[] = {{"start", 1, 4},
                   {"kapitel", 2, 1},
                   {"abschnitt", 3, 3},
                   {"anhang", 2, 5},
                   {"begriff", 2, 2}};
    ASSERT_EQ(doc.Items.size(), std::size(outline));
    for (size_t i = 0; i < std::size(outline); ++i) {
        SCOPED_TRACE(outline[i].name);
        EXPECT_EQ(doc.Items[i].ContextString, outline[i].name);
        EXPECT_EQ(doc.Items[i].HeadingLevel, outline[i].level);
        EXPECT_EQ(doc.Items[i].OutlineDepth, outline[i].level);
        EXPECT_EQ(doc.Items[i].TopicNumber, outline[i].number);
    }
    EXPECT_EQ(doc.Items[1].MapNumber, 1151);
    EXPECT_EQ(doc.Parent(2), 1);

    // The author's settings stay; the help file's new topic comes in.
    doc.Values.Title = "Mein Navigator";
    doc.Values.BackgroundColor = 0x445566;
    ASSERT_TRUE(doc.Save(ltp, nullptr));
    ASSERT_TRUE(WriteFileAtomically(dir / "leitfaden.hlp",
                                    std::string_view(head + "== neu\nTitel: Neu\n\nN.\n")));
    EXPECT_EQ(RunNavigator("/a /g /x " + ltp), 0);
    CNavDoc again;
    ASSERT_TRUE(again.Open(ltp, nullptr));
    EXPECT_EQ(again.Values.Title, "Mein Navigator");
    EXPECT_EQ(again.Values.BackgroundColor, 0x445566u);
    ASSERT_EQ(again.Items.size(), std::size(outline) + 1);
    EXPECT_EQ(again.Items.back().ContextString, "neu");
}

// /g /x runs in the build: the help file is found whatever the case of
// ".ltp", and a fault goes to stderr with its cause, without a message box
// that no one would answer.
TEST(Navigator, GenerateAndExitFindsTheHelpFileOrSaysWhyNot) {
    testsupport::ScriptedServices services;
    testsupport::TestDirectories dirs;
    testsupport::TempDir dir;
    std::ofstream(dir / "gross.hlp") << "KORVALIN-HILFE 1\nInhalt: a\n\n== a\nTitel: A\n\nA.\n";
    std::ofstream(dir / "kaputt.hlp") << "kein Hilfetext\n";
    std::filesystem::create_directory(dir / "ordner.hlp");
    const struct {
        const char* file;
        int exit;
        std::string said; // on stderr
    } cases[] = {
        {"gross.LTP", 0, ""},
        {"gross.Ltp", 0, ""},
        {"fehlt.ltp", 1, "Can't read " + (dir / "fehlt.hlp").string() + ":\r\nfileNotFound"},
        {"FEHLT.LTP", 1, "Can't read " + (dir / "FEHLT.HLP").string() + ":\r\nfileNotFound"},
        {"ordner.ltp", 1, "Can't read " + (dir / "ordner.hlp").string() + ":\r\naccessDenied"},
        // The line at fault and the reason.
        {"kaputt.ltp", 1, "appears to be corrupt:\r\nkein Hilfetext\r\n(line 1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto ltp = dir / c.file;
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunNavigator("/a /g /x " + ltp.string()), c.exit);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(services.Messages().Calls().empty());
        if (c.exit == 0) {
            EXPECT_EQ(said, "");
            CNavDoc doc;
            ASSERT_TRUE(doc.Open(ltp.string(), nullptr));
            EXPECT_EQ(doc.Values.HelpFileName, "gross.hlp");
            EXPECT_EQ(doc.Items.size(), 1u);
            std::filesystem::remove(ltp);
        } else {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_FALSE(std::filesystem::exists(ltp));
        }
    }
}

TEST(Navigator, TheViewMovesThroughTheOutlineAndExpandsIt) {
    testsupport::ScriptedServices services;
    CNavDoc doc = outline();
    CNavView view(nullptr, doc, false);
    ASSERT_TRUE(view.Create());
    ASSERT_TRUE(view.StartLink()); // no help path: no link
    view.SelectTopic(0);
    const auto enabled = [&](int id) {
        TCommandEnabler ce(id);
        view.EvCommandEnable(ce);
        return ce.IsEnabled();
    };
    EXPECT_FALSE(enabled(CM_NAV_PREVIOUS));
    view.EvCommand(CM_NAV_NEXT, 0, 0);
    view.EvCommand(CM_NAV_NEXT, 0, 0);
    EXPECT_EQ(view.SelectedTopic(), 2);
    EXPECT_TRUE(view.IsItemExpanded(1)); // opened to show the selection
    EXPECT_TRUE(enabled(CM_NAV_PARENT));
    view.EvCommand(CM_NAV_PARENT, 0, 0);
    EXPECT_EQ(view.SelectedTopic(), 1);
    EXPECT_FALSE(enabled(CM_NAV_PARENT));
    view.EvCommand(CM_NAV_COLLAPSEALL, 0, 0);
    EXPECT_FALSE(view.IsItemExpanded(1));
    view.EvCommand(CM_NAV_EXPANDALL, 0, 0);
    EXPECT_TRUE(view.IsItemExpanded(1));
    view.SelectTopic(3);
    EXPECT_FALSE(enabled(CM_NAV_NEXT));
    view.EvCommand(CM_NAV_NEXT, 0, 0);
    EXPECT_EQ(view.SelectedTopic(), 3);
}

} // namespace
