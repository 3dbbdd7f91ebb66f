// The two process-wide pens, owned here for the whole run.
#include "model/Penna.h"

#include <array>
#include <utility>

namespace {
// Keeps the two pens as file-local objects and hands out references to them, so a change made
// through either accessor is seen by later readers. CreaPenne assigns new values in place, which
// leaves references taken earlier usable. The name table serves the lookups in both directions.
Penna penneCorrente;
Penna penneEvidenza{colori::Blu, 1, StilePenna::Continuo, ModoPenna::Copia};
}  // namespace

Penna& PennaCorrente() { return penneCorrente; }
Penna& PennaEvidenza() { return penneEvidenza; }

void CreaPenne() {
  penneCorrente = Penna{};
  penneEvidenza = Penna{colori::Blu, 1, StilePenna::Continuo, ModoPenna::Copia};
}

bool ComePennaIniziale(const Penna& p) {
  return p.colore == PennaIniziale.colore && p.larghezza == PennaIniziale.larghezza &&
         p.stile == PennaIniziale.stile;
}

namespace {

// The first row doubles as the fallback of NomeStile, so it has to stay in front.
constexpr std::array<std::pair<StilePenna, std::string_view>, 6> NomiStili{{
    {StilePenna::Continuo, "Continua"},
    {StilePenna::Tratteggio, "Tratteggio largo"},
    {StilePenna::Punto, "Tratteggio stretto"},
    {StilePenna::TrattoPunto, "TrattoPunto"},
    {StilePenna::TrattoPuntoPunto, "TrattoPuntoPunto"},
    {StilePenna::Nullo, "Nessuna"},
}};

}  // namespace

std::string_view NomeStile(StilePenna stile) {
  for (const auto& [s, nome] : NomiStili)
    if (s == stile) return nome;
  return NomiStili.front().second;
}

std::optional<StilePenna> StileDaNome(std::string_view nome) {
  for (const auto& [s, n] : NomiStili)
    if (n == nome) return s;
  // The match is exact, case included; an unknown name gets no fallback here.
  return std::nullopt;
}
