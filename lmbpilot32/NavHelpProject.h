#pragma once
// Linking the navigator in the author's help project (*.hpj) and contents
// file (*.cnt): the project's [CONFIG] section gets the macros that load the
// help link library and the navigator, the contents file the navigator's tab
// page. The navigator owns the lines between its two marker lines; the
// author's lines stay as they are.
#include "lmbpilot32/NavTopicInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CNavDoc;
struct CNavDocValues;

// The project's text with the old navigator block of its [CONFIG] section
// dropped and, when the values ask for anything, the new one at the end of
// that section ("[CONFIG]" added at the end of a project without one).
std::string ProjectWithNavigatorBlock(std::string_view project, const CNavDocValues& values);

// The contents file's text: with the Help Topics tab its block at the top,
// the old block dropped, the author's lines kept. A new file (no existing
// text) with the tab also names the default window, when there is one; its
// lines end as the project's (projectEol).
std::string ContentsWithNavigatorBlock(std::optional<std::string_view> existing,
                                       const CNavDocValues& values,
                                       const std::optional<std::string>& window,
                                       std::string_view projectEol = "\n");

// The contents file of a project: its "CNT" option (beside the project when
// relative), else the help file's name with "CNT".
std::string ContentsPathOf(const CNavDoc& doc, const std::string& projectPath);

// The default window of a new contents file; asking it binds the authoring
// add-in, which tells its own failures (then nullopt).
using NavWindowQuery = std::function<std::optional<std::string>()>;

// Rewrites the help project beside the document's help file, and its
// contents file, each through the temporary "$$LMBPILOT.TMP" in the
// document's folder. Without a help project there is nothing to do. The
// window is asked only for a new contents file, after the project is
// replaced. False when it stopped; report was told why, and the file it
// stopped at is as it was.
bool UpdateHelpProject(const CNavDoc& doc, const NavWindowQuery& window, const NavReport& report);
