#pragma once
// The few registry values the program keeps (recent files, file association,
// the help navigator's settings), stored in one INI file in the configuration
// folder: a key path such as "Software\QTX\Korvalin\MRU" is a section.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniDocument;

class RegistryStore {
public:
    // Default: "registry.ini" in the configuration folder.
    RegistryStore();
    explicit RegistryStore(std::filesystem::path file);

    std::optional<std::string> GetValue(std::string_view keyPath, std::string_view name) const;
    std::vector<std::string> ValueNames(std::string_view keyPath) const;
    // The names of the keys directly below keyPath, in file order; a key
    // exists when it or a key below it holds a section.
    std::vector<std::string> SubKeyNames(std::string_view keyPath) const;
    bool HasKey(std::string_view keyPath) const;
    bool SetValue(std::string_view keyPath, std::string_view name, std::string_view value);
    bool DeleteValue(std::string_view keyPath, std::string_view name);
    bool DeleteKey(std::string_view keyPath);
    // Sets (a value) or deletes (none) several values of a key in one update
    // of the file, so that a held file is waited for once.
    using ValueChange = std::pair<std::string, std::optional<std::string>>;
    bool ChangeValues(std::string_view keyPath, const std::vector<ValueChange>& changes,
                      UpdateWait wait = UpdateWait::Full);

    const std::string& LastError() const { return lastError_; }
    // The system's error number of the last refusal (UpdateIniFile).
    int LastErrorNumber() const { return lastErrorNumber_; }
    const std::filesystem::path& File() const { return file_; }

private:
    // Loads, edits (false: nothing to change) and writes back.
    bool update(const std::function<bool(IniDocument&)>& edit, UpdateWait wait = UpdateWait::Full);
    std::filesystem::path file_;
    std::string lastError_;
    int lastErrorNumber_ = 0;
};
