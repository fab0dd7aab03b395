// Chapter 6 of the report: concrete and steel of slab and trimmers, and the confidence factors.
#include <vector>

#include "model/formato.h"
#include "model/materiali.h"
#include "model/rtf.h"
#include "model/stato.h"
#include "report/capitoli_generali.h"

namespace {

// One caption with the record it introduces.
template <class Rec>
struct VoceMateriale {
  std::string didascalia;
  const Rec* record;
};

// Which materials share a table: the slab's (s), the ante-operam trimmers' (a) and the
// post-operam trimmers' (p) indices; trimmers of a state without an opening are not listed,
// except the ante-operam ones when the post-operam state has none. The captions are the
// program's own, "codoli" included.
template <class Rec>
std::vector<VoceMateriale<Rec>> Raggruppa(int a, int pp, int s, bool ante, bool post,
                                          const std::string& materiale, const Rec& solaio,
                                          const Rec& recAnte, const Rec& recPost) {
  const std::string m = materiale + " ";
  if (post && ante) {
    if (a == pp && pp == s)
      return {{m + "solaio, codoli ante-operam e cordoli post-operam:", &solaio}};
    if (a == pp)
      return {{m + "solaio:", &solaio}, {m + "codoli ante-operam e cordoli post-operam:", &recAnte}};
    if (a == s)
      return {{m + "solaio e codoli ante-operam:", &solaio}, {m + "cordoli post-operam:", &recPost}};
    if (pp == s)
      return {{m + "solaio e cordoli post-operam:", &solaio}, {m + "codoli ante-operam:", &recAnte}};
    return {{m + "solaio:", &solaio},
            {m + "codoli ante-operam:", &recAnte},
            {m + "cordoli post-operam:", &recPost}};
  }
  if (post) {
    if (pp == s) return {{m + "solaio e cordoli post-operam:", &solaio}};
    return {{m + "solaio:", &solaio}, {m + "cordoli post-operam:", &recPost}};
  }
  if (a == s) return {{m + "solaio e cordoli ante-operam:", &solaio}};
  return {{m + "solaio:", &solaio}, {m + "cordoli ante-operam:", &recAnte}};
}

std::string RigaFC(const std::string& struttura, const std::string& livello, float fc) {
  return "\\intbl  " + struttura + "\\cell  " + livello + "\\cell  " + FormatoNum(fc, 2) + FineRiga();
}

}  // namespace

std::string TabeCLS(const std::string& nome, float Rck, float fck, float E, float G, float peso) {
  std::string t = InizioRiga();
  for (int e : {1000, 2400, 3800, 5200, 6600, 8000}) t += Cella(e);
  t += "\\fs16\\intbl\\nowidctlpar  Cls\\cell  Rck [daN/cmq]\\cell  fck [daN/cmq]\\cell  E [daN/cmq]"
       "\\cell  G [daN/cmq]\\cell  " +
       Simbolo("g") + "a [kg/mc]" + FineRiga();
  t += "\\intbl  " + TestoRTF(nome);
  for (float v : {Rck, fck, E, G, peso}) t += "\\cell  " + FormatoNum(v, 1);
  t += FineRiga() + "\\fs20\\pard \\par ";
  return t;
}

std::string TabeBAR(const std::string& nome, float fyk, float ftk, float peso) {
  std::string t = InizioRiga();
  for (int e : {1000, 2400, 3800, 5200}) t += Cella(e);
  t += "\\fs16\\intbl\\nowidctlpar  Barre\\cell  fyk [daN/cmq]\\cell  ftk [daN/cmq]\\cell  " +
       Simbolo("g") + "a [kg/mc]" + FineRiga();
  t += "\\intbl  " + TestoRTF(nome);
  for (float v : {fyk, ftk, peso}) t += "\\cell  " + FormatoNum(v, 1);
  t += FineRiga() + "\\fs20\\pard \\par ";
  return t;
}

std::string ScriviMate(const Progetto& p) {
  const StatoSolaio& s0 = p.Stato[StatoOpera::Ante];
  const StatoSolaio& s1 = p.Stato[StatoOpera::Post];
  // The records follow their indices as they stand now, whatever was loaded before.
  const RecCalcestruzzo clsSolaio = CalcestruzzoCatalogo(p.IndCls), clsAnte = CalcestruzzoCatalogo(s0.IndClsCordoli),
                        clsPost = CalcestruzzoCatalogo(s1.IndClsCordoli);
  const RecAcciaio accSolaio = AcciaioCatalogo(p.IndAcciaio), accAnte = AcciaioCatalogo(s0.IndAcciaioCordoli),
                   accPost = AcciaioCatalogo(s1.IndAcciaioCordoli);

  const bool ante = s0.Foro == 1;
  const bool post = s1.Foro == 1;

  std::string t = TestoNero("\\f0 ", 22, false, false) + Titoli("6. MATERIALI", 20) + "\\par ";
  for (const auto& v : Raggruppa(s0.IndClsCordoli, s1.IndClsCordoli, p.IndCls, ante, post,
                                 "Calcestruzzo", clsSolaio, clsAnte, clsPost)) {
    const RecCalcestruzzo& r = *v.record;
    t += v.didascalia + "\\par " + TabeCLS(r.Nome, r.Rck, r.Fck, r.Ecm, r.G, r.Peso);
  }
  for (const auto& v : Raggruppa(s0.IndAcciaioCordoli, s1.IndAcciaioCordoli, p.IndAcciaio, ante,
                                 post, "Acciaio per armature", accSolaio, accAnte, accPost)) {
    const RecAcciaio& r = *v.record;
    t += v.didascalia + "\\par " + TabeBAR(r.Nome, r.Fyk, r.Ftk, r.Peso);
  }

  t += "Parametri correttivi (fattore di confidenza)\\par " + InizioRiga() + Cella(2400) +
       Cella(6600) + Cella(8000);
  t += TestoNero("\\fs16\\intbl\\nowidctlpar  Struttura\\cell  Livello di conoscenza\\cell  FC", 20,
                 false, false) +
       FineRiga();
  t += RigaFC("Solaio esistente", TestoLivConoscenza(p.LivConoscenza),
              FattoreConfidenza(p.LivConoscenza));
  if (ante)
    t += RigaFC("Cordoli ante-operam", TestoLivConoscenza(s0.LivConoscenzaCordoli),
                FattoreConfidenza(s0.LivConoscenzaCordoli));
  if (post)
    t += RigaFC("Cordoli post-operam", "Nuova realizzazione",
                FattoreConfidenza(s1.LivConoscenzaCordoli));
  t += "\\fs20\\pard \\par \\par ";
  return CodificaRTF(t);
}
