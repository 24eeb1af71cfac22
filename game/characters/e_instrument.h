// The instrument kinds of the salon. A hair strand's form uses the same numbers: a strand is always
// shaped by one of the five irons (hair_iron_0 .. hair_iron_4), and saved looks store the number.
#pragma once

enum class E_Instrument : int {
  empty = 0,  // makeup, item and tab buttons: no instrument object
  shampoo = 1,
  shower = 2,
  hairdryer = 3,
  towel = 4,
  combo = 5,
  scissors = 6,
  shampoo_grow = 7,
  hair_iron_0 = 8,
  hair_iron_1 = 9,
  hair_iron_2 = 10,
  hair_iron_3 = 11,
  hair_iron_4 = 12,
  spray = 13,
  sprayGradient = 14,
};

// The highest value; saved numbers outside 0 .. kLastInstrument are not instruments.
constexpr int kLastInstrument = static_cast<int>(E_Instrument::sprayGradient);

// Strand forms: one per iron, hair_iron_0 + i for form i.
constexpr int kHairIronCount = 5;
