/*
 * Reads and writes Windows-1252 INI files through IniDocument, for TProfile and for callers that
 * work on whole files. Each read loads the whole file again, capped at 16 MiB. Updates take the
 * file's lock, read the file again, let the caller edit it and write the result atomically, so
 * that changes made by others between read and write are kept. Errors travel as FileResult and are
 * copied into the caller's optional error outputs by passOn.
 */
#include "platform/profile/Profile.h"

#include "platform/base/Cp1252.h"
#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/profile/IniDocument.h"

namespace fs = std::filesystem;

namespace {
constexpr size_t kMaxIniBytes = size_t(16) * 1024 * 1024;

// Errors are ignored here. A path with no folder part, such as a bare file name, needs nothing
// made.
void makeFolderOf(const fs::path& path) {
    if (!path.has_parent_path()) return;
    std::error_code ec;
    CreateFolders(path.parent_path(), ec);
}

IniDocument parse(const FileContents& file) {
    return IniDocument::Parse(cp1252::Decode(
        std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size())));
}
} // namespace

IniDocument LoadIniFile(const fs::path& path) {
    const auto file = ReadWholeFile(path, kMaxIniBytes);
    // A failed read gives an empty document, which looks the same as an empty file.
    return file ? parse(file) : IniDocument{};
}

namespace {

FileResult readForUpdate(const fs::path& path, IniDocument& doc) {
    std::error_code ec;
    // Only a definite "does not exist" counts as empty; if the check itself fails, the read below
    // decides.
    if (!fs::exists(path, ec) && !ec) {
        doc = IniDocument{};
        return FileResult{true, {}, 0, false};
    }
    const auto file = ReadWholeFile(path, kMaxIniBytes);
    // On failure doc is left as the caller passed it.
    if (file) doc = parse(file);
    return file;
}

FileResult write(const fs::path& path, const IniDocument& doc) {
    makeFolderOf(path);
    return WriteFileAtomically(path, cp1252::EncodeLossy(doc.Serialize()));
}

// The outputs are written only on failure, so error text set earlier by the caller survives a
// success.
bool passOn(const FileResult& result, std::string* error, int* errorNumber = nullptr) {
    if (!result && error) *error = result.error;
    if (!result && errorNumber) *errorNumber = result.errorNumber;
    return result.ok;
}

} // namespace

bool LoadIniFileForUpdate(const fs::path& path, IniDocument& doc, std::string* error) {
    return passOn(readForUpdate(path, doc), error);
}

bool SaveIniFile(const fs::path& path, const IniDocument& doc, std::string* error) {
    return passOn(write(path, doc), error);
}

bool UpdateIniFile(const fs::path& path, const std::function<bool(IniDocument&)>& edit,
                   std::string* error, int* errorNumber, UpdateWait wait) {
    // The folder is made before the lock is taken on the file's path.
    makeFolderOf(path);
    const FileUpdateLock lock(path, wait);
    if (!lock.Held())
        return passOn(FileResult{false, lock.Error(), lock.ErrorNumber(), false}, error,
                      errorNumber);
    IniDocument doc;
    if (!passOn(readForUpdate(path, doc), error, errorNumber)) return false;
    // When the edit changed nothing, this reports success without rewriting the file.
    if (!edit(doc)) return true;
    return passOn(write(path, doc), error, errorNumber);
}

// Overflow wraps modulo 2^32, and the result is then read as signed: " -0x1F" gives -31, "12abc"
// gives 12, "4294967295" gives -1, and a sign with no digits gives 0.
int32_t ParseProfileInt(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    uint32_t value = 0;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        for (i += 2; i < s.size(); ++i) {
            const char c = s[i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) break;
            value = value * 16 + uint32_t(d); // wraps like the 32-bit original
        }
    } else {
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            value = value * 10 + uint32_t(s[i] - '0');
    }
    return static_cast<int32_t>(negative ? 0u - value : value);
}

fs::path TProfile::Resolve(const fs::path& file) {
    // A relative name such as "app.ini" becomes the configuration folder joined with that name.
    return file.is_absolute() ? file : CurrentDirectories().config / file;
}

TProfile::TProfile(std::string_view section, const fs::path& file, UpdateWait wait)
    : section_(section), path_(Resolve(file)), wait_(wait) {}

int32_t TProfile::GetInt(std::string_view key, int32_t def) const {
    const auto v = LoadIniFile(path_).Get(section_, key);
    return v ? ParseProfileInt(*v) : def;
}

std::string TProfile::GetString(std::string_view key, std::string_view def,
                                unsigned buffSize) const {
    const auto v = LoadIniFile(path_).Get(section_, key);
    // The cap counts encoded bytes, one per character, and also applies to def: buffSize 5 turns
    // "Grüße" into "Grüß". buffSize 0 gives an empty string even for a key that is present.
    std::string bytes = cp1252::EncodeLossy(v ? *v : def);
    if (buffSize == 0) return {};
    if (bytes.size() > buffSize - 1) bytes.resize(buffSize - 1);
    return cp1252::Decode(bytes);
}

bool TProfile::HasKey(std::string_view key) const {
    return LoadIniFile(path_).Get(section_, key).has_value();
}

bool TProfile::modify(void (*edit)(IniDocument&, const TProfile&, std::string_view,
                                   std::string_view),
                      std::string_view key, std::string_view value) {
    // Cleared first, so that LastError() is empty after a success.
    lastError_.clear();
    return UpdateIniFile(
        path_,
        [&](IniDocument& doc) {
            // The edit always reports a change, so each call rewrites the file, even when deleting
            // a key that was absent.
            edit(doc, *this, key, value);
            return true;
        },
        &lastError_, nullptr, wait_);
}

bool TProfile::WriteString(std::string_view key, std::string_view value) {
    return modify([](IniDocument& d, const TProfile& p, std::string_view k,
                     std::string_view v) { d.Set(p.section_, k, v); },
                  key, value);
}

bool TProfile::WriteInt(std::string_view key, int32_t value) {
    // Negative values are written with a leading minus, which ParseProfileInt reads back.
    return WriteString(key, std::to_string(value));
}

bool TProfile::DeleteKey(std::string_view key) {
    return modify([](IniDocument& d, const TProfile& p, std::string_view k,
                     std::string_view) { d.DeleteKey(p.section_, k); },
                  key, {});
}

bool TProfile::DeleteSection() {
    return modify([](IniDocument& d, const TProfile& p, std::string_view,
                     std::string_view) { d.DeleteSection(p.section_); },
                  {}, {});
}
