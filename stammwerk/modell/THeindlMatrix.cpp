/*
 * Builds the real 4×4 forms of layer and resistance transfer matrices and multiplies them. Each
 * builder overwrites the whole matrix.
 */
#include "stammwerk/modell/THeindlMatrix.h"

#include "stammwerk/modell/TSchicht.h"

#include <cmath>

namespace {
// Z11 = Z22 = cosh((1+j)ξ), Z12 = sinh((1+j)ξ) / ((1+j)k), Z21 = (1+j)k sinh((1+j)ξ).
void schichtZeilen(THeindlMatrix& z, double C, double S, double P, double Q, double k) {
    // C and S are the real and imaginary parts of cosh((1+j)ξ). The blocks of Z12 and Z21 divide
    // or multiply sinh((1+j)ξ) by (1+j)k, and 1/(1+j) = (1−j)/2 gives the factor 1/(2k).
    const double zeilen[4][4] = {{C, S, P / (2 * k), Q / (2 * k)},
                                 {-S, C, -Q / (2 * k), P / (2 * k)},
                                 {-Q * k, P * k, C, S},
                                 {-P * k, -Q * k, -S, C}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) z.m[r][c] = zeilen[r][c];
}
} // namespace

void THeindlMatrix::WaermeuebergangZuordnen(double R) {
    *this = THeindlMatrix();
    for (int i = 0; i < 4; ++i) m[i][i] = 1;
    // This gives Z11 = Z22 = 1, Z12 = R and Z21 = 0.
    m[0][2] = m[1][3] = R;
}

void THeindlMatrix::SchichtZuordnen(const TSchicht* s) {
    switch (s->Speicherart) {
    case 0:
        schichtZeilen(*this, s->ChCos, s->ShSin, s->ChSinPlusShCos, s->ChSinMinusShCos,
                      s->Periodenkennwert);
        break;
    case 1:
        WaermeuebergangZuordnen(s->R);
        break;
    default:
        *this = THeindlMatrix();
        break;
    }
}

double THeindlMatrix::SchichtSkaliertZuordnen(const TSchicht* s) {
    if (s->Speicherart != 0) {
        SchichtZuordnen(s);
        return 0;
    }
    const double k = s->Periodenkennwert, xi = k * s->R;
    // cosh ξ / e^ξ and sinh ξ / e^ξ, exact for small ξ as well.
    const double ch = (1 + std::exp(-2 * xi)) / 2, sh = -std::expm1(-2 * xi) / 2;
    const double co = std::cos(xi), si = std::sin(xi);
    schichtZeilen(*this, ch * co, sh * si, ch * si + sh * co, ch * si - sh * co, k);
    // The returned exponent is the factor divided out; a product of scaled layers carries the sum
    // of their exponents.
    return xi;
}

THeindlMatrix Multiplizieren(const THeindlMatrix& a, const THeindlMatrix& b) {
    THeindlMatrix c;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            // Because each block stands for a complex number, this real product equals the complex
            // 2×2 product.
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            c.m[i][j] = sum;
        }
    return c;
}
