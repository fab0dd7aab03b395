// Tests of number text, number reading, angles and the small plane-geometry helpers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "model/formato.h"

namespace {

struct CasoFormato {
  const char* nome;
  std::string (*funzione)(float, int);
  float x;
  int decimali;
  const char* atteso;
};

// The formatting table: fixed decimals, halves away from zero, no grouping, point separator.
const std::vector<CasoFormato> casiFormato = {
    {"FormatoNum 12.5", FormatoNum, 12.5f, 1, "12.5"},
    {"FormatoNum pads decimals", FormatoNum, 3.0f, 2, "3.00"},
    {"FormatoNum rounds up", FormatoNum, 0.046f, 2, "0.05"},
    {"FormatoNum no decimals", FormatoNum, 7.6f, 0, "8"},
    {"FormatoNum negative count", FormatoNum, 7.4f, -2, "7"},
    {"FormatoNum half up", FormatoNum, 2.25f, 1, "2.3"},
    {"FormatoNum half of negative", FormatoNum, -2.25f, 1, "-2.3"},
    {"FormatoNum -0.25", FormatoNum, -0.25f, 1, "-0.3"},
    {"FormatoNum half to integer", FormatoNum, 2.5f, 0, "3"},
    {"FormatoNum negative half to integer", FormatoNum, -0.5f, 0, "-1"},
    // 0.35 is stored a little below 0.35; the text the engineer typed decides the half.
    {"FormatoNum typed half", FormatoNum, 0.35f, 1, "0.4"},
    {"FormatoNum 1.005", FormatoNum, 1.005f, 2, "1.01"},
    {"FormatoNum carry", FormatoNum, 9.96f, 1, "10.0"},
    {"FormatoNum carry 0.999", FormatoNum, 0.9996f, 3, "1.000"},
    {"FormatoNum no grouping", FormatoNum, 1234567.8f, 1, "1234567.8"},
    {"FormatoNum negative", FormatoNum, -12.345f, 2, "-12.35"},
    {"FormatoNum small", FormatoNum, 0.00012f, 4, "0.0001"},
    {"FormatoNum tiny", FormatoNum, 1e-20f, 2, "0.00"},
    {"FormatoNum large", FormatoNum, 3e20f, 0, "300000000000000000000"},
    // A negative value that rounds to zero prints no sign.
    {"FormatoNum negative to zero", FormatoNum, -0.04f, 1, "0.0"},
    {"FormatoNum zero", FormatoNum, 0.0f, 2, "0.00"},
    {"FormatoNumInt whole", FormatoNumInt, 3.0f, 2, "3"},
    {"FormatoNumInt fraction", FormatoNumInt, 3.5f, 2, "3.50"},
    {"FormatoNumInt whole within 1e-6", FormatoNumInt, 2.9999995f, 2, "3"},
    {"FormatoNumInt below 1e-6", FormatoNumInt, 0.0000004f, 3, "0"},
    {"FormatoNumInt above 1e-6", FormatoNumInt, 0.0005f, 3, "0.001"},
    {"FormatoNumInt just outside 1e-6", FormatoNumInt, 3.00001f, 5, "3.00001"},
    {"FormatoNumInt negative whole", FormatoNumInt, -4.0f, 1, "-4"},
    {"FormatoNumInt negative", FormatoNumInt, -17.25f, 1, "-17.3"},
};

TEST(FormatoNum, TabellaDeiCasi) {
  for (const auto& c : casiFormato) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(c.funzione(c.x, c.decimali), c.atteso);
  }
}

TEST(FormatoNum, DoubleUsaQuindiciCifre) {
  EXPECT_EQ(FormatoNumD(0.1 + 0.2, 17), "0.30000000000000000");
  EXPECT_EQ(FormatoNumD(2.675, 2), "2.68");  // stored just below 2.675
  EXPECT_EQ(FormatoNumD(-1234567.25, 1), "-1234567.3");
  EXPECT_EQ(FormatoNumD(123456789012.5, 0), "123456789013");
  EXPECT_EQ(FormatoNumD(0.0, 0), "0");
}

TEST(FormatoNum, ValoriNonFinitiNonSembranoNumeri) {
  EXPECT_EQ(FormatoNum(std::nanf(""), 2), "NaN");
  EXPECT_EQ(FormatoNumD(-HUGE_VAL, 2), "-Inf");
  EXPECT_EQ(FormatoNumInt(HUGE_VALF, 2), "Inf");
}

TEST(FormatoNumV, SceglieNotazioneSecondoGrandezza) {
  EXPECT_EQ(FormatoNumV(1000000000, 2), "1.00E+09");
  EXPECT_EQ(FormatoNumV(999999999, 0), "999999999");
  EXPECT_EQ(FormatoNumV(1234567890, 0), "1.23E+09");
  EXPECT_EQ(FormatoNumV(1235000000, 0), "1.24E+09");  // half away from zero
  EXPECT_EQ(FormatoNumV(-1235000000, 5), "-1.24E+09");
  EXPECT_EQ(FormatoNumV(9996000000.0, 0), "1.00E+10");  // the mantissa carries into the exponent
  EXPECT_EQ(FormatoNumV(2.5e15f, 0), "2.50E+15");
  EXPECT_EQ(FormatoNumV(1.5e120, 0), "1.50E+120");
  EXPECT_EQ(FormatoNumV(int64_t{INT64_MIN}, 0), "-9.22E+18");
  EXPECT_EQ(FormatoNumV(5, 2), "5.00");
  EXPECT_EQ(FormatoNumV(-7, 0), "-7");
  EXPECT_EQ(FormatoNumV(2.25f, 1), "2.3");
  EXPECT_EQ(FormatoNumV(2.25, 1), "2.3");
  EXPECT_EQ(FormatoNumV(12.5, -1), "13");
}

TEST(Allinea6, GiustificaASei) {
  EXPECT_EQ(Allinea6(1), "     1");
  EXPECT_EQ(Allinea6(0), "     0");
  EXPECT_EQ(Allinea6(1024), "  1024");
  EXPECT_EQ(Allinea6(-32768), "-32768");
  EXPECT_EQ(Allinea6(-5), "    -5");
  // Wider values stay whole: a cut number would be a different number.
  EXPECT_EQ(Allinea6(1234567), "1234567");
}

TEST(VirgolaPunto, SoloLaPrimaVirgola) {
  EXPECT_EQ(VirgolaPunto("12,5"), "12.5");
  EXPECT_EQ(VirgolaPunto("1,2,3"), "1.2,3");
  EXPECT_EQ(VirgolaPunto("abc"), "abc");
  EXPECT_EQ(VirgolaPunto(""), "");
}

struct CasoLettura {
  const char* testo;
  float atteso;
};

TEST(ValNum, LeggeTestoValido) {
  const std::vector<CasoLettura> casi = {
      {"12,5", 12.5f},     {"12.5", 12.5f},      {"1.234,5", 1.234f}, {"1,2,3", 1.2f},
      {"abc", 0.0f},       {"", 0.0f},           {" 1 5", 15.0f},     {"\t-3\n,25", -3.25f},
      {"+7", 7.0f},        {"- 4", -4.0f},       {".5", 0.5f},        {"-,5", -0.5f},
      {"2.5E2", 250.0f},   {"2.5d-1", 0.25f},    {"1e", 1.0f},        {"3e+", 3.0f},
      {"12cm", 12.0f},     {"5%", 5.0f},         {"1.2.3", 1.2f},     {"&H1F", 31.0f},
      {"&hff", 255.0f},    {"&O17", 15.0f},      {"&H", 0.0f},        {"1e-50", 0.0f},
      {"1e-400", 0.0f},    {"3.4e38", 3.4e38f},  {"000012", 12.0f},   {"-", 0.0f},
      {"e5", 0.0f},        {"0e999999", 0.0f},   {"3.", 3.0f},        {"-0", 0.0f},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.testo);
    auto v = ValNum(c.testo);
    ASSERT_TRUE(v.has_value());
    EXPECT_FLOAT_EQ(*v, c.atteso);
  }
}

TEST(ValNum, RifiutaValoriNonFinitiEFuoriCampo) {
  for (const char* testo : {"1e39", "-1e39", "3.5e38", "1e400", "1D99999999999", "inf", "-Inf",
                            "infinity", "NaN", " nan", "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}) {
    SCOPED_TRACE(testo);
    EXPECT_FALSE(ValNum(testo).has_value());
  }
}

// The float limit as FormatoNum writes it lies above the limit by less than half a step: it reads
// back as the limit. Half a step above it would round to infinity and is refused.
TEST(ValNum, IlLimiteDelFloatScrittoSiRilegge) {
  const float limite = std::numeric_limits<float>::max();
  for (int decimali : {0, 1, 2}) {
    const std::string testo = FormatoNum(limite, decimali);
    SCOPED_TRACE(testo);
    EXPECT_EQ(ValNum(testo), limite);
    EXPECT_EQ(ValNum("-" + testo), -limite);
  }
  const double mezzoPasso = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);  // 2^128 - 2^103
  char testo[64];
  std::snprintf(testo, sizeof testo, "%.17g", mezzoPasso);
  EXPECT_FALSE(ValNum(testo).has_value()) << testo;
}

// Number text must not follow the process locale: the files and the report always use a point.
TEST(FormatoNum, UgualeConLocaleItaliano) {
  const char* precedente = std::setlocale(LC_ALL, nullptr);
  std::string salvato = precedente ? precedente : "C";
  if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "locale it_IT.UTF-8 non installato";
  std::locale globale = std::locale::global(std::locale("it_IT.UTF-8"));
  char separatore = *std::localeconv()->decimal_point;

  std::vector<std::string> ottenuti = {
      FormatoNum(-0.25f, 1),    FormatoNum(1234567.8f, 1), FormatoNumInt(3.5f, 2),
      FormatoNumD(2.675, 2),    FormatoNumV(1000000000, 2), FormatoNumV(2.5f, 3),
  };
  auto letto = ValNum("12.5");
  auto lettoVirgola = ValNum("12,5");

  std::locale::global(globale);
  std::setlocale(LC_ALL, salvato.c_str());

  EXPECT_EQ(separatore, ',') << "the test must run under a comma-decimal locale";
  std::vector<std::string> attesi = {"-0.3", "1234567.8", "3.50", "2.68", "1.00E+09", "2.500"};
  EXPECT_EQ(ottenuti, attesi);
  ASSERT_TRUE(letto && lettoVirgola);
  EXPECT_FLOAT_EQ(*letto, 12.5f);
  EXPECT_FLOAT_EQ(*lettoVirgola, 12.5f);
}

TEST(Angoli, ConversioneGradiRadianti) {
  const double pi = 3.14159265358979323846;
  EXPECT_FLOAT_EQ(GradiRad(180.0f), static_cast<float>(pi));
  EXPECT_FLOAT_EQ(GradiRad(30.0f), static_cast<float>(pi / 6));
  EXPECT_FLOAT_EQ(RadGradi(static_cast<float>(pi / 4)), 45.0f);
  EXPECT_FLOAT_EQ(RadGradi(GradiRad(17.5f)), 17.5f);
}

TEST(Scambia, ScambiaIValori) {
  float a = 1, b = 2;
  Scambia(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(Distanza, Pitagora) {
  EXPECT_FLOAT_EQ(Distanza(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(Distanza(-1, 2, 2, -2), 5.0f);
  EXPECT_FLOAT_EQ(Distanza(7, 7, 7, 7), 0.0f);
}

struct CasoParallela {
  const char* nome;
  float x1, y1, x2, y2, d;
  float x1o, y1o, x2o, y2o;
};

TEST(Parallela, SegmentoSpostatoASinistra) {
  const float r = 2 / std::sqrt(2.0f);  // offset 2 along a 45 degree normal
  const std::vector<CasoParallela> casi = {
      {"horizontal rightwards", 0, 0, 10, 0, 2, 0, 2, 10, 2},
      {"horizontal leftwards", 10, 0, 0, 0, 2, 10, -2, 0, -2},
      {"vertical upwards", 0, 0, 0, 10, 2, -2, 0, -2, 10},
      {"vertical downwards", 0, 10, 0, 0, 2, 2, 10, 2, 0},
      {"negative offset goes right", 0, 0, 10, 0, -2, 0, -2, 10, -2},
      {"a point", 3, 3, 3, 3, 2, 3, 1, 3, 1},
      // Left-hand normal of direction (dx, dy) is (-dy, dx) / length.
      {"diagonal NE", 0, 0, 10, 10, 2, -r, r, 10 - r, 10 + r},
      {"diagonal SE", 0, 0, 10, -10, 2, r, r, 10 + r, -10 + r},
      {"diagonal NW", 0, 0, -10, 10, 2, -r, -r, -10 - r, 10 - r},
      {"diagonal SW", 0, 0, -10, -10, 2, r, -r, -10 + r, -10 - r},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    float x1o, y1o, x2o, y2o;
    Parallela(c.x1, c.y1, c.x2, c.y2, x1o, y1o, x2o, y2o, c.d);
    EXPECT_NEAR(x1o, c.x1o, 1e-5);
    EXPECT_NEAR(y1o, c.y1o, 1e-5);
    EXPECT_NEAR(x2o, c.x2o, 1e-5);
    EXPECT_NEAR(y2o, c.y2o, 1e-5);
  }
}

TEST(Parallela, DistanzaConservataSuSegmentoObliquo) {
  // A 3-4-5 segment: the offset points lie at |d| from the line, on its left for d > 0.
  float x1o, y1o, x2o, y2o;
  Parallela(1, 1, 4, 5, x1o, y1o, x2o, y2o, 2.5f);
  const float dx = 3, dy = 4, l = 5;
  EXPECT_NEAR(x1o, 1 - dy / l * 2.5f, 1e-5);
  EXPECT_NEAR(y1o, 1 + dx / l * 2.5f, 1e-5);
  EXPECT_NEAR(x2o, 4 - dy / l * 2.5f, 1e-5);
  EXPECT_NEAR(y2o, 5 + dx / l * 2.5f, 1e-5);
}

}  // namespace
