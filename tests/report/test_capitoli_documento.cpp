// Chapters 1 to 11 in one document, as the report puts them together, for a person to open.
#include <gtest/gtest.h>

#include "model/rtf.h"
#include "report/capitoli_generali.h"
#include "report/caratteristiche_solaio.h"
#include "../comune/archivio_prova.h"
#include "rtf_prova.h"

namespace {

std::string Capitoli(Progetto& p) {
  return IntestazioneRTF() + ScriviCODICIdiCALCOLO(p) + ScriviNorme(p) + ScriviMate(p) + ScriviCarichi(p, 1) +
         ScriviCMB(p) + ScriviGeo(p, StatoOpera::Ante) + ScriviGeo(p, StatoOpera::Post) + ChiusuraRTF();
}

}  // namespace

TEST(CapitoliDocumento, DaUnoAUndici) {
  Progetto p = ProgettoMetodo(Metodo::B);
  SuArchivio(p, {RigaArchivio("Forlì", 40012, "FORLI'-CESENA", 40, "EMILIA-ROMAGNA", 8)}, 40012);
  p.Tipologia = UsoSolaio::CoperturaFalda;
  p.AngoloFalda = 30;
  p.G1 = 280;
  p.G2 = 150;
  p.Q = 50;
  p.QNeve = 120;
  p.Psi0Q = 0;
  p.Psi1Q = 0;
  p.Psi2Q = 0;
  p.Psi0Neve = 0.5f;
  p.Stato[StatoOpera::Post].CordX.CaricoG2 = 250;
  const std::string doc = Capitoli(p);
  ControllaStrutturaRtf(doc);
  EXPECT_EQ(Capitoli(p), doc);  // byte for byte

  // The headings in order, each once; the markers of the pictures and the load analysis included.
  const std::string s = TestoSemplice(doc);
  size_t pos = 0;
  for (const char* t : {"1. ORIGINE", "2. INFORMAZIONI", "3. ILLUSTRAZIONE", "schemi e fotografie **",
                        "4. LOCALIZZAZIONE", "5. NORMATIVA", "6. MATERIALI", "7. AZIONI", "8. COMBINAZIONI",
                        "9. CARATTERISTICHE DEL SOLAIO", "10. ANTE-OPERAM", "11. POST-OPERAM"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(Conta(s, t), 1);
    const size_t q = s.find(t, pos);
    ASSERT_NE(q, std::string::npos);
    pos = q;
  }
  ScriviArtefatto("capitoli-1-10.rtf", doc);
}
