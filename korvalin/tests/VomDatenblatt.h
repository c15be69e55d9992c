#pragma once
// A catalogue entry's editor opened from the entry's data sheet: how the user
// leaves it, and whether another entry of the same file is renamed (a write
// of that file) before or after; and whether the entry carries a project's
// number, as a converted or foreign file may give it.
#include <gtest/gtest.h>

#include <string>

namespace vomdatenblatt {

enum class Schluss { OK, Ja, Nein }; // the OK button, "Ja" or "Nein" when closing asks

struct Fall {
    Schluss schluss;
    bool umbenennenZuerst;
    bool projektnummer = false;
};

inline const Fall kFaelle[] = {{Schluss::OK, false},       {Schluss::Ja, false},
                               {Schluss::Nein, false},     {Schluss::OK, true},
                               {Schluss::Ja, true},        {Schluss::Nein, true},
                               {Schluss::OK, false, true}, {Schluss::Nein, true, true}};

inline std::string Name(const testing::TestParamInfo<Fall>& i) {
    const char* schluss[] = {"OK", "Ja", "Nein"};
    return std::string(i.param.umbenennenZuerst ? "UmbenennenDann" : "") +
           schluss[int(i.param.schluss)] + (i.param.umbenennenZuerst ? "" : "DannUmbenennen") +
           (i.param.projektnummer ? "MitProjektnummer" : "");
}

} // namespace vomdatenblatt
