/*
 * TempDir makes a uniquely named folder under the system temporary folder and removes it on
 * destruction, read-only contents included. TestDirectories builds five subfolders inside its own
 * TempDir and points the program's Directories at them, putting back the previous set when
 * destroyed. root_ is declared first, so it exists before the constructor body fills dirs_ and is
 * removed only after the destructor has restored the old folders.
 */
#include "testsupport/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "korvalin-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    RemoveFolder(path_);
}

void RemoveFolder(const fs::path& folder) {
    // Every step takes the error code, so nothing here throws; the walk stops at the first error.
    std::error_code ec;
    // Tests may leave folders read-only; make them removable first.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it); ++it)
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
}

TestDirectories::TestDirectories() : previous_(CurrentDirectories()) {
    dirs_.programData = root_ / "data";
    dirs_.config = root_ / "config";
    dirs_.temp = root_ / "tmp";
    dirs_.state = root_ / "state";
    dirs_.shippedData = root_ / "shipped";
    for (const auto& p :
         {dirs_.programData, dirs_.config, dirs_.temp, dirs_.state, dirs_.shippedData})
        fs::create_directories(p);
    SetDirectories(dirs_);
}

TestDirectories::~TestDirectories() {
    SetDirectories(previous_);
}

// An unreadable or missing file yields an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace testsupport
