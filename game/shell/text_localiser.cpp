/*
 * Picks a text set from the device language and writes its entries into the text meshes, matching
 * them by position. Start runs this once with the device's language, or with English when there is
 * no device system.
 */
#include "game/shell/text_localiser.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/device_system.h"
#include "engine/platform/system_language.h"

int C_TextLocalizator::f_TextLanguage(int _systemLanguage) {
  switch (_systemLanguage) {
    case 3:
    case 30:
    case 38:
      return 1;
    case 5:
    case 34:
      return 2;
    default:
      return 0;
  }
}

void C_TextLocalizator::Start() {
  engine::Engine* e = engine::Engine::Current();
  auto* ds = e ? e->GetSystem<engine::DeviceSystem>() : nullptr;
  int language = ds ? ds->device().LanguageNumber() : engine::kSystemLanguageEnglish;
  f_Apply(f_TextLanguage(language));
}

void C_TextLocalizator::f_Apply(int id) {
  auto pick = [&](const std::vector<std::string> S_Text::*list, size_t i) -> const std::string* {
    // Tries the wanted set, then set 0. With three sets, id 5 goes straight to set 0; id 2 falls
    // back only for entries its list is too short for. An entry that exists but is empty still
    // counts as found.
    for (int set : {id, 0}) {
      if (set < 0 || set >= static_cast<int>(s_text.size())) continue;
      const auto& entries = s_text[set].*list;
      if (i < entries.size()) return &entries[i];
    }
    return nullptr;
  };
  auto fill = [&](const std::vector<engine::TextMesh*>& meshes,
                  const std::vector<std::string> S_Text::*list) {
    for (size_t i = 0; i < meshes.size(); ++i) {
      if (!meshes[i]) continue;
      if (const std::string* text = pick(list, i)) {
        meshes[i]->SetText(*text);
      } else {
        engine::LogWarning("C_TextLocalizator: no text ", i, " in set ", id, " or in English");
      }
    }
  };
  fill(mt_text, &S_Text::ms_text);
  fill(mt_textUI, &S_Text::ms_textUI);
}
