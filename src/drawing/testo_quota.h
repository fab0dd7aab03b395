// The figure a dimension writes for its length, the same on screen, in DXF and in the report.
#pragma once

#include <string>

// The length rounded to a tenth (halves to even); written without decimals when that tenth is
// zero ("510", "12" for 12.04), else with one ("510.6", "62.1", "12.6").
std::string TestoQuota(float lunghezza);
// True when TestoQuota writes no decimals.
bool QuotaIntera(float lunghezza);
