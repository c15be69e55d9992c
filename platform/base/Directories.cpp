/*
 * Works out the per-user folders from XDG-style environment variables, falling back to folders
 * under HOME, and keeps one process-wide set that SetDirectories can replace. CurrentDirectories
 * builds the defaults on its first call unless SetDirectories came first. PrepareDirectories then
 * creates the data, config and temp folders and seeds the data folder with the shipped files it
 * lacks.
 */
#include "platform/base/Directories.h"

#include "platform/base/FileIO.h"

#include <cstdlib>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path fromEnv(const char* name, const fs::path& fallback) {
    const char* v = std::getenv(name);
    // An unset variable and an empty one both take the fallback, so HOME="" leads to the system
    // temp directory.
    return (v && *v) ? fs::path(v) : fallback;
}

fs::path home() {
    return fromEnv("HOME", fs::temp_directory_path());
}

std::optional<Directories>& current() {
    static std::optional<Directories> dirs;
    return dirs;
}

} // namespace

Directories DefaultDirectories() {
    Directories d;
    d.programData = fromEnv("XDG_DATA_HOME", home() / ".local/share") / "korvalin";
    d.config = fromEnv("XDG_CONFIG_HOME", home() / ".config") / "korvalin";
    // The uid in the name keeps users who share one temp folder apart, e.g. /tmp/korvalin-1000.
    d.temp = fs::temp_directory_path() / ("korvalin-" + std::to_string(::getuid()));
    d.state = fromEnv("XDG_STATE_HOME", home() / ".local/state") / "korvalin";
#ifdef KORVALIN_SHIPPED_DATA
    d.shippedData = fromEnv("KORVALIN_DATA_DIR", KORVALIN_SHIPPED_DATA);
#else
    d.shippedData = fromEnv("KORVALIN_DATA_DIR", "data");
#endif
    return d;
}

const Directories& CurrentDirectories() {
    if (!current()) current() = DefaultDirectories();
    return *current();
}

void SetDirectories(const Directories& dirs) {
    current() = dirs;
}

bool PrepareDirectories(const Directories& dirs) {
    std::error_code ec;
    // Not the state folder: the program runs without it (ProgrammverzeichnisseAnlegen).
    for (const auto& p : {dirs.programData, dirs.config, dirs.temp}) {
        if (!CreateFolders(p, ec)) return false;
    }
    // A missing or unreadable shipped folder is no failure: there is simply nothing to seed.
    if (dirs.shippedData.empty() || !fs::is_directory(dirs.shippedData, ec)) return true;
    for (const auto& entry : fs::directory_iterator(dirs.shippedData, ec)) {
        // Only visible regular files are copied; subfolders and dot-files stay behind.
        if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
        const auto target = dirs.programData / entry.path().filename();
        // Any file already there, edited or not, is kept; only absent names are copied.
        if (fs::exists(target, ec)) continue;
        if (!CopyToNewFile(entry.path(), target, ec)) return false;
        // The copies are the user's to change, even when the install tree is read-only.
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ec);
        if (ec) return false;
    }
    return true;
}
