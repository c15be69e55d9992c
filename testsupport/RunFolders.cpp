#include "testsupport/RunFolders.h"

#include "platform/base/FileIO.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace testsupport {

RunFolders::RunFolders() {
    std::string pattern = (fs::temp_directory_path() / "korvalin-run-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = fs::canonical(pattern);
    const struct {
        const char* variable;
        const char* folder;
    } folders[] = {{"HOME", "home"},
                   {"XDG_CONFIG_HOME", "home/.config"},
                   {"XDG_DATA_HOME", "home/.local/share"},
                   {"XDG_STATE_HOME", "home/.local/state"},
                   {"XDG_CACHE_HOME", "home/.cache"},
                   {"TMPDIR", "tmp"}};
    for (const auto& f : folders) {
        fs::create_directories(root_ / f.folder);
        ::setenv(f.variable, (root_ / f.folder).c_str(), 1);
    }
    // Open to other users as the system's own are: tests act as another
    // user on a shared folder.
    fs::permissions(root_, fs::perms(0755));
    fs::permissions(root_ / "tmp", fs::perms(01777));
    // Refused as well: a failing test must not change the user's files.
    filewrites::Watch([this](const fs::path& path) {
        if (Holds(path)) return true;
        ADD_FAILURE() << "writes outside the test's own folders: " << path << " (run folder "
                      << root_ << ")";
        return false;
    });
}

RunFolders::~RunFolders() {
    filewrites::Watch({});
    RemoveFolder(root_);
}

bool RunFolders::Holds(const fs::path& path) const {
    std::error_code ec;
    fs::path full = fs::absolute(path, ec);
    // A folder it may not look into (a test acting as another user) is taken as named.
    if (const fs::path resolved = fs::weakly_canonical(full, ec); !ec) full = resolved;
    full = full.lexically_normal();
    const auto [end, at] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
    return end == root_.end();
}

} // namespace testsupport
