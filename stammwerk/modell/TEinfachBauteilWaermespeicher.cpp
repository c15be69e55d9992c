// Periodic heat transfer (matrix method for periodic heat conduction, as in
// ISO 13786): dynamic U-value, amplitude damping and phase shift.
#include "stammwerk/modell/TEinfachBauteil.h"
#include "stammwerk/modell/THeindlMatrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {
constexpr double kGroesste = std::numeric_limits<double>::max();

// e^l, held at the largest double where it passes the range: a wall many
// penetration depths thick damps beyond any number, and a file keeps no inf.
double ausLog(double l) {
    return l >= std::log(kGroesste) ? kGroesste : std::exp(l);
}
} // namespace

void TSchicht::WaermespeicherBerechnen(double T) {
    R = Lambda >= 1e-6 ? 0.001 * Schichtdicke / Lambda : Schichtdicke * 1000;
    if (Schluessel.IsSystemBaustoff()) {
        Eindringkoeffizient = Periodenkennwert = 0;
        ChCos = ShSin = ChSinPlusShCos = ChSinMinusShCos = 0;
        // Air layers act as pure resistances; slabs and boxes cannot be computed.
        Speicherart = Schluessel.Gruppe == 9 ? 1 : 2;
        return;
    }
    Speicherart = 0;
    const double b2 = Lambda * Rohdichte * Waermekapazitaet / 3600; // c in J/(kg·K), per hour
    Eindringkoeffizient = b2 >= 0 ? std::sqrt(b2) : 0;
    const double periode = T >= 1e-6 ? T : 1e-6;
    constexpr double kPi = 3.141592654; // as the stored values were always computed
    Periodenkennwert = std::sqrt(kPi / periode) * Eindringkoeffizient;
    const double xi = Periodenkennwert * R;
    const double ch = std::cosh(xi), sh = std::sinh(xi), co = std::cos(xi), si = std::sin(xi);
    if (std::isfinite(ch)) {
        ChCos = ch * co;
        ShSin = sh * si;
        ChSinPlusShCos = ch * si + sh * co;
        ChSinMinusShCos = ch * si - sh * co;
    } else {
        // cosh ξ = sinh ξ beyond the range (inf - inf would be nan): only the
        // signs of the factors are left, at the largest double.
        const auto gross = [](double f) { return f == 0 ? 0.0 : std::copysign(kGroesste, f); };
        ChCos = gross(co);
        ShSin = gross(si);
        ChSinPlusShCos = gross(si + co);
        ChSinMinusShCos = gross(si - co);
    }
    if (Periodenkennwert < 1e-6) Speicherart = 2;
}

namespace {
// A transfer matrix as e^Exponent × M: the product over thick layers passes
// the range of a double long before its digits are lost.
struct SkalierteMatrix {
    THeindlMatrix M;
    double Exponent = 0;
};

SkalierteMatrix mal(const SkalierteMatrix& a, const SkalierteMatrix& b) {
    SkalierteMatrix c{Multiplizieren(a.M, b.M), a.Exponent + b.Exponent};
    double groesste = 0;
    for (const auto& zeile : c.M.m)
        for (double w : zeile) groesste = std::max(groesste, std::abs(w));
    if (groesste > 0 && std::isfinite(groesste)) {
        for (auto& zeile : c.M.m)
            for (double& w : zeile) w /= groesste;
        c.Exponent += std::log(groesste);
    }
    return c;
}

SkalierteMatrix schicht(const TSchicht& s) {
    SkalierteMatrix m;
    m.Exponent = m.M.SchichtSkaliertZuordnen(&s);
    return m;
}

SkalierteMatrix widerstand(double R) {
    SkalierteMatrix m;
    m.M.WaermeuebergangZuordnen(R);
    return m;
}

// ln |x + jy| of the scaled value.
double lnBetrag(const SkalierteMatrix& a, double x, double y) {
    return a.Exponent + std::log(std::hypot(x, y));
}

// Phase of x + jy as a time shift in [0, T) hours.
double phase(double T, double y, double x) {
    constexpr double kPi = 3.1415927;
    const double t = T * 0.5 / kPi * std::atan2(y, x);
    return t < 0 ? t + T : t;
}
} // namespace

void TEinfachBauteil::WaermespeicherBerechnen(double T, double Rsi, double Rse) {
    if (kWertVorgegeben != 0) {
        SpeicherGueltig = 0;
        return;
    }
    if (Schichten.IsEmpty()) return;

    // The layers change only when the whole cross-section can be computed.
    std::vector<std::unique_ptr<TSchicht>> kopien;
    kopien.reserve(Schichten.GetItemsInContainer());
    for (const TSchicht& s : Schichten) {
        auto k = std::make_unique<TSchicht>(s);
        k->WaermespeicherBerechnen(T);
        if (k->Speicherart == 2) {
            SpeicherGueltig = 0;
            return;
        }
        kopien.push_back(std::move(k));
    }
    SpeicherGueltig = 1;

    SkalierteMatrix M = schicht(*kopien[0]);
    for (size_t i = 1; i < kopien.size(); ++i)
        M = mal(schicht(*kopien[i]), M); // layer 0 is innermost: M maps inside to outside
    const SkalierteMatrix B = mal(widerstand(Rse), M);
    const SkalierteMatrix A = mal(B, widerstand(Rsi));

    const auto& a = A.M.m;
    const double lnZ = lnBetrag(A, a[0][2], a[0][3]); // ln |Z12|
    Daempfung = ausLog(Rsi >= 1e-6 ? lnZ - std::log(Rsi) : lnZ + std::log(1e6));
    Y12 = lnZ >= std::log(1e-6) ? std::exp(-lnZ) : 1e6;
    Phasenverschiebung = phase(T, a[0][3], a[0][2]);
    const auto& b = B.M.m;
    DaempfungAussen = ausLog(lnBetrag(B, b[0][0], b[0][1])); // |Z11| without Rsi
    PhasenverschiebungAussen = phase(T, b[0][1], b[0][0]);

    Schichten.Flush();
    for (auto& k : kopien) Schichten.Add(std::move(k));
}
