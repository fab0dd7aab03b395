// The beam chapters of the default project as documents a person can open, and their RTF structure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/rtf.h"
#include "report/capitolo_trave.h"
#include "progetto_trave.h"

using namespace prova_trave;

namespace {

// Header, chapter with the diagrams after their caption paragraph, trailer: what the report
// window makes of the chapter.
std::string Documento(const std::string& capitolo, const std::vector<unsigned char>& png, int stato) {
  const std::string marcatore =
      std::string("sollecitazioni ") + (stato == 0 ? "ante-operam" : "post-operam") + ":\\par ";
  std::string t = capitolo;
  const size_t i = t.find(marcatore);
  if (i != std::string::npos && !png.empty()) t.insert(i + marcatore.size(), ImmaginePng(png));
  return IntestazioneRTF() + t + ChiusuraRTF();
}

}  // namespace

TEST(DocumentoTrave, DefaultProjectBothStatesWrittenAsDocuments) {
  Progetto p = ProgettoDefault();
  for (int stato = 0; stato < 2; ++stato) {
    SCOPED_TRACE(stato);
    std::vector<unsigned char> png;
    const std::string capitolo = ScriviTrave(p, static_cast<StatoOpera>(stato), png);
    const std::string doc = Documento(capitolo, png, stato);
    EXPECT_TRUE(GraffeBilanciate(doc));
#ifdef CALBRIX_HAVE_CAIRO
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');
#endif
    ScriviArtefatto("capitolo-trave-" + std::to_string(stato) + ".rtf", doc);
  }
}

// The post-operam chapters of methods A and C, for a person to look at beside method B.
TEST(DocumentoTrave, MethodsAAndCWrittenAsDocuments) {
  for (int metodo : {0, 2}) {
    SCOPED_TRACE(metodo);
    Progetto p = ProgettoMetodoCaricato(static_cast<Metodo>(metodo));
    p.G1Sec = p.G1;
    p.G2Sec = p.G2;
    p.QSec = p.Q;
    std::vector<unsigned char> png;
    const std::string doc = Documento(ScriviTrave(p, StatoOpera::Post, png), png, 1);
    EXPECT_TRUE(GraffeBilanciate(doc));
    ScriviArtefatto(std::string("capitolo-trave-1-metodo-") + (metodo == 0 ? "A" : "C") + ".rtf", doc);
  }
}
