/*
 * Keeps registry-like keys and values in one INI file: each key path is a section, and each value
 * is a key in that section. Each read loads the file again. Writes go through update, which runs
 * an edit under the file's lock via UpdateIniFile and records the error text and number of the
 * last call. Subkeys are derived from section names, so a key can exist without a section of its
 * own when a deeper section exists.
 */
#include "platform/profile/RegistryStore.h"

#include "platform/base/Directories.h"
#include "platform/base/FileIO.h"
#include "platform/base/TextCompare.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"

#include <algorithm>

RegistryStore::RegistryStore() : file_(CurrentDirectories().config / "registry.ini") {}

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> RegistryStore::GetValue(std::string_view keyPath,
                                                   std::string_view name) const {
    return LoadIniFile(file_).Get(keyPath, name);
}

std::vector<std::string> RegistryStore::ValueNames(std::string_view keyPath) const {
    return LoadIniFile(file_).KeyNames(keyPath);
}

// Matching is case-insensitive on the prefix and on duplicates, and the first spelling is kept:
// under "A", the sections "A\B", "a\b\C" and "A\D" give B and D. "A" itself and "A\" are skipped
// by the length check.
std::vector<std::string> RegistryStore::SubKeyNames(std::string_view keyPath) const {
    const std::string prefix = std::string(keyPath) + "\\";
    std::vector<std::string> names;
    for (const std::string& section : LoadIniFile(file_).SectionNames()) {
        if (section.size() <= prefix.size() ||
            !EqualNoCase(section.substr(0, prefix.size()), prefix))
            continue;
        std::string name = section.substr(prefix.size());
        name = name.substr(0, name.find('\\'));
        const bool known = std::any_of(names.begin(), names.end(),
                                       [&](const std::string& n) { return EqualNoCase(n, name); });
        if (!name.empty() && !known) names.push_back(name);
    }
    return names;
}

bool RegistryStore::HasKey(std::string_view keyPath) const {
    return LoadIniFile(file_).HasSection(keyPath) || !SubKeyNames(keyPath).empty();
}

bool RegistryStore::update(const std::function<bool(IniDocument&)>& edit, UpdateWait wait) {
    lastError_.clear();
    // Both are reset, so a success reports no stale error.
    lastErrorNumber_ = 0;
    // The program and the help navigator keep their values in one file: one
    // of them must not write back what it read before the other's change.
    return UpdateIniFile(file_, edit, &lastError_, &lastErrorNumber_, wait);
}

bool RegistryStore::SetValue(std::string_view keyPath, std::string_view name,
                             std::string_view value) {
    return update([&](IniDocument& doc) {
        doc.Set(keyPath, name, value);
        return true;
    });
}

bool RegistryStore::DeleteValue(std::string_view keyPath, std::string_view name) {
    // A missing value leaves the file unwritten and still returns true.
    return update([&](IniDocument& doc) { return doc.DeleteKey(keyPath, name); });
}

bool RegistryStore::DeleteKey(std::string_view keyPath) {
    // Only the section named keyPath is removed; the sections of subkeys below it stay.
    return update([&](IniDocument& doc) { return doc.DeleteSection(keyPath); });
}

bool RegistryStore::ChangeValues(std::string_view keyPath, const std::vector<ValueChange>& changes,
                                 UpdateWait wait) {
    return update(
        [&](IniDocument& doc) {
            bool changed = false;
            for (const auto& [name, value] : changes) {
                if (value) {
                    doc.Set(keyPath, name, *value);
                    changed = true;
                } else {
                    // DeleteKey is evaluated first, so it still runs after an earlier change. A
                    // Set counts as a change even when the value was already equal.
                    changed = doc.DeleteKey(keyPath, name) || changed;
                }
            }
            return changed;
        },
        wait);
}
