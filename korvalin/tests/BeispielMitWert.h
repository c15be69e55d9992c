#pragma once
// The shipped examples as bytes, and with values of their first variant
// changed as a damaged file would hold them.
#include "platform/base/FileIO.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace beispieltest {

inline std::vector<uint8_t> beispiel(const char* name) {
    return ReadWholeFile(std::filesystem::path(KORVALIN_DATEN_DIR) / name).bytes;
}

inline std::vector<uint8_t> mitWert(const char* name,
                                    const std::function<void(TProjekt&)>& aendern) {
    TGesamtProjekt g("/tmp");
    EXPECT_EQ(g.Oeffnen(beispiel(name), "/tmp/x.pro"), 0);
    aendern(*g.AktuellesProjekt);
    return g.Dateibild();
}

} // namespace beispieltest
