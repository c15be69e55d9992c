#pragma once
// Two catalogue entries open in editors, each changed: the ways the first
// editor keeps its change, and whether the second refuses its own before or
// after that.
#include <gtest/gtest.h>

#include <string>

namespace zweieditoren {

enum class Behalten { OK, Ja }; // the OK button, or "Ja" when closing asks

struct Fall {
    Behalten erster;
    bool neinZuerst; // the second editor's "Nein" comes first
};

inline const Fall kFaelle[] = {
    {Behalten::OK, false}, {Behalten::Ja, false}, {Behalten::OK, true}, {Behalten::Ja, true}};

inline std::string Name(const testing::TestParamInfo<Fall>& i) {
    return std::string(i.param.neinZuerst ? "NeinDann" : "") +
           (i.param.erster == Behalten::OK ? "OK" : "Ja") + (i.param.neinZuerst ? "" : "DannNein");
}

} // namespace zweieditoren
