#pragma once
// The navigator program: a frame with the topic tree of one navigator file,
// linked to the help viewer.
#include "lmbpilot32/NavCommandLine.h"
#include "platform/window/Application.h"

#include <memory>
#include <optional>
#include <string>

class CMainFrame;
class CNavDoc;
class CNavView;
class RegistryStore;

class NavigatorApp : public TApplication {
public:
    NavigatorApp(const NavCommandLine& line, CNavDoc& doc);
    ~NavigatorApp() override;

    void InitMainWindow() override;
    void InitInstance() override;
    CNavView* View() const { return view_; }
    CMainFrame* Frame() const { return frame_; }
    bool Linked() const { return linked_; }
    // The program's help file: in author mode the authoring system's, in its
    // "Proc" window; else the program's own.
    std::string HelpFile() const;

private:
    NavCommandLine line_;
    CNavDoc& doc_;
    std::unique_ptr<RegistryStore> store_;
    CNavView* view_ = nullptr;
    CMainFrame* frame_ = nullptr;
    bool linked_ = false;
};

// The document the program starts with: the file argument's, or with /g
// the one made from its help file, or else the auto-load file. An exit code
// when the program ends here (a failure told, or /x done).
std::optional<int> OpenStartDocument(CNavDoc& doc, const NavCommandLine& line);

// Runs the program for its command line; the exit code.
int RunNavigator(std::string_view commandLine);
