#include "engine/core/fine_tables.h"

#include <cmath>
#include <numbers>

namespace gp {
namespace {

std::array<double, kFineTableSize>& CosEntries() {
  static std::array<double, kFineTableSize> table{};
  return table;
}

std::array<double, kFineTableSize>& SinEntries() {
  static std::array<double, kFineTableSize> table{};
  return table;
}

template <typename F>
void Fill(std::array<double, kFineTableSize>& table, F f) {
  for (int j = 0; j < 256; ++j) {
    for (int i = 0; i < 10; ++i) {
      table[j * 10 + i] = f(2.0 * std::numbers::pi * (j + i / 10.0) / 256.0);
    }
  }
}

// Index of direction x: the whole step modulo 256 and the tenth rounded, modulo 10.
int FineIndex(double x) {
  if (!std::isfinite(x)) return 0;
  const double whole = std::trunc(x);
  // Two's complement low byte of the whole part (directions far outside a turn still wrap).
  const long long w = static_cast<long long>(std::fmod(whole, 65536.0));
  const int j = static_cast<int>(w & 255);
  long long i = RoundEven((x - whole) * 10.0) % 10;
  if (i < 0) i += 10;
  return j * 10 + static_cast<int>(i);
}

// The tables are filled on first use as well, so a missed start-up call never reads zeros.
struct AutoBuild {
  AutoBuild() {
    BuildCosTable();
    BuildSinTable();
  }
};
const AutoBuild kAutoBuild;

}  // namespace

void BuildCosTable() { Fill(CosEntries(), [](double a) { return std::cos(a); }); }
void BuildSinTable() { Fill(SinEntries(), [](double a) { return std::sin(a); }); }

double FineCos(double x) { return CosEntries()[FineIndex(x)]; }
double FineSin(double x) { return SinEntries()[FineIndex(x)]; }

const std::array<double, kFineTableSize>& FineCosTable() { return CosEntries(); }
const std::array<double, kFineTableSize>& FineSinTable() { return SinEntries(); }

TPoint OrbitOffset(int t, double x, double y, double rx, double ry, double x0, double y0) {
  const double s = FineSin(t);
  const double c = FineCos(t);
  return TPoint{static_cast<int32_t>(x0 + RoundEven(x + rx * (s - c))),
                static_cast<int32_t>(y0 + RoundEven(y - ry * (s + c)))};
}

}  // namespace gp
