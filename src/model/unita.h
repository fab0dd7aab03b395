// Unit conversions of the loads between the units they are typed and stored in and those of the frame models.
#pragma once

// An area load typed in daN/m2 as the frame models take it, daN/cm2: 1 m2 = 10000 cm2.
constexpr float DaNm2InDaNcm2(float q) { return q / 10000; }
// The same in double precision, as the load analysis hands its loads to the project.
constexpr double DaNm2InDaNcm2(double q) { return q / 10000; }
// Back from daN/cm2 to the daN/m2 the loads are typed and printed in.
constexpr double DaNcm2InDaNm2(double q) { return q * 10000; }

// A line load typed in daN/m as the frame models take it, daN/cm: 1 m = 100 cm.
constexpr float DaNmInDaNcm(float q) { return q / 100; }
