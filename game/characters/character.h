// The salon figure of one client: walks in when the salon opens, reacts to the player's work with random
// animations and voice lines, follows the working instrument with its eyes, rides the salon chair, and
// owns the face parts that makeup tints.
//
//   character.f_SetActiv(false, isNew);              // the walk-in; touch is enabled when it ends
//   character.f_SetWorkInstrument(true, E_Instrument::towel);   // work animation, eyes follow
//   character.f_WorkInstrument();                    // on every drag: the eyes follow the pointer
//   character.f_Muve(1);                             // the chair moved to position 1
//
// What the figure asks of the salon parts around it (the colour records, the background, the item
// scaler, the saved look) goes through ms_links, which scene assembly fills; each link may be empty, and
// the figure then does the plain part itself (tints the colour, skips the call).
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite.h"
#include "game/characters/character_animation.h"
#include "game/characters/character_eyes.h"
#include "game/characters/e_instrument.h"
#include "game/characters/face_parts.h"

// A client's face: the makeup colours, eyelash style and lens. The field names are those of the saved
// look, so the roster's record converts one to one.
struct S_CharacterFace {
  engine::Color m_colorLipstick, m_colorBruchCheeks, m_colorBrow, m_colorBrushEylids, m_colorPupil;
  int m_idYelashes = 0;
  int m_idPupil = 0;
};

class C_Character;

// Face part numbers of the colour records: 0 lips, 1 cheeks, 3 brows, 4 eyelids, 5 irises.
enum class E_FacePart : int { lips = 0, cheeks = 1, brows = 3, eylids = 4, pupils = 5 };

struct S_CharacterLinks {
  // The saved face of client `id` (the roster's record of the client in use); empty: none saved.
  std::function<std::optional<S_CharacterFace>(int id)> f_getSavedFace;
  // Records a saved colour as the colour in use and tints the part (the instrument controller's
  // f_SetStartCharacter with id 0).
  std::function<void(E_FacePart part, const engine::Color& color, C_Character& figure)> f_setStartCharacter;
  // The background's reaction to the figure arriving (the instrument controller's f_ReactMuveBG).
  std::function<void(int id)> f_ReactMuveBG;
  // Closes the item scaler (a press on the figure).
  std::function<void()> f_closeItemsScaler;
};

class C_Character : public A_CharacterAnimation {
 public:
  static inline S_CharacterLinks ms_links;

  engine::Ref<engine::GameObject> mt_trans;  // the figure's own object
  engine::Ref<C_Lips> c_lips;
  engine::Ref<C_Cheek> c_cheek;
  engine::Ref<C_Yelashes> c_yelashes;
  engine::Ref<C_Brow> c_brow;
  engine::Ref<C_Eylids> c_eylids;
  engine::Ref<C_CharacterHeadAndPupil> c_headAndPupil;
  std::vector<SpriteRef> ms_maskActivSR;  // mask interaction follows the placement id
  engine::Ref<engine::BoxCollider2D> mc_collider;
  bool m_start = false;           // being set up: reactions are suppressed
  bool m_workInstrument = false;  // an instrument works on the client

  int m_idCharacter = 0;                          // the client's id
  S_CharacterFace s_startFace;                    // her start colours and eyelash style (lens 0)
  std::vector<engine::SpritePtr> ms_pupilSprite;  // the pupil sprite of each lens id

  // Mask interaction of ms_maskActivSR = `_id` (0 none, 1 inside, 2 outside a mask), then the placement.
  void f_SetParent(int _id) override;
  // The salon entry: placement 0, shown, eyes open and centred, the face set (start look when
  // `_newCharacter`, else the saved face), then the walk-in.
  void f_SetActiv(bool _returnShop, bool _newCharacter);
  // Puts the saved face of client `_idCharacter` onto the figure (`_mask` has no effect).
  void f_SetStart(int _idCharacter, bool _mask);
  // The same for a given saved face.
  void f_SetStart(const S_CharacterFace& _saved);
  // Local position (-2, 0.5, 0), scale (0.9, 0.9, 1): off stage to the left, before the walk-in.
  void f_InitTrans();
  void f_RandomKissing();
  void f_RandomWondering(bool _dress);
  void f_SetWorkInstrument(bool _work, E_Instrument _instrument);
  // While an instrument works: the eyes follow the pointer.
  void f_WorkInstrument();
  // The chair moved to position `_activ` (0 to 4).
  void f_Muve(int _activ);
  // Her height and size at the accessories (chair position 2).
  static constexpr float kDressY = 0.62f;
  static constexpr float kDressScale = 0.64f;
  // Before the big mirror of the dress station (chair position 4): small and high enough that her whole
  // outfit, trousers too, shows above the table, with the mirror round her.
  static constexpr float kMirrorY = 0.8f;
  static constexpr float kMirrorScale = 0.46f;
  void f_OnOffCollider(bool _activ);

  void f_SetLipstick(const engine::Color& _color);
  void f_SetCheek(const engine::Color& _color);
  void f_SetBrow(const engine::Color& _color);
  void f_SetEylids(const engine::Color& _color);
  void f_SetPupil(const engine::Color& _color);
  void f_SetPupil(const engine::SpritePtr& _sprite);
  // Changes the eyelash style, then reacts (f_RandomWondering(false)).
  void f_SetYelashes(int _id);

  // Tints one face part directly.
  void f_TintPart(E_FacePart _part, const engine::Color& _color);
  // The pupil sprite of lens `_id`; null (logged) when there is none.
  engine::SpritePtr f_PupilSprite(int _id) const;

  // The pupils' reach from the eye centre (scene units in the head's frame).
  float m_pupilTravel = 0.02f;
  // The box the leading pupil is held in, within the reach.
  engine::Vec2 m_pupilBox{0.04f, 0.03f};

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine IEActiv();
  engine::Routine IEMuve(int _activ);
};
