/*
 * Loads and stores the four shading colours of a settings section under one "Farben" entry of four
 * whole colour values. Laden falls back to four light greys when the entry is missing or does not
 * parse, and notes the bad entry. Speichern writes the colours back and returns the result of
 * Commit.
 */
#include "hilfsmittel/layout/UnterlegungsGroessen.h"

#include "hilfsmittel/DbAssert.h"
#include "hilfsmittel/ProfileValueReports.h"
#include "hilfsmittel/ProfileValues.h"
#include "hilfsmittel/layout/IniSectionWriter.h"
#include "platform/profile/Profile.h"

#include <cstdint>

namespace {
constexpr unsigned kPuffer = 39;
} // namespace

// All four under one key, as whole colour values; missing: four light greys.
// A value with fewer than four numbers is read as missing too: four blacks
// would hide every shaded text.
void TUnterlegungsGroessen::Laden(bool bGlobal, bool bProjekt) {
    const TProfile ini(Abschnitt, IniDateiZumLesen(bGlobal, bProjekt));
    const int32_t grau = int32_t(TColor(225, 225, 225).GetValue()); // 14803425
    const std::array<int32_t, 4> vorgabe{grau, grau, grau, grau};
    // The fallback is passed in as list text, so a missing key parses to the greys without any
    // report.
    const std::string gelesen = ini.GetString("Farben", ProfileMakeLongIntegers(vorgabe), kPuffer);
    std::array<int32_t, 4> werte = vorgabe;
    bool ungueltig = false;
    {
        // Reports raised while fehler lives are collected here; any report at all marks the entry
        // as unusable.
        ProfileValueReports fehler;
        ProfileParseLongIntegers(gelesen, werte);
        ungueltig = !fehler.Values().empty();
    }
    if (ungueltig) {
        werte = vorgabe;
        const std::string satz =
            "  Abschnitt [Unterlegung], Eintrag \"Farben=" + gelesen +
            "\": vier Farbwerte erwartet, die Flächen werden hellgrau unterlegt.\n"
            "  Abhilfe: In den Layout-Einstellungen auf der Seite \"Unterlegung\" die Farben "
            "wählen und mit OK speichern.";
        // A false result, as on a plain Laden in the tests, means the note has no place to go, so
        // an assertion is raised instead.
        if (!ProfileValueReports::NoteSetting(satz)) dbassert("layout", __LINE__);
    }
    for (size_t i = 0; i < werte.size(); ++i) Unterlegungsfarbe[i] = TColor(uint32_t(werte[i]));
}

bool TUnterlegungsGroessen::Speichern(bool bGlobal, bool bProjekt) {
    std::array<int32_t, 4> werte;
    for (size_t i = 0; i < werte.size(); ++i) werte[i] = int32_t(Unterlegungsfarbe[i].GetValue());
    IniSectionWriter ini(Abschnitt, IniDateiZumSchreiben(bGlobal, bProjekt));
    ini.Set("Farben", ProfileMakeLongIntegers(werte));
    return ini.Commit();
}
