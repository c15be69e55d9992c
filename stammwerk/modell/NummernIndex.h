#pragma once
// Placed items by their number, for a walk that looks up many of them: a
// search of the list for each one made a large project's sums quadratic.
#include "stammwerk/modell/TISListImp.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class NummernIndex {
public:
    // The list must not gain or lose items while the index is in use.
    explicit NummernIndex(TISListImp<T>& liste) : NummernIndex(&liste) {}
    // No list: nothing is found.
    explicit NummernIndex(TISListImp<T>* liste) {
        if (!liste) return;
        eintraege_.reserve(liste->GetItemsInContainer());
        for (T& x : *liste) eintraege_.emplace_back(x.Nummer, &x);
        // Stable: of items sharing a number, the first in the list is found,
        // as a search of the list finds it.
        std::stable_sort(eintraege_.begin(), eintraege_.end(),
                         [](const Eintrag& a, const Eintrag& b) { return a.first < b.first; });
    }

    // The first item with this number, or nullptr.
    T* operator()(int nummer) const {
        const auto n = uint16_t(nummer);
        const auto it =
            std::lower_bound(eintraege_.begin(), eintraege_.end(), n,
                             [](const Eintrag& e, uint16_t wert) { return e.first < wert; });
        return it != eintraege_.end() && it->first == n ? it->second : nullptr;
    }

private:
    using Eintrag = std::pair<uint16_t, T*>;
    std::vector<Eintrag> eintraege_;
};
