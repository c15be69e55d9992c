/*
 * Collects settings in memory and writes them to one INI file in a single update. Set, SetInt and
 * SetIn only append to values_. Commit hands the whole list to UpdateIniFile, which applies the
 * values in the order they were added. On failure, error_ holds the reason and a message box is
 * shown.
 */
#include "hilfsmittel/layout/IniSectionWriter.h"

#include "platform/base/FileIO.h"
#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"

namespace fs = std::filesystem;

IniSectionWriter::IniSectionWriter(std::string_view section, fs::path file)
    : section_(section), file_(TProfile::Resolve(file)) {}

void IniSectionWriter::Set(std::string_view key, std::string_view value) {
    SetIn(section_, key, value);
}

void IniSectionWriter::SetIn(std::string_view section, std::string_view key,
                             std::string_view value) {
    values_.push_back({std::string(section), std::string(key), std::string(value)});
}

void IniSectionWriter::SetInt(std::string_view key, int32_t value) {
    Set(key, std::to_string(value));
}

bool IniSectionWriter::Commit() {
    // Cleared first so that Error() after a successful Commit carries nothing over from an earlier
    // failed one.
    error_.clear();
    const bool ok = UpdateIniFile(
        file_,
        [&](IniDocument& doc) {
            for (const auto& v : values_) doc.Set(v.section, v.key, v.value);
            return true;
        },
        &error_);
    if (ok) return true;
    // If UpdateIniFile fails without giving a reason, the message still names the file.
    if (error_.empty()) error_ = file_.string();
    MessageBox("Die Einstellungen \"" + section_ + "\" konnten nicht gespeichert werden.\n" +
                   error_,
               kSchreibfehlerTitel, MB_OK | MB_ICONEXCLAMATION);
    return false;
}
