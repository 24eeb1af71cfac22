// What every styling instrument (dryer, comb, irons, scissors, growing shampoo) does around a stroke:
// the instrument's sound loop, the client's work animation, and, when the finger lifts, committing the
// hair (the roster writes the client's file) and now and then a voice line.
//
//   InstrumentClient::mc_character = &salonFigure;       // the client being worked on (may stay null)
//   StylingWork::f_Begin(kSoundHairIron, E_Instrument::hair_iron_0);   // finger down
//   StylingWork::f_Work();                             // every drag: the client's eyes follow
//   StylingWork::f_End(E_Instrument::hair_iron_0);     // finger up: sound off, idle, saved
//
// Every call does what it can: without a sound player, a client (InstrumentClient) or a hair controller
// that part is skipped.
#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "game/characters/e_instrument.h"

// The instrument loops of the sound player (C_Sound::f_Instrument).
enum E_InstrumentSound : int {
  kSoundHairdryer = 2,
  kSoundCombo = 4,
  kSoundScissors = 5,
  kSoundShampooGrow = 6,
  kSoundHairIron = 7,
};

struct StylingWork {
  // The sound loop `_sound`; the client's work animation for `_anim` unless it is empty.
  static void f_Begin(int _sound, E_Instrument _anim);
  // The client's eyes follow the finger.
  static void f_Work();
  // Sound off, the client back to idle (unless `_anim` is empty), the hair committed, a voice line now
  // and then.
  static void f_End(E_Instrument _anim);

  // The stroke edge of `_host`: `_edge`, else the edge on its object, else a new one there. Stored in
  // `_edge` and returned.
  static engine::EdgeCollider2D* f_TakeEdge(engine::Component& _host,
                                            engine::Ref<engine::EdgeCollider2D>& _edge);
  // A bubble (tag "Bubble") touched by the instrument is washed off. True when `_other` is a bubble.
  static bool f_WashBubble(engine::Collider2D& _other);
  // `_p` moved by dx, dy each drawn uniformly from [-0.05, 0.05]: a tap's edge then has a length.
  static engine::Vec2 f_Nudge(engine::Vec2 _p);
};
