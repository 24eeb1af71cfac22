// C_TextLocalizator: Puts the right language into the game's fixed texts when its object starts: Belarusian,
// Russian and Ukrainian devices read set 1, Catalan and Spanish set 2, every other language set 0 (English).
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/text/text_mesh.h"

struct S_Text {
  std::string ms_name;
  std::vector<std::string> ms_text;    // one per entry of mt_text
  std::vector<std::string> ms_textUI;  // one per entry of mt_textUI
};

class C_TextLocalizator : public engine::Component {
 public:
  std::vector<engine::TextMesh*> mt_text;    // world-space texts
  std::vector<engine::TextMesh*> mt_textUI;  // interface texts
  std::vector<S_Text> s_text;                // 0 English, 1 Russian, 2 Spanish

  // The text set for a device language in the platform's numbering.
  static int f_TextLanguage(int _systemLanguage);
  // Fills every text from set `id` (set 0 where the set or an entry is missing).
  void f_Apply(int id);

 protected:
  void Start() override;
};
