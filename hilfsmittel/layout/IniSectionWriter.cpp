#include "hilfsmittel/layout/IniSectionWriter.h"

#include "platform/base/FileIO.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"

namespace fs = std::filesystem;

IniSectionWriter::IniSectionWriter(std::string_view section, fs::path file)
    : section_(section), file_(TProfile::Resolve(file)) {}

void IniSectionWriter::Set(std::string_view key, std::string_view value) {
    values_.emplace_back(key, value);
}

void IniSectionWriter::SetInt(std::string_view key, int32_t value) {
    Set(key, std::to_string(value));
}

bool IniSectionWriter::Commit() {
    error_.clear();
    const bool ok = UpdateIniFile(
        file_,
        [&](IniDocument& doc) {
            for (const auto& [key, value] : values_) doc.Set(section_, key, value);
            return true;
        },
        &error_);
    if (ok) return true;
    if (error_.empty()) error_ = file_.string();
    MessageBox("Die Einstellungen \"" + section_ + "\" konnten nicht gespeichert werden.\n" +
                   error_,
               kSchreibfehlerTitel, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
