// The hair extensions of the scene: one S_Tail per extension, each a few C_HairTail pieces under this
// object (which sits under the hair controller, so the pieces follow the head). At most one is shown.
//
//   C_HairTails& part = BuildHairTails(scene, hair, LoadHairTailsData());   // hair_tails_scene.h
//   hair.f_ChoiseTail(2);   // the controller asks the part through A_HairTails
#pragma once
#include <deque>

#include "engine/core/component.h"
#include "game/characters/hair_tails.h"
#include "game/characters/s_tail.h"

class C_HairTails : public engine::Component, public A_HairTails {
 public:
  std::deque<S_Tail> c_tail;  // the extensions by index; a deque keeps them in place as it grows
  int m_gradientCount = 0;    // gradient ids 1 .. this exist

  void f_InitAll() override;
  void f_SetStartTail(const S_TailInfoUsed& _info, int _idClient) override;
  void f_Hairdryer(engine::Vec3 _pos) override;
  S_TailInfoUsed f_GetShownInfo() const override;
  int f_Count() const override { return static_cast<int>(c_tail.size()); }
  bool f_CheckActiv(int _idTail) const override;
  void f_SetUsed(int _idTail, engine::Color _color, E_Instrument _form, int _idClient) override;
  const S_HairLook* f_GetTail(int _idTail, E_Instrument _enum, int _idGradient) const override;
  void f_SetMask(engine::MaskInteraction _mask) override;

  // Whether `_info` can be shown: a known extension, one entry per piece in every list. `_why` says
  // what is wrong when not.
  bool f_Fits(const S_TailInfoUsed& _info, std::string* _why) const;

 private:
  bool f_Known(int _idTail) const { return _idTail >= 0 && _idTail < f_Count(); }
  // The record with every value brought into what the pieces can show.
  S_TailInfoUsed f_Sane(const S_TailInfoUsed& _info) const;
};
