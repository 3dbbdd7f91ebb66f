// The pen record and the two process-wide pens: the current pen, with which live strokes
// are drawn and which every new element copies, and the highlight pen of the current plane.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Colore {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;

  friend bool operator==(const Colore&, const Colore&) = default;
};

namespace colori {
inline constexpr Colore Nero{0, 0, 0};
inline constexpr Colore Bianco{255, 255, 255};
inline constexpr Colore Blu{0, 0, 255};
inline constexpr Colore Verde{0, 128, 0};  // the colour of unrecognised strokes
}  // namespace colori

enum class StilePenna { Continuo, Tratteggio, Punto, TrattoPunto, TrattoPuntoPunto, Nullo };

// How the pen combines with what is already drawn; the program itself only copies.
enum class ModoPenna { Copia, Xor, Inverti };

struct Penna {
  Colore colore = colori::Nero;
  int larghezza = 1;
  StilePenna stile = StilePenna::Continuo;
  ModoPenna modo = ModoPenna::Copia;

  friend bool operator==(const Penna&, const Penna&) = default;
};

// The pen every run starts with: black, width 1, solid.
inline constexpr Penna PennaIniziale{};

// Whether an element drawn with this pen looks as with the start-up pen: same colour, width
// and line type (the mode is not kept by an element's statement).
bool ComePennaIniziale(const Penna& p);

// The name of a line type as the pen dialog shows it ("Continua", "Tratteggio largo",
// "Tratteggio stretto", "TrattoPunto"; the two types the dialog does not offer are
// "TrattoPuntoPunto" and "Nessuna"), and the line type of such a name.
std::string_view NomeStile(StilePenna stile);
std::optional<StilePenna> StileDaNome(std::string_view nome);

// The current pen: black, width 1, solid at start. The pen dialog edits it.
Penna& PennaCorrente();

// The highlight pen: blue, width 1, solid.
Penna& PennaEvidenza();

// Gives both pens their start values; the main window calls it when it is built.
void CreaPenne();
