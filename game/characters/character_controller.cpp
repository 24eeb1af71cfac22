/*
 * Holds every client's look in memory and mirrors changes to one file per client. f_SetStartLooks
 * sizes the roster, f_Init names the files and f_SetInit reads them; the order matters because an
 * id is accepted only when it has both a record and a file name. Changes to the client in use
 * fetch her record through UsedRecord, edit it in place and save through WriteCharacter, while
 * ml_unsaved remembers failed writes for a later retry. The start looks stay untouched as the
 * reference for resets, damaged fields and strand counts.
 */
#include "game/characters/character_controller.h"

#include "engine/core/log.h"
#include "game/characters/look_file.h"
#include "game/items/items_controller.h"
#include "game/shell/storage_access.h"

namespace {

// Null while there is no storage. Loading then leaves the records as they are, and a save counts
// as a failed write.
engine::DataFolder* Files() {
  engine::StorageSystem* storage = GameStorage();
  return storage ? &storage->files() : nullptr;
}

}  // namespace

C_CharcaterController::~C_CharcaterController() {
  mc_this.Unregister(this);
}

void C_CharcaterController::f_SetStartLooks(std::vector<S_UsedCharacterInfo> _looks) {
  s_startCharacterInfo = std::move(_looks);
  s_usedCharacterInfo.clear();
  for (size_t id = 0; id < s_startCharacterInfo.size(); ++id) {
    // Going through StartRecord clears the used flag, extension and lens, whatever the start looks
    // hold. Pushing in order keeps the index equal to the client id.
    s_usedCharacterInfo.push_back(StartRecord(static_cast<int>(id)));
  }
}

// The names follow the number of records at this moment. Clients added afterwards have no file
// name, so InRoster refuses them until this runs again.
void C_CharcaterController::f_Init() {
  mc_this.Register(this);
  ms_pathSection.clear();
  for (size_t id = 0; id < s_usedCharacterInfo.size(); ++id) {
    ms_pathSection.push_back(LookFileName(static_cast<int>(id)));
  }
  ml_unsaved.assign(s_usedCharacterInfo.size(), false);
}

void C_CharcaterController::f_SetInit() {
  engine::DataFolder* files = Files();
  if (!files) return;
  // Both lengths bound the loop, because the roster may have been replaced since the files were
  // named: with 5 records and 3 names only clients 0 to 2 are read.
  for (size_t id = 0; id < s_usedCharacterInfo.size() && id < ms_pathSection.size(); ++id) {
    // Taken also covers a name held by something other than a file, which f_GetCharacterInfo then
    // moves out of the way.
    if (!files->Taken(ms_pathSection[id])) continue;
    s_usedCharacterInfo[id] = f_GetCharacterInfo(s_usedCharacterInfo[id], static_cast<int>(id));
  }
}

// Returns the look without storing it; f_SetInit puts it into the roster. It can still change the
// disk, since a damaged file is set aside and a repaired one is written.
S_UsedCharacterInfo C_CharcaterController::f_GetCharacterInfo(const S_UsedCharacterInfo& _info, int _id) {
  engine::DataFolder* files = Files();
  if (!files || !InRoster(_id)) return _info;
  const std::string& name = ms_pathSection[static_cast<size_t>(_id)];
  if (!files->Taken(name)) return _info;

  // A folder, a pipe or a link in the file's place reads as nothing; setting it aside frees the name
  // for the next save.
  std::optional<std::string> text =
      files->Exists(name) ? files->ReadFile(name, kMaxLookFileBytes) : std::optional<std::string>();
  // Two fallbacks are in play: `start` fills single fields that are bad, while `_info` is returned
  // whole when nothing can be read.
  const S_UsedCharacterInfo start = StartRecord(_id);
  LookRead read;
  if (!text) {
    read.problem = files->Exists(name) ? "it could not be read" : "it is not a file";
  } else {
    read = LookFromText(*text, start);
  }
  if (!read.readable) {
    bool kept = files->SetAside(name);
    engine::LogWarning("C_CharcaterController: ", name, " holds nothing that can be read (", read.Describe(),
                       "); client ", _id, " starts fresh",
                       kept ? engine::Cat(", the file is kept as ", name, ".bad") : "");
    return _info;
  }

  // Only what is damaged is lost: each bad field has kept its start value.
  S_UsedCharacterInfo info = std::move(read.info);
  std::vector<RecordFault> faults = std::move(read.faults);
  // A problem that names no field gets an entry with an empty field name, so it is still logged
  // and repaired instead of passing as a good look.
  if (!read.ok() && faults.empty()) faults.push_back({"", read.Describe()});
  const size_t strands = StrandCount(_id, _info);
  // The strand list is replaced whole, never padded or cut. If the start layout has 40 strands and
  // the file 38, all 40 start strands are used and the 38 are dropped from the look.
  if (info.l_allHair.size() != strands) {
    faults.push_back({"l_allHair", engine::Cat(info.l_allHair.size(), " strands where the start layout has ",
                                               strands, "; her hair takes the start layout")});
    info.l_allHair = start.l_allHair;
  }
  if (faults.empty()) return info;

  // Limits the log for a badly damaged file: 11 faults give eight lines and then one that says 3
  // more.
  constexpr size_t kLoggedFaults = 8;
  for (size_t i = 0; i < faults.size() && i < kLoggedFaults; ++i) {
    engine::LogWarning("C_CharcaterController: ", name, ": ", faults[i].field.empty() ? "" : faults[i].field,
                       faults[i].field.empty() ? "" : ": ", faults[i].problem, "; it takes its default");
  }
  if (faults.size() > kLoggedFaults)
    engine::LogWarning("C_CharcaterController: ", name, ": ", faults.size() - kLoggedFaults,
                       " more bad fields");
  // The repaired look replaces the file only once the original is kept beside it.
  const bool kept = files->SetAside(name);
  // The && skips the write when setting aside failed, so the only copy of the original is not
  // overwritten.
  const bool written = kept && files->WriteFile(name, LookToLine(info));
  engine::LogWarning(
      "C_CharcaterController: client ", _id, " keeps the rest of her look",
      kept ? engine::Cat("; the original is kept as ", name, ".bad") : "; the original stays as it is",
      written || !kept ? "" : ", and the repaired look could not be written yet");
  return info;
}

// More than a query: when her file or the storage is missing, it also clears m_used in the record.
// A client marked used earlier in the run then starts fresh again.
bool C_CharcaterController::f_NewCaracterReturn(int _idCharacter) {
  if (!InRoster(_idCharacter)) {
    engine::LogWarning("C_CharcaterController::f_NewCaracterReturn: client ", _idCharacter,
                       " is not in the roster");
    // An unknown id counts as fresh, so the caller never expects a saved look for it.
    return true;
  }
  S_UsedCharacterInfo& info = s_usedCharacterInfo[static_cast<size_t>(_idCharacter)];
  engine::DataFolder* files = Files();
  if (!files || !files->Exists(ms_pathSection[static_cast<size_t>(_idCharacter)])) info.m_used = false;
  return !info.m_used;
}

void C_CharcaterController::f_SetNewCharacterInfo() {
  S_UsedCharacterInfo* info = UsedRecord("f_SetNewCharacterInfo");
  if (!info) return;
  *info = StartRecord(m_idCharacter);
  // Her start outfit, as the start screen showed it, becomes her first saved outfit.
  C_ItemsController* items = C_ItemsController::mc_this.get();
  // Stays empty without an items controller; the record then keeps the outfit from its start look.
  S_ItemLists lists;
  if (items) {
    lists = items->f_GetItemsStart(m_idCharacter);
    info->s_glasses = lists[0];
    info->s_hats = lists[1];
    info->s_earrings = lists[2];
    info->s_jewelry = lists[3];
    info->s_dress = lists[4];
    info->s_pants = lists[5];
    info->s_stick = lists[6];
  }
  // The outfit is copied in before this write, so the first file already holds it. StartRecord
  // left m_used false, so writing the file does not by itself end her fresh state.
  WriteCharacter(m_idCharacter);
  if (items) items->f_SetCharacter(m_idCharacter, lists);
}

const S_UsedCharacterInfo& C_CharcaterController::f_GetUsedCharacterInfo() const {
  // Static, because the function returns a reference that must outlive the call.
  static const S_UsedCharacterInfo kNone;
  if (!InRoster(m_idCharacter)) {
    engine::LogWarning("C_CharcaterController: the client in use (", m_idCharacter,
                       ") is not in the roster; an empty look stands in");
    return kNone;
  }
  return s_usedCharacterInfo[static_cast<size_t>(m_idCharacter)];
}

void C_CharcaterController::f_SetUsedCharacterInfo() {
  if (UsedRecord("f_SetUsedCharacterInfo")) WriteCharacter(m_idCharacter);
}

void C_CharcaterController::f_SaveCharacterUsed() {
  // Changes memory only; the flag reaches the file with the next write of her record.
  if (S_UsedCharacterInfo* info = UsedRecord("f_SaveCharacterUsed")) info->m_used = true;
}

void C_CharcaterController::f_SettItem(E_ScrollChoiseCategory _category, const engine::Color& _color) {
  S_UsedCharacterInfo* info = UsedRecord("f_SettItem");
  if (!info) return;
  switch (_category) {
    case E_ScrollChoiseCategory::lipstick:
      info->m_colorLipstick = _color;
      break;
    case E_ScrollChoiseCategory::bruchCheeks:
      info->m_colorBruchCheeks = _color;
      break;
    case E_ScrollChoiseCategory::brow:
      info->m_colorBrow = _color;
      break;
    case E_ScrollChoiseCategory::brushEylids:
      info->m_colorBrushEylids = _color;
      break;
    case E_ScrollChoiseCategory::lenses:
      info->m_colorPupil = _color;
      break;
    default:
      break;
  }
  // Set for every category, even one that stored no colour above.
  info->m_used = true;
  WriteCharacter(m_idCharacter);
}

void C_CharcaterController::f_ChoiseItems(int _idCategory, int _idItems) {
  // Must come first: the item overload of f_SettItem writes the file without setting m_used
  // itself, so the flag has to be in the record by then.
  f_SaveCharacterUsed();
  f_SettItem(_idCategory, _idItems);
}

void C_CharcaterController::f_SettItem(int _idCategory, int _idItems) {
  S_UsedCharacterInfo* info = UsedRecord("f_SettItem");
  if (!info) return;
  S_ClothingAndDress alone;  // the item alone: no paths, no positions, rotation and scale 0
  alone.m_usedId = _idItems;
  // The placed categories are added by the item holders, which hand their whole list back through
  // f_SetNewDecorInfo; the returned records are not stored again.
  C_ItemsController* items = C_ItemsController::mc_this.get();
  switch (_idCategory) {
    case 2:
      info->m_idYelashes = _idItems;
      break;
    case 5:
    case 6:
    case 8:
      // Turns the pick's category into the list number that f_SetNewDecorInfo uses: 5 becomes 0
      // (glasses), 6 becomes 1 (hats) and 8 becomes 3 (jewellery).
      if (items) items->f_SetDecor(_idItems, _idCategory == 5 ? 0 : _idCategory == 6 ? 1 : 3);
      break;
    case 7:
      if (items) {
        items->f_SetDecorEarring(_idItems, 2, 0);
        items->f_SetDecorEarring(_idItems, 2, 1);
      }
      break;
    case 9:
      // A look saved without a dress entry gets one, so the pick is kept.
      if (info->s_dress.l_info.empty()) info->s_dress.l_info.emplace_back();
      for (S_ClothingAndDress& dress : info->s_dress.l_info) dress = alone;
      if (items) items->f_SetDress(_idItems, false);
      break;
    case 10:
      if (info->s_pants.l_info.empty()) info->s_pants.l_info.emplace_back();
      // Only entry 0 changes and later entries stay: ids 7 and 9 with a pick of 4 become 4 and 9.
      // The dress case above overwrites every entry.
      info->s_pants.l_info[0] = alone;
      if (items) items->f_SetDress(_idItems, true);
      break;
    case 11:
      if (items) items->f_SetSticer(_idItems, 6);
      break;
    case 12:
      info->m_idPupil = _idItems;
      break;
    default:
      break;
  }
  WriteCharacter(m_idCharacter);
}

void C_CharcaterController::f_SetNewDecorInfo(std::span<const S_ClothingAndDress> _info, int _idCategory) {
  S_UsedCharacterInfo* info = UsedRecord("f_SetNewDecorInfo");
  if (!info) return;
  info->m_used = true;
  // Stays null for categories without a placed list, such as 4 and 5; the record is still marked
  // used and written.
  S_ClotherAndDressUsed* list = nullptr;
  switch (_idCategory) {
    case 0:
      list = &info->s_glasses;
      break;
    case 1:
      list = &info->s_hats;
      break;
    case 2:
      list = &info->s_earrings;
      break;
    case 3:
      list = &info->s_jewelry;
      break;
    case 6:
      list = &info->s_stick;
      break;
    default:
      break;
  }
  // The whole list is replaced, so an empty `_info` clears the category. `_info` must not view
  // this same list, because assign may free its storage while copying.
  if (list) list->l_info.assign(_info.begin(), _info.end());
  WriteCharacter(m_idCharacter);
}

void C_CharcaterController::f_DoneWorkInstrument(std::span<const S_HairStartPosInfo> _hair,
                                                 const S_TailInfoUsed& _tail) {
  S_UsedCharacterInfo* info = UsedRecord("f_DoneWorkInstrument");
  if (!info) return;
  info->m_used = true;
  size_t strands = StrandCount(m_idCharacter, *info);
  if (_hair.size() == strands) {
    info->l_allHair.assign(_hair.begin(), _hair.end());
  } else {
    engine::LogError("C_CharcaterController::f_DoneWorkInstrument: ", _hair.size(), " strands for client ",
                     m_idCharacter, ", whose start layout has ", strands, "; the saved strands are kept");
  }
  // Stored even when the strands were refused, so the extension and the strands can come from
  // different strokes.
  info->s_tail = _tail;
  WriteCharacter(m_idCharacter);
}

S_PupilInfo C_CharcaterController::f_GetPupilInfo() const {
  const S_UsedCharacterInfo& info = f_GetUsedCharacterInfo();
  return {info.m_idPupil, info.m_colorPupil};
}

// The pointer leads into the roster vector, so it holds only until f_SetStartLooks rebuilds the
// records.
S_UsedCharacterInfo* C_CharcaterController::UsedRecord(const char* caller) {
  if (InRoster(m_idCharacter)) return &s_usedCharacterInfo[static_cast<size_t>(m_idCharacter)];
  engine::LogWarning("C_CharcaterController::", caller, ": the client in use (", m_idCharacter,
                     ") is not in the roster of ", s_usedCharacterInfo.size(), "; nothing is changed");
  return nullptr;
}

// Checks both vectors because callers index the record and the file name after this single test.
bool C_CharcaterController::InRoster(int id) const {
  return id >= 0 && static_cast<size_t>(id) < s_usedCharacterInfo.size() &&
         static_cast<size_t>(id) < ms_pathSection.size();
}

// `fallback` counts only for an id without a start look; the look's own strand count is then the
// measure, so a comparison with it cannot fail.
size_t C_CharcaterController::StrandCount(int id, const S_UsedCharacterInfo& fallback) const {
  if (id >= 0 && static_cast<size_t>(id) < s_startCharacterInfo.size()) {
    return s_startCharacterInfo[static_cast<size_t>(id)].l_allHair.size();
  }
  return fallback.l_allHair.size();
}

// An id without a start look gets a default record, with the same fields reset below.
S_UsedCharacterInfo C_CharcaterController::StartRecord(int id) const {
  S_UsedCharacterInfo info;
  if (id >= 0 && static_cast<size_t>(id) < s_startCharacterInfo.size()) {
    info = s_startCharacterInfo[static_cast<size_t>(id)];
  }
  info.m_used = false;
  info.s_tail = S_TailInfoUsed();
  // -1 means no extension.
  info.s_tail.m_idTail = -1;
  info.m_idPupil = 0;
  return info;
}

// Files that failed earlier are retried only after this write succeeds. If client 1 failed before
// and client 2 now saves, client 1 is written too; if client 2 fails, client 1 waits.
void C_CharcaterController::WriteCharacter(int id) {
  if (!WriteFile(id)) return;
  for (size_t other = 0; other < ml_unsaved.size(); ++other) {
    if (ml_unsaved[other] && static_cast<int>(other) != id) WriteFile(static_cast<int>(other));
  }
}

// Does not check `id`; callers pass one that UsedRecord accepted or that an earlier write flagged.
bool C_CharcaterController::WriteFile(int id) {
  const size_t i = static_cast<size_t>(id);
  // Covers a roster that grew since f_Init, and must come before the flag is set by index below.
  if (ml_unsaved.size() < s_usedCharacterInfo.size()) ml_unsaved.resize(s_usedCharacterInfo.size(), false);
  engine::DataFolder* files = Files();
  bool written = files && files->WriteFile(ms_pathSection[i], LookToLine(s_usedCharacterInfo[i]));
  if (!written) {
    engine::LogError("C_CharcaterController: the look of client ", id, " was not saved to ",
                     ms_pathSection[i], "; it is kept and written again with the next save");
  }
  // Success clears the flag, which ends the retries; failure leaves the record in memory as the
  // copy to write later.
  ml_unsaved[i] = !written;
  return written;
}
