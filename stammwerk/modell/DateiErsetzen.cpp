/*
 * Replaces a data file only if its noted version is still current, checking and writing under the
 * file's update lock, then notes the written version for the next comparison.
 */
#include "stammwerk/modell/DateiErsetzen.h"

#include "platform/base/FileIO.h"

bool DateiErsetzen(DateiStand& stand, const std::filesystem::path& p,
                   std::span<const uint8_t> bytes, std::string& fehler,
                   std::string (*meldung)(const std::filesystem::path&)) {
    const FileUpdateLock sperre(p);
    if (!sperre.Held()) {
        fehler = sperre.Error();
        return false;
    }
    if (stand.Geaendert(p)) {
        fehler = meldung(p);
        return false;
    }
    const auto r = WriteFileAtomically(p, bytes);
    if (!r.ok) {
        fehler = r.error;
        return false;
    }
    // Reached only after a successful write, so a failed write leaves the noted version as it was
    // and a later call still compares against it.
    stand.Merken(p);
    return true;
}
