// The roster's saved looks: one record per client, kept for the run and in the client's own file
// "Section_" + id + ".json" in the data folder (format in look_file.h).
//
//   auto& roster = host.AddComponent<C_CharcaterController>();
//   roster.f_SetStartLooks(LoadClientStartLooks());   // start looks (client_start_looks.h): the roster
//   roster.f_Init();                                  // registers mc_this, names the files
//   roster.f_SetInit();                               // every client's file read whole
//   roster.m_idCharacter = 2;                         // the client in use
//   if (roster.f_NewCaracterReturn(2)) roster.f_SetNewCharacterInfo();
//   roster.f_SettItem(E_ScrollChoiseCategory::lipstick, colour);   // stored, file saved at once
//
// Every change is saved at once, whole and atomically: the file's bytes go to the storage's background
// writer, so the main thread never waits for the disk, and reads of the file see them at once. A file
// that cannot be read or holds no sound record (not JSON, empty, wrong types, a strand count other than
// the client's start layout) is kept aside as ".bad" with one log line naming the file and the field;
// that client starts fresh and the others load as usual. A write that fails is logged and tried again
// with the next write.
//
// This class keeps the records and their files, and moves the salon figures (c_character, by client id)
// between their placements: 0 in the salon, 1 inside the start stage's right choice frame
// (character_controller_figures.cpp). Laying out the hair and dressing the item holders are the hair
// and item parts; they call in here for the records (f_GetPosInfo, f_DoneWorkInstrument, ...).
#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "game/characters/e_scroll_choice_category.h"
#include "game/characters/s_clothing_and_dress.h"
#include "game/characters/s_hair_start_pos_info.h"
#include "game/characters/s_tail_info_used.h"
#include "game/characters/s_used_character_info.h"

// The lens frame's view of the client in use: her pupil shape and lens colour. Not saved.
struct S_PupilInfo {
  int m_idPupil = 0;
  engine::Color mc_color = engine::Color::Clear();
};

class C_Character;
namespace engine {
class Transform;
}

class C_CharcaterController : public engine::Component {
 public:
  static inline engine::Service<C_CharcaterController> mc_this{"C_CharcaterController"};

  int m_idCharacter = 0;                                  // the client in use
  std::vector<S_UsedCharacterInfo> s_usedCharacterInfo;   // by client id; its length is the roster
  std::vector<S_UsedCharacterInfo> s_startCharacterInfo;  // by client id: the start looks (scene data)
  std::vector<std::string> ms_pathSection;                // by client id: the file's name in the data folder
  std::vector<engine::Ref<C_Character>> c_character;      // by client id: the salon figures (scene data)
  engine::Ref<C_Character> c_usedCharacter;               // the salon figure in use (f_ChoiseCharacter)
  // By client id: the head anchor of her salon figure, the point the hair hangs from (the hair controller
  // adds its own offset up to the head pivot). Scene data; see f_HeadCharacter.
  std::vector<engine::Ref<engine::GameObject>> mg_headCharacter;

  ~C_CharcaterController() override;

  // Scene data: the start look of every client (her start strands, makeup colours, eyelash style and
  // start outfit). Each client's record starts as her start look, not used. Call before f_Init.
  void f_SetStartLooks(std::vector<S_UsedCharacterInfo> _looks);

  // Registers mc_this and names every client's file.
  void f_Init();
  // Replaces the record of every client whose file exists by the file's content (f_GetCharacterInfo).
  void f_SetInit();
  // The look saved in client `_id`'s file; `_info` when there is no file. A damaged file is set aside
  // (logged) and `_info` is returned.
  S_UsedCharacterInfo f_GetCharacterInfo(const S_UsedCharacterInfo& _info, int _id);

  // True when client `_idCharacter` starts fresh: her file is missing (her record is then marked not
  // used) or her record is not used.
  bool f_NewCaracterReturn(int _idCharacter);
  // Resets the client in use to her start look (not used, no extension, lens 0) and writes her file.
  void f_SetNewCharacterInfo();

  // The record of the client in use (an empty record, logged, when m_idCharacter is not in the roster).
  const S_UsedCharacterInfo& f_GetUsedCharacterInfo() const;
  // Writes the record of the client in use to her file, replacing it.
  void f_SetUsedCharacterInfo();
  // Marks the client in use as worked on (her file is written by the change that follows).
  void f_SaveCharacterUsed();

  // A makeup colour: lipstick, bruchCheeks, brow, brushEylids or lenses store `_color` in the matching
  // field; other categories store nothing. Then marks used and writes the file.
  void f_SettItem(E_ScrollChoiseCategory _category, const engine::Color& _color);
  // An item pick: marks used, then f_SettItem(_idCategory, _idItems).
  void f_ChoiseItems(int _idCategory, int _idItems);
  // Item categories: 0 lipstick, 1 cheeks, 2 eyelashes, 3 brows, 4 eyelids, 5 glasses, 6 hats,
  // 7 earrings, 8 jewellery, 9 dress, 10 trousers, 11 stickers, 12 lenses, 13 hair extension.
  // Eyelashes and lenses store the id; a dress makes every dress entry that item alone; trousers make
  // entry 0 of the trousers that item alone (created when there is none). The placed categories
  // (glasses, hats, earrings, jewellery, stickers) reach the record from the item holders through
  // f_SetNewDecorInfo. The file is written in every case.
  void f_SettItem(int _idCategory, int _idItems);
  // The placed items of a decor category changed: 0 glasses, 1 hats, 2 earrings, 3 jewellery and
  // 6 stickers replace that list by `_info`; others change no list. Marks used, writes the file.
  void f_SetNewDecorInfo(std::span<const S_ClothingAndDress> _info, int _idCategory);
  // After an instrument stroke: marks used, stores the strands and the extension, writes the file.
  // Strands are stored only when there is one per strand of the client's start layout (otherwise the
  // file would not load again; logged, the saved strands are kept).
  void f_DoneWorkInstrument(std::span<const S_HairStartPosInfo> _hair, const S_TailInfoUsed& _tail);

  // --- the salon figures (character_controller_figures.cpp) ---
  // Every salon figure to placement 0 and hidden.
  void f_InitCharacter();
  // The figure of m_idCharacter becomes the one in use; returns m_idCharacter.
  int f_ChoiseCharacter();
  // Salon figure `_id` into placement 1 (inside the right choice frame, drawn only inside its mask) with
  // the saved face of the client in use, shown. Her hair is laid out by the start stage after this.
  void f_SetCharacter(int _id);
  // The figure in use walks into the salon (start face when she starts fresh, else her saved face), and
  // her hair is laid out on her head from her record. The salon stage calls it with false.
  void f_ActivCharacter(bool _shop);
  // The head anchor of client `_id`'s salon figure; null (logged) when there is none.
  // The anchor the hair hangs from belongs to the salon's instrument controller (its mt_headCharacter by
  // client id); until that controller is in the scene the roster's own list mg_headCharacter serves, so
  // every caller asks here and only this function changes when the controller takes it over.
  engine::Transform* f_HeadCharacter(int _id) const;
  // The hair's strands drawn only inside a mask (the choice frame) or everywhere (the salon).
  static void f_MaskHair(bool _insideMask);

  // The strands, the extension and the lens of the client in use.
  const std::vector<S_HairStartPosInfo>& f_GetPosInfo() const { return f_GetUsedCharacterInfo().l_allHair; }
  const S_TailInfoUsed& f_GetTail() const { return f_GetUsedCharacterInfo().s_tail; }
  S_PupilInfo f_GetPupilInfo() const;

 private:
  // The record of the client in use, or null (logged with `caller`) when she is not in the roster.
  S_UsedCharacterInfo* UsedRecord(const char* caller);
  bool InRoster(int id) const;
  // The number of strands a saved look of client `id` must hold.
  size_t StrandCount(int id, const S_UsedCharacterInfo& fallback) const;
  S_UsedCharacterInfo StartRecord(int id) const;
  // Writes client `id`'s file, then any file whose last write failed.
  void WriteCharacter(int id);
  bool WriteFile(int id);

  std::vector<bool> ml_unsaved;  // by client id: the last write failed
};
