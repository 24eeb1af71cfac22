// The client's hair: the strands, laid out for the client in use on her head, and saved into her look
// after every instrument stroke. One controller serves every client; its strands are a pool as large
// as the largest start layout, and a client uses the first strands of it, one per entry of her layout.
//
//   C_HairsController& hair = BuildHairs(scene, LoadHairData());    // hairs_scene.h; hidden
//   hair.f_Activ(headAnchor);        // the roster's client in use: start layout or her saved strands
//   ... instruments call the strands' operations and f_UsedHairdryer / f_DoneTowel / f_DoneCombo ...
//   hair.f_DoneWorkInstrument();     // every strand's state into her record (the roster writes it)
//
// The roster (C_CharcaterController::mc_this) says who is in use and whether she starts fresh. A saved
// strand list that does not fit her layout (wrong count, bad values) is logged and her start layout is
// used instead. Strands with a laid-out depth above 0.5 hang behind the head and body (m_orderBack), the
// others in front of the face (m_orderFront).
#pragma once
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/service.h"
#include "game/characters/hair.h"
#include "game/characters/hair_data.h"
#include "game/characters/hair_tails.h"
#include "game/characters/s_all_hair_info.h"
#include "game/characters/s_hair_form_info.h"
#include "game/characters/s_tail_info_used.h"

class C_HairsController : public engine::Component, public A_HairLooks {
 public:
  static inline engine::Service<C_HairsController> mc_this{"C_HairsController"};

  std::vector<C_Hair*> c_hair;                                // the strand pool, in strand order
  std::array<S_HairFormInfo, kHairIronCount> s_hairFormInfo;  // hair_iron_0 .. hair_iron_4
  std::vector<S_AllHairInfo> s_hairStartPosInfos;             // by client id: the start layouts
  std::vector<std::vector<engine::Vec2>> ml_roots;            // by client id: the strands' roots
  std::vector<engine::Color> mc_colorSparyStart;              // by client id: the natural hair colour
  int m_gradientCount = 0;                                    // gradient ids 1 .. this exist
  A_HairTails* a_tails = nullptr;                             // the hair extensions, or none

  // Where the head pivot (the origin of the roots) sits from the head anchor.
  engine::Vec3 m_anchorOffset{0, 0.8f, 0};
  int m_sortingLayer = 0;
  int m_orderBack = 10;   // strands behind the head and body
  int m_orderFront = 30;  // strands in front of the face

  ~C_HairsController() override;

  // Takes the scene data (start layouts, roots, colours, pictures).
  void f_SetData(S_HairData _data);
  // Registers mc_this; hides the hair.
  void f_Init();
  // Lays out the hair of the roster's client in use on the head anchor `_parent`: her start layout when
  // she starts fresh, else her saved strands and extension. Without a roster, client 0 fresh (logged).
  void f_Activ(engine::Transform& _parent);
  // The same for client `_idClient`: `_saved` null for her start layout; `_tail` her saved extension.
  void f_ActivClient(engine::Transform& _parent, int _idClient, const std::vector<S_HairStartPosInfo>* _saved,
                     const S_TailInfoUsed* _tail);

  // The dryer at `pos` blows on every strand in use, then on the extensions.
  void f_UsedHairdryer(engine::Vec3 pos);
  void f_DoneTowel();
  void f_DoneCombo();

  // The pictures of form `_enum` (hair_iron_0 .. hair_iron_4) in colouring `_idGradient`; null for any
  // other form. An unknown gradient is logged and gives the plain pictures.
  const S_HairLook* f_GetHair(E_Instrument _enum, int _idGradient) const override;
  // Client `_id`'s start layout (empty, logged, for an unknown client).
  const std::vector<S_HairStartPosInfo>& f_GetHairInfo(int _id) const;

  // Every strand in use as a record, in strand order.
  std::vector<S_HairStartPosInfo> f_GetRecords() const;
  // Hands every strand's state and the shown extension to the roster, which writes the client's file.
  void f_DoneWorkInstrument();
  // Shows the saved extension (nothing for m_idTail <= 0 or without extensions).
  void f_SetStartTail(const S_TailInfoUsed& _info);
  // The extension picked from the scroll (index from 0; negative: none). The one already shown changes
  // nothing; otherwise every extension is hidden, the new one takes the colour and form of her start
  // hair, and her look is saved. An index past the list is logged and changes nothing.
  void f_ChoiseTail(int _idTail);
  // The pictures of extension `_idTail` (from 0) in form `_enum` and colouring `_idGradient`.
  const S_HairLook* f_GetTail(int _idTail, E_Instrument _enum, int _idGradient) const;

  // The client laid out (-1 before the first layout) and how many strands she uses.
  int f_Client() const { return m_idClient; }
  size_t f_StrandCount() const { return m_strandCount; }
  // A level sweep across her hair (start, end in the world) for the drag hint: a little below her highest
  // strands' tops, over the middle half of the strands hanging there. None without shown strands.
  std::optional<std::array<engine::Vec2, 2>> f_SweepAcross() const;
  // Whether `_saved` can be laid out for client `_idClient`; `_why` says what is wrong when not.
  bool f_FitsLayout(const std::vector<S_HairStartPosInfo>& _saved, int _idClient, std::string* _why) const;

 private:
  bool f_KnownClient(int _id) const {
    return _id >= 0 && static_cast<size_t>(_id) < s_hairStartPosInfos.size();
  }

  int m_idClient = -1;
  size_t m_strandCount = 0;
  mutable std::set<int> ml_loggedGradients;  // unknown gradients are logged once each
};
