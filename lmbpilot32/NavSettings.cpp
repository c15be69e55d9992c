/*
 * Keeps the navigator's settings in the registry store under one fixed key prefix. Program options
 * live in the "Options" section, and a reader's settings in a section keyed by the help file's
 * path. Loads start from defaults, either NavOptions' initialisers or the document's values
 * through ReaderDefaults, and override each value the store holds. Each save clears error_,
 * gathers all its values into one ChangeValues batch and passes the result through noted. So
 * LastError always describes the most recent save.
 */
#include "lmbpilot32/NavSettings.h"

#include "lmbpilot32/CNavDoc.h"
#include "platform/base/Directories.h"
#include "platform/profile/Profile.h"
#include "platform/profile/RegistryStore.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include <locale.h>

namespace {
// KeyOf appends the section to this prefix, so a help file's full path becomes part of the key.
constexpr const char* kProfile = "Software\\Sorvik Systems\\Lumbra Navigator\\3.0\\";
// Index into CNavDocValues::MenuFlags.
constexpr int kSaveOnExitFlag = 11; // the menu flag of "Save Settings On Exit"

// Sizes are compared and stored as whole tenths of a point: 10.5f gives 105, while 10.0f and
// 10.04f both give 100 and so count as equal.
int tenths(float points) {
    return int(std::lround(points * 10.0f));
}
} // namespace

std::string NavSettings::KeyOf(const std::string& section) {
    return kProfile + section;
}

NavOptions NavSettings::LoadOptions() const {
    const std::string key = KeyOf(kOptions);
    // A value missing from the store keeps its NavOptions default, e.g. a missing AutoSync stays
    // 1.
    const auto get = [&](const char* name, int32_t def) {
        const auto v = store_.GetValue(key, name);
        return v ? ParseProfileInt(*v) : def;
    };
    NavOptions o;
    o.AlwaysOnTop = get("AlwaysOnTop", o.AlwaysOnTop);
    o.AutoSync = get("AutoSync", o.AutoSync);
    o.Beep = get("Beep", o.Beep);
    o.ExplicitFilename = get("ExplicitFilename", o.ExplicitFilename);
    o.HotspotType = get("HotspotType", o.HotspotType);
    o.UseTopicTypeWindow = get("UseTopicTypeWindow", o.UseTopicTypeWindow);
    o.PreviewMode = get("PreviewMode", o.PreviewMode);
    o.SaveSettingsOnExit = get("SaveSettingsOnExit", o.SaveSettingsOnExit);
    return o;
}

namespace {

// The store's refusal in the navigator's own language: its messages are
// English, the layer's are German.
std::string englishReason(const RegistryStore& store) {
    const std::string file = "The file \"" + store.File().string() + "\"";
    const int number = store.LastErrorNumber();
    // EWOULDBLOCK is reported as another program holding the file; 0 means the store recorded no
    // error number.
    if (number == EWOULDBLOCK)
        return file + " is being changed by another program and was not overwritten.\n"
                      "Try again in a moment.";
    if (number == 0) return file + " can't be written.";
    // Built once in the "C" locale, so the message does not follow the process locale.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return file + " can't be written: " + ::strerror_l(number, english) + ".";
}

} // namespace

bool NavSettings::noted(bool ok) {
    // Only the first refusal is kept: error_ is cleared at the start of each save and not
    // overwritten afterwards.
    if (!ok && error_.empty()) error_ = englishReason(store_);
    return ok;
}

bool NavSettings::SaveOptions(const NavOptions& o, UpdateWait wait) {
    error_.clear();
    std::vector<RegistryStore::ValueChange> changes;
    // SaveSettingsOnExit is absent here; WriteSaveOnExit writes it on its own.
    for (const auto& [name, value] : {std::pair{"AlwaysOnTop", o.AlwaysOnTop},
                                      {"AutoSync", o.AutoSync},
                                      {"PreviewMode", o.PreviewMode},
                                      {"Beep", o.Beep},
                                      {"ExplicitFilename", o.ExplicitFilename},
                                      {"HotspotType", o.HotspotType},
                                      {"UseTopicTypeWindow", o.UseTopicTypeWindow}})
        changes.emplace_back(name, std::to_string(value));
    return noted(store_.ChangeValues(KeyOf(kOptions), changes, wait));
}

std::string NavSettings::AutoLoadPath() {
    const std::string key = KeyOf(kOptions);
    // A missing value and an empty one both fall back to the default path.
    std::string path = store_.GetValue(key, "AutoLoad").value_or("");
    if (path.empty()) {
        // Paths keep their case here: the file system tells cases apart.
        path = (CurrentDirectories().config / "AUTOLOAD.LTP").string();
        // Written back so later calls return the same path without recomputing it.
        store_.SetValue(key, "AutoLoad", path);
    }
    return path;
}

ReaderSettings NavSettings::ReaderDefaults(const CNavDoc& doc) {
    const CNavDocValues& v = doc.Values;
    ReaderSettings r;
    r.AlwaysOnTop = v.AlwaysOnTop;
    r.AutoSync = v.AutoSync;
    r.SaveSettingsOnExit = v.MenuFlags[kSaveOnExitFlag];
    r.Font = {v.FontName, v.FontSize, v.Bold != 0, v.Italic != 0};
    r.Window = {v.Left, v.Top, v.Right, v.Bottom};
    return r;
}

ReaderSettings NavSettings::LoadReader(const CNavDoc& doc) const {
    ReaderSettings r = ReaderDefaults(doc);
    // Keyed by the help path, so each help file keeps its own reader overrides.
    const std::string key = KeyOf(doc.HelpPath());
    const auto get = [&](const char* name, int32_t def) {
        const auto v = store_.GetValue(key, name);
        return v ? ParseProfileInt(*v) : def;
    };
    r.AlwaysOnTop = get("AlwaysOnTop", r.AlwaysOnTop);
    r.AutoSync = get("AutoSync", r.AutoSync);
    r.SaveSettingsOnExit = get("SaveSettingsOnExit", r.SaveSettingsOnExit);
    // Only what differs is kept, so a missing font value is the file's (not
    // a fixed size or face, which would undo a change of the other values).
    if (const auto name = store_.GetValue(key, "FontName")) r.Font.Name = *name;
    if (const auto size = store_.GetValue(key, "FontSize"))
        r.Font.Size = float(ParseProfileInt(*size) / 10); // whole points
    r.Font.Bold = get("FontBold", r.Font.Bold) != 0;
    r.Font.Italic = get("FontItalic", r.Font.Italic) != 0;
    // The window is taken as a group only when "Left" exists; each other side then falls back to
    // its own default if absent.
    if (store_.GetValue(key, "Left")) {
        r.Window.Left = int16_t(get("Left", r.Window.Left));
        r.Window.Top = int16_t(get("Top", r.Window.Top));
        r.Window.Right = int16_t(get("Right", r.Window.Right));
        r.Window.Bottom = int16_t(get("Bottom", r.Window.Bottom));
    }
    return r;
}

bool NavSettings::SaveReader(const CNavDoc& doc, const ReaderSettings& s, UpdateWait wait) {
    // The document's values are the baseline; only values that differ from them are stored.
    const ReaderSettings file = ReaderDefaults(doc);
    error_.clear();
    std::vector<RegistryStore::ValueChange> changes;
    // Equal values pass nullopt instead of a string, so ChangeValues drops them rather than
    // writing them.
    const auto keep = [&](const char* name, bool differs, const std::string& value) {
        changes.emplace_back(name, differs ? std::optional(value) : std::nullopt);
    };
    keep("AlwaysOnTop", s.AlwaysOnTop != file.AlwaysOnTop, std::to_string(s.AlwaysOnTop));
    keep("AutoSync", s.AutoSync != file.AutoSync, std::to_string(s.AutoSync));
    keep("FontBold", s.Font.Bold != file.Font.Bold, std::to_string(int(s.Font.Bold)));
    keep("FontItalic", s.Font.Italic != file.Font.Italic, std::to_string(int(s.Font.Italic)));
    keep("FontName", s.Font.Name != file.Font.Name, s.Font.Name);
    // Compared in tenths so float noise is not counted as a change; 12.0 is stored as "120".
    keep("FontSize", tenths(s.Font.Size) != tenths(file.Font.Size),
         std::to_string(tenths(s.Font.Size)));
    // Any change to one side writes all four, matching LoadReader, which reads them together.
    const bool moved = !(s.Window == file.Window);
    keep("Left", moved, std::to_string(s.Window.Left));
    keep("Top", moved, std::to_string(s.Window.Top));
    keep("Right", moved, std::to_string(s.Window.Right));
    keep("Bottom", moved, std::to_string(s.Window.Bottom));
    return noted(store_.ChangeValues(KeyOf(doc.HelpPath()), changes, wait));
}

// The caller picks the section, either kOptions or a help file's path, and the value is written at
// once as "1" or "0".
bool NavSettings::WriteSaveOnExit(const std::string& section, bool on) {
    error_.clear();
    return noted(store_.SetValue(KeyOf(section), "SaveSettingsOnExit", on ? "1" : "0"));
}
