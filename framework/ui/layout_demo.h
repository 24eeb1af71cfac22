// A demonstration overlay made only of the layout framework's pieces: the root's dark backdrop, a
// rounded panel with a localised title, a music and a sound switch, the language in force with its
// flag, an exit button and a scrolling legal text. Its look comes from assets/data/layout_demo.json.
//
//   LayoutDemo* demo = LayoutDemo::Create();   // built through CreateLayout("LayoutDemo", 3), registered
//   demo->Show();                              // backdrop and full-screen blockers on
//
// The switches only show their state here: the real settings overlay stores them. Main thread only.
#pragma once
#include <nlohmann/json.hpp>

#include "framework/ui/a_view.h"
#include "framework/ui/z_image.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace Zelk::SDK::UI {

class Scroll;

class LayoutDemo final : public ALayout {
 public:
  static constexpr const char* kName = "LayoutDemo";
  static constexpr const char* kData = "data/layout_demo.json";

  // The object's content (the CreateLayout builder).
  static LayoutDemo& Build(engine::GameObject& obj);
  // Through the root: created 3 in front of the camera and registered, hidden. Null without a root.
  static LayoutDemo* Create();

  void Show() override;
  void Hide() override;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }

  bool music() const { return m_music.on; }
  bool sound() const { return m_sound.on; }
  AButton* exitButton() const { return m_exit; }
  AButton* musicButton() const { return m_music.button; }
  Scroll* scroll() const { return m_scroll; }
  engine::Transform* scrollContent() const;

 protected:
  void Update() override;

 private:
  struct Switch {
    AButton* button = nullptr;
    ZImage icon, bg, knob;
    engine::TextMesh* label = nullptr;
    bool on = true;
  };
  void Init();
  void Layout(bool landscape);
  void PlaceSwitch(Switch& s, const nlohmann::json& row, const nlohmann::json& o);
  void SetSwitch(Switch& s, bool on);
  void PlaceLanguage(const nlohmann::json& row, const nlohmann::json& o);
  void FitLanguageName();
  // Right to left: the rows, the legal box and the exit button mirrored, the texts aligned right.
  void Mirror(bool rightToLeft);
  void RefreshSprites();

  nlohmann::json m_data;
  ZImage m_shadow, m_panel, m_header, m_legalBox;
  engine::TextMesh* m_title = nullptr;
  engine::TextMesh* m_legalTitle = nullptr;
  engine::TextMesh* m_legalText = nullptr;
  AButton* m_exit = nullptr;
  ZImage m_exitImage;
  Switch m_music, m_sound;
  struct {
    ZImage flag;
    engine::TextMesh* label = nullptr;
    engine::TextMesh* name = nullptr;
  } m_language;
  Scroll* m_scroll = nullptr;
  engine::Transform* m_legalFrame = nullptr;   // the box, holding the drag area and the mask
  engine::Transform* m_scrollRoot = nullptr;   // the content's parent: content y 2 puts the text at the top
  engine::Transform* m_textEnd = nullptr;      // the lowest element of the content
  engine::Transform* m_legalBottom = nullptr;  // the level the text's end stops at
  bool m_dragging = false;
  bool m_landscape = false;
};

}  // namespace Zelk::SDK::UI
