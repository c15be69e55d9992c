/*
 * Writes a small help file into a temporary directory, opens it with HelpViewer and drives the
 * viewer through help commands, macros, direct calls and real Qt mouse clicks. Each check reads
 * back state the viewer reports: the shown topic's title, the pop-up topic, the note, the index
 * key, button states and the on-top flag. The fixture's SetUp must open the file before any test
 * runs, and TearDown closes the viewer. Printing is checked through the PDF it writes, read back
 * with pdftotext and pdfinfo.
 */
#include "platform/services/HelpViewer.h"
#include "platform/services/HelpFile.h"
#include "platform/services/Services.h"
#include "testsupport/PageDump.h"
#include "testsupport/RunCommand.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/TempDir.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Topics are indices 0 to 3 in file order (inhalt, projekt, begriff, hilfe), which CurrentTopic
// and PopupTopic use. The link marked with "!" opens as a pop-up, as the click test shows. The
// start macro creates the button "oben", whose action jumps to inhalt.
const char* const kHilfe = R"HLP(KORVALIN-HILFE 1
Titel: Testhilfe
Inhalt: inhalt
Hilfe zur Hilfe: hilfe
Makro: CreateButton("oben","&Oben","JI(`',`inhalt')")

== inhalt
Titel: Inhalt
Stichworte: Übersicht

Siehe [[projekt|das Projektfenster]] und [[!begriff|den Begriff]].
== projekt
Titel: Das Projektfenster
Kontext: 1120
Stichworte: Projektfenster; Projekt

Der Baum zeigt das Projekt.
== begriff
Titel: U-Wert
Kontext: 42
Stichworte: Projektdaten

Wärmedurchgangskoeffizient.
== hilfe
Titel: Hilfe verwenden

Index und Inhalt.
)HLP";

struct ViewerFixture : ::testing::Test {
    testsupport::TempDir dir;
    // Members initialise in declaration order, so dir must be declared before file, which is built
    // from it.
    std::filesystem::path file = dir / "test.hlp";
    HelpViewer viewer;

    void SetUp() override {
        // The temporary stream is flushed and closed at the end of this statement, before Open
        // reads the file.
        std::ofstream(file) << kHilfe;
        std::string error;
        ASSERT_TRUE(viewer.Open(file, &error)) << error;
    }
    void TearDown() override { viewer.Close(); }
    std::string shownTitle() const {
        // A negative CurrentTopic means no topic is shown, which gives an empty title.
        const int t = viewer.CurrentTopic();
        return t < 0 ? "" : viewer.File().Topics()[size_t(t)].title;
    }
    QWidget* window() const {
        // Finds the viewer's window by the file's title "Testhilfe", and only while it is visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Testhilfe" && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(ViewerFixture, HelpCommandsShowTheirTopics) {
    EXPECT_TRUE(viewer.Command(HELP_CONTEXT, 1120u));
    EXPECT_TRUE(viewer.IsShown());
    EXPECT_EQ(shownTitle(), "Das Projektfenster");
    // CurrentTopicNumber counts from 1: projekt is index 1 and number 2.
    EXPECT_EQ(viewer.CurrentTopicNumber(), 2u);
    EXPECT_EQ(viewer.Note(), "");

    EXPECT_TRUE(viewer.Command(HELP_HELPONHELP, 0u));
    EXPECT_EQ(shownTitle(), "Hilfe verwenden");
    EXPECT_TRUE(viewer.Command(HELP_FINDER, 0u));
    EXPECT_EQ(shownTitle(), "Inhalt");

    EXPECT_TRUE(viewer.Command(HELP_CONTEXTPOPUP, 42u));
    // Context 42 is begriff, index 2.
    EXPECT_EQ(viewer.PopupTopic(), 2);
    EXPECT_EQ(shownTitle(), "Inhalt"); // the pop-up does not change the topic

    // A keyword of one topic shows it; a partial one opens the index.
    EXPECT_TRUE(viewer.Command(HELP_KEY, std::string_view("projektfenster")));
    EXPECT_EQ(shownTitle(), "Das Projektfenster");
    EXPECT_TRUE(viewer.Command(HELP_PARTIALKEY, std::string_view("Proj")));
    EXPECT_TRUE(viewer.IndexShown());
    EXPECT_EQ(viewer.IndexKey(), "Proj");

    EXPECT_TRUE(viewer.Command(HELP_QUIT, 0u));
    EXPECT_FALSE(viewer.IsShown());
}

// F1 in a modal dialog: the viewer takes clicks beside the dialog's loop.
TEST_F(ViewerFixture, HelpFromAModalDialogTakesInput) {
    QWidget dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.resize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Confirms the dialog really is modal, so the click below tests input under modality.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    EXPECT_TRUE(viewer.Command(HELP_CONTEXT, 1120u));
    QWidget* w = window();
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QPushButton* index = nullptr;
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "In&dex") index = b;
    ASSERT_TRUE(index);
    // A click as the window system delivers it, so that modality applies.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      index->mapTo(w, index->rect().center()));
    EXPECT_TRUE(viewer.IndexShown());
    dialog.hide();
}

// A help request brings a minimised viewer back with the topic asked for.
TEST_F(ViewerFixture, ARequestBringsAMinimisedViewerBack) {
    // HELP_INDEX also gets 1120 as data; both commands must restore the minimised window.
    for (uint32_t command : {uint32_t(HELP_CONTEXT), uint32_t(HELP_INDEX)}) {
        SCOPED_TRACE(command);
        // Showing context 42 first makes sure the window exists and is visible before it is
        // minimised.
        EXPECT_TRUE(viewer.Command(HELP_CONTEXT, 42u));
        QWidget* w = window();
        ASSERT_TRUE(w);
        w->showMinimized();
        // Lets the minimise take effect before isMinimized is asserted.
        QApplication::processEvents();
        ASSERT_TRUE(w->isMinimized());
        EXPECT_TRUE(viewer.Command(command, 1120u));
        EXPECT_FALSE(w->isMinimized());
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(ViewerFixture, AnUnknownContextShowsTheContentsWithANote) {
    // 4711 is no Kontext in the file, so the contents are shown and the note names the number.
    EXPECT_TRUE(viewer.Command(HELP_CONTEXT, 4711u));
    EXPECT_EQ(shownTitle(), "Inhalt");
    EXPECT_NE(viewer.Note().find("4711"), std::string::npos) << viewer.Note();
    // The next topic clears the note.
    viewer.ShowContext(1120);
    EXPECT_EQ(viewer.Note(), "");
    EXPECT_TRUE(viewer.Command(HELP_CONTEXTPOPUP, 4711u));
    EXPECT_EQ(viewer.PopupTopic(), -1);
    EXPECT_NE(viewer.Note().find("4711"), std::string::npos);
}

TEST_F(ViewerFixture, MacrosJumpDriveButtonsAndRefuseWhatTheyDoNotKnow) {
    // Macros are separated by ";"; the empty file name before ">main" selects the open file.
    EXPECT_TRUE(viewer.RunMacro("CW(\"main\");NS();JI(\">main\",\"projekt\")"));
    EXPECT_EQ(shownTitle(), "Das Projektfenster");
    // Topic ids match without regard to case ("BEGRIFF"), and the full path of this file names it
    // as well.
    EXPECT_TRUE(viewer.RunMacro("JI(\"" + file.string() + ">main\",\"BEGRIFF\")"));
    EXPECT_EQ(shownTitle(), "U-Wert");
    EXPECT_TRUE(viewer.RunMacro("PI(\"\",\"projekt\")"));
    EXPECT_EQ(viewer.PopupTopic(), 1);

    // The start macro made the button; EB and DB switch it.
    EXPECT_TRUE(viewer.ButtonEnabled("OBEN"));
    EXPECT_TRUE(viewer.RunMacro("DB(\"oben\")"));
    EXPECT_FALSE(viewer.ButtonEnabled("oben"));
    // Each HelpOnTop call toggles the on-top state (true here, false after the next macro) and
    // answers 1 both times. Not therefore yields false, so EB is skipped here and IFELSE takes its
    // second branch.
    EXPECT_TRUE(viewer.RunMacro("IF(Not(HelpOnTop()),`EB(\"oben\")')")); // HelpOnTop answers 1
    EXPECT_FALSE(viewer.ButtonEnabled("oben"));
    EXPECT_TRUE(viewer.IsOnTop());
    EXPECT_TRUE(viewer.RunMacro("IFELSE(Not(HelpOnTop()),`DB(\"oben\")',`EB(\"oben\")')"));
    EXPECT_TRUE(viewer.ButtonEnabled("oben"));
    EXPECT_FALSE(viewer.IsOnTop());

    // Each of these fails: an unterminated argument, an unknown macro, an unknown button, a DLL
    // that cannot be found, and MPrintId before InitMPrint.
    EXPECT_FALSE(viewer.RunMacro("JI(\"\""));
    EXPECT_FALSE(viewer.RunMacro("Unbekannt()"));
    EXPECT_FALSE(viewer.RunMacro("EB(\"fehlt\")"));
    EXPECT_FALSE(viewer.RunMacro("RR(\"gibtesnicht.dll\",\"x\",\"\")"));
    EXPECT_FALSE(viewer.RunMacro("MPrintId(\"projekt\")")); // no InitMPrint
    // A missing topic shows the contents and says why.
    viewer.RunMacro("JI(\"\",\"weg\")");
    EXPECT_EQ(shownTitle(), "Inhalt");
    EXPECT_NE(viewer.Note().find("weg"), std::string::npos);
}

TEST_F(ViewerFixture, ClicksOnLinksContentsAndButtonsNavigate) {
    viewer.ShowContents();
    QWidget* w = window();
    ASSERT_NE(w, nullptr);
    auto* browser = w->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // Clicks two characters into the found text, so the click lands inside the link and not on its
    // edge. A failed ASSERT returns only from the lambda.
    const auto clickText = [&](const QString& text) {
        QTextCursor c = browser->document()->find(text);
        ASSERT_FALSE(c.isNull()) << text.toStdString();
        c.setPosition(c.selectionStart() + 2);
        const QRect r = browser->cursorRect(c);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, r.center());
    };
    clickText("das Projektfenster");
    EXPECT_EQ(shownTitle(), "Das Projektfenster");

    auto* list = w->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // The first list entry leads back to the contents topic.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(shownTitle(), "Inhalt");
    clickText("den Begriff");
    // A pop-up link leaves the current topic unchanged.
    EXPECT_EQ(viewer.PopupTopic(), 2);
    EXPECT_EQ(shownTitle(), "Inhalt");

    viewer.ShowContext(1120);
    QPushButton* oben = nullptr;
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "&Oben") oben = b;
    ASSERT_NE(oben, nullptr);
    // The button runs the start macro's JI, which jumps to inhalt.
    QTest::mouseClick(oben, Qt::LeftButton);
    EXPECT_EQ(shownTitle(), "Inhalt");
}

TEST_F(ViewerFixture, PrintedTopicsReachThePdf) {
    viewer.SetPrintFile(dir / "themen.pdf");
    EXPECT_TRUE(viewer.RunMacro(
        "IF(InitMPrint(),`MPrintId(\"projekt\");MPrintId(\"begriff\")');EndMPrint()"));
    const std::string text =
        testsupport::RunCommand("pdftotext '" + (dir / "themen.pdf").string() + "' -");
    EXPECT_NE(text.find("Das Projektfenster"), std::string::npos) << text;
    EXPECT_NE(text.find("Wärmedurchgangskoeffizient"), std::string::npos) << text;
    const std::string info =
        testsupport::RunCommand("pdfinfo '" + (dir / "themen.pdf").string() + "'");
    // pdfinfo pads its labels, so the spacing must match exactly.
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
}

TEST(HelpViewerFile, AFileThatCannotBeReadIsNamedInTheError) {
    testsupport::TempDir dir;
    // The header lacks "Titel:", so Open must fail, naming the file and the reason.
    std::ofstream(dir / "kaputt.hlp") << "KORVALIN-HILFE 1\nInhalt: a\n== a\n";
    HelpViewer viewer;
    std::string error;
    EXPECT_FALSE(viewer.Open(dir / "kaputt.hlp", &error));
    EXPECT_NE(error.find("kaputt.hlp"), std::string::npos) << error;
    EXPECT_NE(error.find("ohne Titel"), std::string::npos) << error;
    EXPECT_FALSE(viewer.Open(dir / "fehlt.hlp", &error));
    // Without an open file, commands are refused.
    EXPECT_FALSE(viewer.Command(HELP_CONTEXT, 1u));
}

TEST(HelpViewerPicture, TheViewerWithATopicIsSavedAsPicture) {
    HelpViewer viewer;
    std::string error;
    ASSERT_TRUE(viewer.Open(testsupport::SourceTree() / "data/hilfe/korvalin.hlp", &error))
        << error;
    viewer.ShowContext(1120);
    // Opens a pop-up as well before the picture is saved.
    viewer.RunMacro("PI(\"\",\"begriff_u\")");
    testsupport::TempDir dir;
    ASSERT_TRUE(viewer.SaveImage(dir / "hilfe.png"));
    // More than 5000 bytes rules out a nearly empty image.
    EXPECT_GT(std::filesystem::file_size(dir / "hilfe.png"), 5000u);
    // When this variable is set, the picture is copied into the directory it names.
    if (const char* keep = std::getenv("KORVALIN_KEEP_PICTURES"))
        std::filesystem::copy_file(dir / "hilfe.png", std::filesystem::path(keep) / "hilfe.png",
                                   std::filesystem::copy_options::overwrite_existing);
    viewer.Close();
}

} // namespace
