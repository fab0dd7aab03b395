// The dimension styles of the R2000 document and the dimension variables each of them sets.
#include "dxf/stili_quota.h"

#include "drawing/primitive.h"
#include "dxf/handle_dxf.h"
#include "model/formato.h"

const std::vector<StileQuota>& StiliQuota() {
  static const std::vector<StileQuota> stili = {
      {"SC50", 0.5f, 1, 1, 0, true, LayerTestoQuote},
      {"SC25", 0.25f, 1, 1, 0, true, LayerTestoQuote},
      {"SC5", 0.5f, 1, 1, 0, true, LayerTestoQuote},
      {"SC100", 1.0f, 1, 1, 0, true, LayerTestoQuote},
      {"Ferri50", 0.5f, 0, 0, 1, false, LayerTestoFerri},
      {"Ferri25", 0.25f, 0, 0, 1, false, LayerTestoFerri},
  };
  return stili;
}

const StileQuota& StileQuotaDiNome(std::string_view nome) {
  for (const StileQuota& s : StiliQuota())
    if (s.nome == nome) return s;
  return StiliQuota().front();
}

std::vector<VariabileQuota> VariabiliStile(const StileQuota& s, float f, int coloreTesto) {
  using T = VariabileQuota::Tipo;
  // Sizes in single precision, as the drawing computes them, then eight decimals.
  auto reale = [](std::string_view nome, int codice, float valore) {
    return VariabileQuota{nome, codice, T::Reale, FormatoNum(valore, 8), {}};
  };
  auto intero = [](std::string_view nome, int codice, int valore) {
    return VariabileQuota{nome, codice, T::Intero, Allinea6(valore), {}};
  };
  // Without ticks the dimension shows no arrow at all; the extension lines are never drawn, the
  // plan's own lines stand there.
  const std::string_view freccia = s.frecce ? StatoHandle::HandleFreccia : StatoHandle::HandleNone;
  const std::string_view nomeFreccia = s.frecce ? "_FRECCIACALBRIX" : "_None";
  return {
      {"$DIMASZ", 41, T::Reale, FormatoNum(f, 4), {}},
      reale("$DIMEXO", 42, kDimExo * f),
      reale("$DIMEXE", 44, kDimExe * f),
      intero("$DIMTIH", 73, 0),
      intero("$DIMTOH", 74, 0),
      intero("$DIMSE1", 75, 1),
      intero("$DIMSE2", 76, 1),
      intero("$DIMTAD", 77, s.testoSopra),
      intero("$DIMZIN", 78, 8),
      reale("$DIMTXT", 140, kDimTxt * f),
      reale("$DIMTSZ", 142, s.frecce ? kDimTsz * f : 0.0f),
      reale("$DIMLFAC", 144, s.fattoreLineare / f),
      reale("$DIMGAP", 147, kDimGap * f),
      intero("$DIMTOFL", 172, 1),
      intero("$DIMTIX", 174, 1),
      intero("$DIMCLRT", 178, coloreTesto),
      intero("$DIMDEC", 271, s.decimali),
      intero("$DIMTDEC", 272, 1),
      intero("$DIMSD1", 281, s.sopprimiLinee),
      intero("$DIMSD2", 282, s.sopprimiLinee),
      intero("$DIMTZIN", 284, 8),
      intero("$DIMATFIT", 289, 0),
      {"$DIMBLK", 342, T::Blocco, std::string(freccia), std::string(nomeFreccia)},
  };
}

namespace {

std::vector<VariabileQuota> VariazioniCalcolate(const StileQuota& stile, float f, int coloreTesto) {
  const auto proprie = VariabiliStile(stile, f, coloreTesto);
  const auto predefinite =
      VariabiliStile(StileQuotaDiNome(kStileQuotaPredefinito), f, coloreTesto);
  std::vector<VariabileQuota> variazioni;
  for (size_t i = 0; i < proprie.size(); ++i)
    if (proprie[i].testo != predefinite[i].testo || proprie[i].nome == "$DIMCLRT")
      variazioni.push_back(proprie[i]);
  return variazioni;
}

}  // namespace

const std::vector<VariabileQuota>& VariazioniStile(const StileQuota& stile, float f,
                                                   int coloreTesto) {
  // A sheet has hundreds of dimensions in two or three styles: each set is formed once.
  struct Voce {
    const StileQuota* stile;
    float f;
    int colore;
    std::vector<VariabileQuota> variazioni;
  };
  thread_local std::vector<Voce> gia;
  for (const Voce& v : gia)
    if (v.stile == &stile && v.f == f && v.colore == coloreTesto) return v.variazioni;
  if (gia.size() > 16) gia.clear();
  gia.push_back({&stile, f, coloreTesto, VariazioniCalcolate(stile, f, coloreTesto)});
  return gia.back().variazioni;
}
