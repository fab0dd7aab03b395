// The RTF document machinery of the report: plain text, markers, splicing, row normalisation.
#include <gtest/gtest.h>

#include <string>

#include "model/cliente_carichi.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"
#include "report/documento_rtf.h"
#include "report/lettore_rtf.h"

namespace {

std::string Documento(const std::string& corpo) { return IntestazioneRTF() + corpo + ChiusuraRTF(); }

size_t Conta(const std::string& s, const std::string& parte) {
  size_t n = 0;
  for (size_t k = s.find(parte); k != std::string::npos; k = s.find(parte, k + parte.size())) ++n;
  return n;
}

}  // namespace

TEST(TestoRtf, MostraSoloIlTestoVisibile) {
  const std::string rtf = Documento(
      "\\plain\\f3\\fs24 Titolo\\par {\\pict\\pngblip\\picw1\\pich1 89504e47}Citt\\'e0 "
      "\\u8217?a\\tab b\\par {\\*\\ignoto nascosto}fine\\{x\\}");
  const TestoRtf t = TestoDiRtf(rtf);
  EXPECT_TRUE(t.Bilanciato);
  EXPECT_EQ(t.Testo, "Titolo\nCitt\xC3\xA0 \xE2\x80\x99" "a\tb\nfine{x}\n");
  ASSERT_EQ(t.Origine.size(), t.Testo.size());
  // Each character points at the token that wrote it.
  EXPECT_EQ(rtf.compare(t.Origine[0], 6, "Titolo"), 0);
  EXPECT_EQ(t.FineParagrafo.size(), 3u);
}

TEST(TestoRtf, GraffeSbilanciateRiconosciute) {
  EXPECT_TRUE(GraffeBilanciate("{\\rtf1 a\\{b\\}}"));
  EXPECT_FALSE(GraffeBilanciate("{\\rtf1 {a}"));
  EXPECT_FALSE(GraffeBilanciate("{\\rtf1 a}}{"));
  EXPECT_FALSE(TestoDiRtf("{\\rtf1 {a}").Bilanciato);
}

TEST(Marcatori, PosizioniDiInserimento) {
  const std::string corpo =
      "Primo paragrafo\\par 7. AZIONI\\par testo del capitolo\\par "
      "\\plain\\b 8. COMBINAZIONI DELLE AZIONI\\b0\\par Cmb\\par ";
  const std::string rtf = Documento(corpo);
  // After the marker's paragraph: where "testo del capitolo" begins.
  const size_t dopo = TrovaMarcatore(rtf, "AZIONI", 0, PosizioneMarcatore::ParagrafoSeguente);
  ASSERT_NE(dopo, NonTrovato);
  EXPECT_EQ(rtf.compare(dopo, 18, "testo del capitolo"), 0);
  // The start of the marker's own paragraph, formatting words included.
  const size_t prima = TrovaMarcatore(rtf, "8. COMBINAZIONI DELLE AZIONI", dopo,
                                      PosizioneMarcatore::InizioParagrafo);
  ASSERT_NE(prima, NonTrovato);
  EXPECT_EQ(rtf.compare(prima, 8, "\\plain\\b"), 0);
  // Searching on from a later place finds the next occurrence only.
  const size_t seconda = TrovaMarcatore(rtf, "AZIONI", dopo, PosizioneMarcatore::ParagrafoSeguente);
  EXPECT_EQ(rtf.compare(seconda, 3, "Cmb"), 0);
  EXPECT_EQ(TrovaMarcatore(rtf, "azioni", 0, PosizioneMarcatore::ParagrafoSeguente), NonTrovato);
  EXPECT_EQ(TrovaMarcatore(rtf, "AZIONI", seconda, PosizioneMarcatore::ParagrafoSeguente), NonTrovato);
}

TEST(Marcatori, TestoSpezzatoDaParoleDiControlloERiconosciuto) {
  // A marker written in two runs, or with an escaped letter, is still one text.
  const std::string rtf = Documento("Diagrammi delle \\b sollecitazioni\\b0  ante-operam:\\par X\\par ");
  const size_t k = TrovaMarcatore(rtf, "sollecitazioni ante-operam:", 0,
                                  PosizioneMarcatore::ParagrafoSeguente);
  ASSERT_NE(k, NonTrovato);
  EXPECT_EQ(rtf[k], 'X');
  // In a picture's data or a font table nothing is found.
  EXPECT_EQ(TrovaMarcatore(rtf, "Arial", 0, PosizioneMarcatore::ParagrafoSeguente), NonTrovato);
}

TEST(CorpoRtf, TogliIntestazioneETabelle) {
  const std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\*\\generator x;}\\pard\\plain\\f0 Testo {\\b grassetto}\\par }";
  EXPECT_EQ(CorpoRtf(doc), "\\pard\\plain\\f0 Testo {\\b grassetto}\\par ");
}

TEST(CorpoRtf, DocumentoAnnidatoPerdeLaSuaIntestazione) {
  const std::string doc = "{\\rtf1\\ansi A\\par {\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}} B\\par }C}";
  const std::string corpo = CorpoRtf(doc);
  EXPECT_EQ(corpo, "A\\par { B\\par }C");  // the blank after a table is text
  EXPECT_EQ(corpo.find("\\rtf"), std::string::npos);
}

TEST(CorpoRtf, TestoNonValidoDaNiente) {
  EXPECT_EQ(CorpoRtf(""), "");
  EXPECT_EQ(CorpoRtf("testo semplice"), "");
  EXPECT_EQ(CorpoRtf("{\\rtf1 aperto {"), "");
  EXPECT_EQ(CorpoRtf("{\\b non rtf}"), "");
}

TEST(CorpoRtf, AnalisiDeiCarichiSiInnestaNelDocumento) {
  Progetto p;
  NuovoProgetto(p);
  p.G1 = 260;
  p.G2 = 310;
  p.Q = 200;
  p.Psi0Q = 0.7f;
  const std::string analisi = RTFCarichi(p, Famiglia::Solaio);
  ASSERT_EQ(analisi.rfind("{\\rtf1", 0), 0u);
  const std::string corpo = CorpoRtf(analisi);
  ASSERT_FALSE(corpo.empty());
  EXPECT_TRUE(GraffeBilanciate(corpo));
  EXPECT_EQ(corpo.find("\\rtf"), std::string::npos);
  EXPECT_EQ(corpo.find("\\fonttbl"), std::string::npos);
  EXPECT_EQ(corpo.find("\\colortbl"), std::string::npos);
  // Its text survives whole.
  EXPECT_EQ(TestoDiRtf(analisi).Testo, TestoDiRtf("{" + corpo + "}").Testo);
}

TEST(NormalizzaRtf, OgniRigaChiudeLaSuaUltimaCella) {
  struct Caso {
    const char* nome;
    std::string riga;
    size_t celleAttese;
  };
  const std::string def3 = InizioRiga() + Cella(1000) + Cella(2000) + Cella(3000);
  const std::vector<Caso> casi = {
      {"ultima cella aperta", def3 + "\\intbl a\\cell b\\cell c\\row ", 3},
      {"gia chiusa", def3 + "\\intbl a\\cell b\\cell c\\cell\\row ", 3},
      {"righe senza definizione propria",
       def3 + "\\intbl a\\cell b\\cell c\\cell\\row \\intbl d\\cell e\\cell f\\row ", 6},
      {"parola di formato dopo il testo", def3 + "\\intbl a\\cell b\\cell \\b c\\b0\\row ", 3},
      {"senza definizione", std::string("\\intbl a\\cell b\\row "), 2},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const std::string out = NormalizzaRtf(Documento(c.riga + "\\pard\\par "));
    EXPECT_EQ(Conta(out, "\\cell\\row") + Conta(out, "\\cell \\row"), Conta(out, "\\row"));
    EXPECT_EQ(Conta(out, "\\cell") - Conta(out, "\\cellx"), c.celleAttese);
    // A second pass changes nothing.
    EXPECT_EQ(NormalizzaRtf(out), out);
  }
}

TEST(NormalizzaRtf, FontF3Dichiarato) {
  const std::string senza = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f3 testo\\par }";
  const std::string out = NormalizzaRtf(senza);
  EXPECT_NE(out.find("{\\f3\\fswiss\\fcharset0 Arial;}}"), std::string::npos);
  EXPECT_TRUE(GraffeBilanciate(out));
  // The program's own header already declares it: nothing is added.
  const std::string doc = Documento("x");
  EXPECT_EQ(NormalizzaRtf(doc), doc);
}

// Headings and the paragraph before a picture or a table get \keepn in a group of their own;
// the document reads the same (text, formats, tab stops) and the property never reaches the
// paragraphs after them.
TEST(TieniConSeguente, TitoliEDidascalieRestanoConCioCheSegue) {
  const std::string titolo = TestoNero("7. AZIONI", 24, false, true) + TestoNero("", 20, false, false);
  const std::string pict = "{\\pict\\pngblip\\picw1\\pich1 89504e47}";
  const std::string corpo =
      "\\pard" + TabRTF(3) + " Lato X\\tab 400 cm\\par " +        // 0 ordinary
      titolo + "\\par " +                                           // 1 heading
      "Valori in daN/mq\\par " +                                    // 2 caption of a table
      InizioRiga() + Cella(1000) + Cella(2000) + "\\intbl\\nowidctlpar  a\\cell  b" + FineRiga() +
      "\\intbl  1\\cell  2" + FineRiga() + "\\pard\\par " +
      "\\fs20 Diagrammi delle sollecitazioni ante-operam:\\par " +  // 4 caption of a picture
      pict + "\\par " +                                             // 5 the picture
      titolo + "\\pard\\par \\par " + TabRTF(4) + "Dopo\\tab 4 x\\par " +  // 6 heading, 7 blank
      "{\\b analisi\\par dei carichi\\par }" + titolo + "\\par Fine del capitolo.\\par " +  // spliced, heading
      "\\b Rigidezza post-operam\\b0\\par \\par Testo \\b in grassetto\\b0 .\\par " +  // bold heading, blank
      "Verifica N-M:\\par (con N costante)\\par " +  // a caption in two lines
      "\\fs22 Cordolo tratto B - C\\fs20\\par\\par Sezione b = 25 cm\\par " +  // larger than what follows
      "Rigidezza della zona forata\\par Ka = 1060566 daN/cm\\par Kp = 1086784 daN/cm\\par ";  // a name, values
  const std::string rtf = Documento(corpo);
  const std::string tenuto = TieniConSeguente(rtf);

  // Six headings (one in bold only, one in a larger size, one a short line of words), one table
  // caption, one picture caption, a line ending with a colon, three blank lines after a
  // heading; the table's first row keeps with its second, the last row does not.
  EXPECT_EQ(Conta(tenuto, "{\\keepn "), 12u);
  EXPECT_EQ(Conta(tenuto, "\\intbl\\keepn\\nowidctlpar  a"), 1u);
  EXPECT_EQ(Conta(tenuto, "\\keepn"), 13u);
  EXPECT_NE(tenuto.find("{\\keepn Rigidezza della zona forata\\par }"), std::string::npos);
  EXPECT_EQ(tenuto.find("{\\keepn Ka ="), std::string::npos);
  EXPECT_NE(tenuto.find("{\\keepn \\fs22 Cordolo tratto B - C\\fs20\\par}\\fs22\\fs20 {\\keepn \\par }"),
            std::string::npos);
  EXPECT_EQ(tenuto.find("{\\keepn Sezione"), std::string::npos);
  EXPECT_NE(tenuto.find("{\\keepn Verifica N-M:\\par }"), std::string::npos);
  EXPECT_EQ(tenuto.find("{\\keepn Testo \\b"), std::string::npos);  // partly bold: ordinary
  EXPECT_EQ(tenuto.find("{\\keepn \\pard"), std::string::npos);  // the ordinary paragraph stays
  EXPECT_EQ(tenuto.find("{\\keepn {\\b analisi"), std::string::npos);
  EXPECT_EQ(tenuto.find("{\\keepn \\trowd"), std::string::npos);
  EXPECT_EQ(tenuto.find("{\\keepn {\\pict"), std::string::npos);
  // Each group closes right after the \par of its paragraph.
  for (size_t k = tenuto.find("{\\keepn "); k != std::string::npos; k = tenuto.find("{\\keepn ", k + 1)) {
    const size_t chiusa = tenuto.find('}', k);
    ASSERT_NE(chiusa, std::string::npos);
    EXPECT_EQ(tenuto.compare(tenuto.rfind("\\par", chiusa), 4, "\\par"), 0);
    EXPECT_LE(chiusa - tenuto.rfind("\\par", chiusa), 5u) << tenuto.substr(k, chiusa - k + 1);
  }
  EXPECT_TRUE(GraffeBilanciate(tenuto));
  // The same text, runs and tab stops as before.
  EXPECT_EQ(TestoDiRtf(tenuto).Testo, TestoDiRtf(rtf).Testo);
  const DocumentoRtf a = LeggiRtf(rtf), b = LeggiRtf(tenuto);
  ASSERT_EQ(a.Blocchi.size(), b.Blocchi.size());
  for (size_t i = 0; i < a.Blocchi.size(); ++i) {
    SCOPED_TRACE(i);
    const ParagrafoRtf& pa = a.Blocchi[i].Paragrafo;
    const ParagrafoRtf& pb = b.Blocchi[i].Paragrafo;
    EXPECT_EQ(pa.Tabulazioni, pb.Tabulazioni);
    ASSERT_EQ(pa.Run.size(), pb.Run.size());
    for (size_t k = 0; k < pa.Run.size(); ++k) {
      EXPECT_EQ(pa.Run[k].Testo, pb.Run[k].Testo);
      EXPECT_EQ(pa.Run[k].Dimensione, pb.Run[k].Dimensione);
      EXPECT_EQ(pa.Run[k].Grassetto, pb.Run[k].Grassetto);
    }
  }
  // A document without a body, or not RTF, comes back as it was.
  EXPECT_EQ(TieniConSeguente(""), "");
  EXPECT_EQ(TieniConSeguente("testo"), "testo");
}

// A heading is kept with what follows because its writer marked it, not by its look: the same
// paragraph written without the mark (not all bold, a value in it, no larger than what follows)
// is left as it is. The marks are taken out, also one that opens the body, as the bill's title does.
TEST(TieniConSeguente, TitoloMarcatoDalloScrittore) {
  const std::string seguito = " con lo spessore s = 4 cm\\par Testo seguente.\\par ";
  const std::string marcato = TieniConSeguente(Documento(Titoli("COMPUTO DEI MATERIALI", 22) + "\\par\\par " +
                                                         "\\fs20 " + Titoli("Nota", 20) + seguito));
  EXPECT_EQ(Conta(marcato, "calbrixtitolo"), 0u);
  EXPECT_NE(marcato.find("{\\keepn \\plain\\f3\\fs24\\cf0\\b COMPUTO DEI MATERIALI"), std::string::npos);
  EXPECT_NE(marcato.find("{\\keepn \\fs20 \\plain\\f3\\fs24\\cf0\\b Nota"), std::string::npos);
  EXPECT_TRUE(GraffeBilanciate(marcato));

  const std::string senza =
      TieniConSeguente(Documento("\\fs20 " + TestoNero("Nota", 24, false, true) + TestoNero("", 20, false, false) + seguito));
  EXPECT_EQ(Conta(senza, "\\keepn"), 0u);
  // A document without a body keeps nothing, and loses its marks all the same.
  EXPECT_EQ(TieniConSeguente(Titoli("Titolo", 20)), TestoNero("Titolo", 24, false, true) + TestoNero("", 20, false, false));
}

// The report is laid out on A4 with its page numbers in the footer, which the plain text of
// the body (where the markers are searched) does not show.
TEST(Impaginazione, A4ConNumeroDiPagina) {
  const std::string rtf = IntestazioneRTF() + ImpaginazioneRTF() + "Corpo\\par " + ChiusuraRTF();
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
  EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
  EXPECT_NE(rtf.find("\\fldinst PAGE"), std::string::npos);
  EXPECT_EQ(TestoDiRtf(rtf).Testo, "Corpo\n\n");
  EXPECT_EQ(CorpoRtf(rtf), "Corpo\\par \\par ");  // a spliced document brings no page of its own
}
