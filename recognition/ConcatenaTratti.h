// Stroke filtering and concatenation before recognition: strokes whose ends come close are
// joined, strokes whose two ends nearly meet are closed (source unit concatena_singolo).
#pragma once

#include <vector>

#include "geometry/Coord.h"

// Takes every stroke of the list (in drawing order, each at least four points, consecutive
// points 8-neighbours), leaves the list empty and returns the strokes to recognise: first
// those of fewer than five points, unchanged, then the closed ones, then the rest. Reads the
// settings FiltroAttivo, PrecisioneFiltro and DistanzaRicerca when it runs.
std::vector<Tratto> ConcatenaTratti(std::vector<Tratto>& tratti);

// The steps of the concatenation, open to the tests.
namespace concatena {

// Which end of each of the two strokes S and T is meant.
enum class CoppiaEstremi { PrimoPrimo, PrimoUltimo, UltimoPrimo, UltimoUltimo };
enum class Estremo { Primo, Ultimo };

Estremo EstremoDiS(CoppiaEstremi coppia);
Estremo EstremoDiT(CoppiaEstremi coppia);

// The search radius in pixels, floor(30·DistanzaRicerca + 10.5).
int RaggioRicerca();

// The estimated step per point at an end, pointing outwards (pixels, quarter steps).
struct Passo {
  double dx = 0.0;
  double dy = 0.0;
};
Passo PassoEstremo(const Tratto& tratto, Estremo estremo);

// Extends the stroke beyond the end by the given number of steps; returns the points added.
int Prolunga(Tratto& tratto, Estremo estremo, int passi);

// Positions (indices into each stroke) of a point of S and a point of T at most 1 pixel
// apart, each near its end of the pair.
struct Contatto {
  int inS = 0;
  int inT = 0;
};
bool CercaContatto(const Tratto& s, const Tratto& t, CoppiaEstremi coppia, int limite,
                   Contatto& contatto);
// Cuts the overhangs beyond a contact found by CercaContatto.
void TagliaAlContatto(Tratto& s, Tratto& t, CoppiaEstremi coppia, Contatto contatto);
// Moves every point of T into S so that the two ends of the pair meet; T is left empty.
void AccodaTratto(Tratto& s, Tratto& t, CoppiaEstremi coppia);
// True unless the two ends point the same way on either axis.
bool AffrontatiTratti(const Tratto& s, const Tratto& t, CoppiaEstremi coppia);
// Translates both strokes so that their ends of the pair come together.
void Avvicina(Tratto& s, Tratto& t, CoppiaEstremi coppia);
// Tries to join T to S at the pair whose ends lie d pixels apart; on failure both strokes
// are back as they were.
bool UnisciTratti(Tratto& s, Tratto& t, CoppiaEstremi coppia, double d);

// Indices a (from the first point) and e (from the last) of two points of the stroke at most
// 1 pixel apart, a at least two positions before e.
struct ContattoProprio {
  int primo = 0;
  int ultimo = 0;
};
bool CercaContattoProprio(const Tratto& s, int limite, ContattoProprio& contatto);
// Closes a stroke whose first and last points are less than the search radius apart.
void ChiudiTratto(Tratto& s);
// Translates the two halves of the stroke towards each other.
void ChiudiSpostando(Tratto& s);

}  // namespace concatena
