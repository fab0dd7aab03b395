// The figure a dimension writes for its length, the same on screen, in DXF and in the report.
#include "drawing/testo_quota.h"

#include <charconv>
#include <cmath>

namespace {

// Tenths of the length: deciding on the rounded value keeps 62.1, computed as 62.0999985,
// from losing its decimal.
double Decimi(float lunghezza) { return std::nearbyint(static_cast<double>(lunghezza) * 10); }

}  // namespace

bool QuotaIntera(float lunghezza) { return std::fmod(Decimi(lunghezza), 10.0) == 0; }

std::string TestoQuota(float lunghezza) {
  const double decimi = Decimi(lunghezza);
  char buf[64];  // room for the whole digits of any float
  std::to_chars_result r;
  if (std::fmod(decimi, 10.0) == 0)  // from the double: no integer type holds every float length
    r = std::to_chars(buf, buf + sizeof buf, decimi / 10 + 0.0, std::chars_format::fixed, 0);
  else
    r = std::to_chars(buf, buf + sizeof buf, decimi / 10, std::chars_format::fixed, 1);
  return std::string(buf, r.ptr);
}
