// Every test binary runs on folders of its own: the user's HOME, settings
// and registry are never touched, and a write of the file layer outside the
// run's folder (a file, a folder, a copy) fails the test and writes nothing.
#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/profile/Profile.h"
#include "platform/profile/RegistryStore.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// weakly_canonical resolves links, so a path is judged by where it really lands. The "/" appended
// to root keeps a sibling such as "/r2/x" outside root "/r", and root itself is not inside.
bool inside(const fs::path& path, const fs::path& root) {
    const std::string p = fs::weakly_canonical(path).string(), r = root.string() + "/";
    return p.compare(0, r.size(), r) == 0;
}

TEST(RunFolders, TheUsersFoldersAreTheRunsOwn) {
    // The run's folders share one parent, the parent of HOME, whose name holds "korvalin-run-".
    const fs::path root = fs::canonical(std::getenv("HOME")).parent_path();
    EXPECT_NE(root.filename().string().find("korvalin-run-"), std::string::npos) << root;
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        EXPECT_TRUE(inside(std::getenv(v), root)) << v;
    EXPECT_TRUE(inside(fs::temp_directory_path(), root));
    const Directories d = DefaultDirectories();
    for (const fs::path& p : {d.programData, d.config, d.temp, d.state})
        EXPECT_TRUE(inside(p, root)) << p;
}

TEST(RunFolders, AWriteOutsideFailsTheTestAndWritesNothing) {
    // The system's temporary folder, not the run's.
    const fs::path outside = fs::path("/tmp") / ("korvalin-outside-" + std::to_string(::getpid()));
    // The source lies in the run's own temp folder, so only the copy's target is outside.
    const fs::path quelle = fs::temp_directory_path() / "quelle.txt";
    ASSERT_TRUE(WriteFileAtomically(quelle, "x"));
    const std::pair<const char*, std::function<bool()>> writes[] = {
        {"registry",
         [&] { return RegistryStore(outside / "registry.ini").SetValue("K", "n", "v"); }},
        {"profile", [&] { return TProfile("S", outside / "korpus.ini").WriteInt("k", 1); }},
        {"file", [&] { return bool(WriteFileAtomically(outside / "datei.pro", "x")); }},
        {"folder",
         [&] {
             std::error_code ec;
             return CreateFolders(outside / "ordner", ec);
         }},
        {"copy",
         [&] {
             std::error_code ec;
             return CopyToNewFile(quelle, outside, ec);
         }},
        {"program folders",
         [&] {
             Directories d = DefaultDirectories();
             d.programData = outside / "daten";
             d.config = outside / "einstellungen";
             d.temp = outside / "temp";
             return PrepareDirectories(d);
         }},
    };
    // Each write runs under a fake reporter that takes this thread's failures. The failure a write
    // outside causes does not fail this test; it is checked below.
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        ::testing::TestPartResultArray failures;
        bool written = true;
        {
            ::testing::ScopedFakeTestPartResultReporter catcher(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                &failures);
            written = write();
        }
        EXPECT_FALSE(written);
        // Each write must raise at least one failure, and all of them must name writes outside the
        // test's folders.
        ASSERT_GE(failures.size(), 1);
        for (int i = 0; i < failures.size(); ++i)
            EXPECT_NE(std::string(failures.GetTestPartResult(i).message())
                          .find("writes outside the test's own folders"),
                      std::string::npos);
        // Not even the outside folder itself may have been made.
        EXPECT_FALSE(fs::exists(outside));
    }
}

} // namespace
