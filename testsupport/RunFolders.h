#pragma once
// The folders of one test binary's run: HOME, the XDG folders and the
// temporary folder point into a fresh folder of its own, so that neither the
// tests nor the programs they start read or write the user's settings. A
// write of the file layer outside it fails the running test and is refused,
// so that a failing test cannot change the user's files. Made by the
// test main before anything else; the folder goes at the end.
#include <filesystem>

namespace testsupport {

class RunFolders {
public:
    RunFolders();
    ~RunFolders();
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // Whether the path (once its links are followed) lies inside the run's folder.
    bool Holds(const std::filesystem::path& path) const;

private:
    std::filesystem::path root_;
};

} // namespace testsupport
