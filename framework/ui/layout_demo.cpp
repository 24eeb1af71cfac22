/*
 * Shows a settings panel with two switches, a language row and a scrollable legal text, placed by
 * numbers from a layout file with built-in fallbacks. Init creates every object once; Layout then
 * sizes and places them for the current orientation, and SetLanguage fills in the texts and runs
 * Layout again because their widths have changed. Layout works left to right and mirrors the
 * result as its last step. Update gives the pointer to the legal text while it is being dragged
 * and otherwise to the buttons, whose taps arrive in OnClick.
 */
#include "framework/ui/layout_demo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/dialog_parts.h"
#include "framework/ui/layouts.h"
#include "framework/ui/legal_documents.h"
#include "framework/ui/locales.h"
#include "framework/ui/readable_text.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/scroll.h"

namespace Zelk::SDK::UI {
namespace {

using engine::GameObject;
using engine::Vec2;
using json = nlohmann::json;

// Sorting orders on the overlay layer, back to front.
enum Order { kShadow = 10, kPanel, kHeader, kLegalBox, kLegalText, kIcon, kKnob, kTitle };

constexpr float kButtonZ = -0.01f;  // buttons lie just in front of the panel, so taps find them first

// The layout file's reader; the layout is placed again at every turn of the screen, so a bad field is
// logged once.
engine::JsonReader& In() {
  // One reader serves the whole program, as it has to remember which fields it has already logged.
  static engine::JsonReader in = [] {
    engine::JsonReader r(LayoutDemo::kData);
    r.LogEachFieldOnce();
    return r;
  }();
  return in;
}

Vec2 Pair(const json& j, const char* key, Vec2 fallback) {
  return In().Pair(j, key, fallback);
}

float Number(const json& j, const char* key, float fallback) {
  return In().Number(j, key, fallback);
}

// A colour of the file's "colors" table.
engine::Color Colour(const json& data, const char* key, const char* fallback) {
  // The fallback must be a valid hex colour, since it is parsed on every call, even when the file
  // has the key.
  return In().Colour(In().Section(data, "colors"), key, engine::Color::FromHex(fallback));
}

GameObject& Child(GameObject& parent, const char* name) {
  return parent.scene().CreateObject(name, &parent.transform());
}

ZImage Image(GameObject& obj, int order) {
  ZImage image(&obj.AddComponent<engine::SpriteRenderer>());
  image.m_spRen->SetSortingLayer(Layouts::kSortingLayer);
  image.m_spRen->SetSortingOrder(order);
  return image;
}

engine::TextMesh& Text(GameObject& obj, int order, engine::HAlign align) {
  auto& text = obj.AddComponent<engine::TextMesh>();
  text.SetSortingLayer(Layouts::kSortingLayer);
  text.SetSortingOrder(order);
  text.SetAlignment(align);
  text.SetVerticalAnchor(engine::VAlign::Middle);
  return text;
}

AButton& Button(GameObject& obj) {
  // Anything that moves a button later has to write kButtonZ again, or the button drops back into
  // the panel's plane and may lose its taps to what lies there.
  obj.transform().SetLocalPosition({0, 0, kButtonZ});
  // The collider gets its size only in Layout, once the sprite's size is known.
  obj.AddComponent<engine::BoxCollider2D>();
  return obj.AddComponent<AButton>();
}

}  // namespace

LayoutDemo& LayoutDemo::Build(GameObject& obj) {
  LayoutDemo& demo = obj.AddComponent<LayoutDemo>();
  demo.Init();
  return demo;
}

// Returns null without a layout root, or when the root's factory yields something other than a
// LayoutDemo. On success the dialog is registered for turns of the screen and left hidden.
LayoutDemo* LayoutDemo::Create() {
  if (!Layouts::mi_this) {
    engine::LogError("LayoutDemo: Create: no layout root (Layouts_Init first)");
    return nullptr;
  }
  auto* demo = dynamic_cast<LayoutDemo*>(Layouts::mi_this->CreateLayout(kName, 3));
  if (!demo) return nullptr;
  Layouts::mi_this->AddFrameSetOrientation(*demo);
  demo->Hide();
  return demo;
}

void LayoutDemo::Init() {
  std::optional<json> data = engine::Resources::ReadJson(kData);
  // A missing file, or one whose top level is not an object, becomes an empty object, so the
  // lookups below find no key and use their fallbacks.
  m_data = data && data->is_object() ? *data : json::object();
  GameObject& root = gameObject();

  m_shadow = Image(Child(root, "Shadow"), kShadow);
  m_shadow.SetColor(Colour(m_data, "shadow", "#5a3a4a40"));
  m_panel = Image(Child(root, "Panel"), kPanel);
  m_panel.SetColor(Colour(m_data, "panel", "#fffaf5"));
  GameObject& header = Child(root, "Header");
  m_header = Image(header, kHeader);
  m_header.SetColor(Colour(m_data, "header", "#ff7eb6"));
  m_title = &Text(Child(root, "Title"), kTitle, engine::HAlign::Center);
  m_title->SetColor(Colour(m_data, "title", "#fffaf5"));
  m_title->SetBold(true);

  GameObject& exit = Child(root, "Exit");
  m_exit = &Button(exit);
  m_exitImage = Image(exit, kTitle);
  m_exitImage.SetColor(Colour(m_data, "exit", "#fffaf5"));

  const char* const names[] = {"Music", "Sound"};
  Switch* switches[] = {&m_music, &m_sound};
  // Names and switches are paired by index, so both arrays must keep the same order.
  for (int i = 0; i < 2; ++i) {
    Switch& s = *switches[i];
    GameObject& row = Child(root, names[i]);
    s.icon = Image(Child(row, "Icon"), kIcon);
    s.icon.SetColor(Colour(m_data, "label", "#5a3a4a"));
    s.label = &Text(Child(row, "Label"), kIcon, engine::HAlign::Left);
    s.label->SetColor(Colour(m_data, "label", "#5a3a4a"));
    GameObject& sw = Child(row, "Switch");
    // The button sits on the track alone; a tap on the row's icon or label does not flip the
    // switch.
    s.button = &Button(sw);
    s.bg = Image(sw, kIcon);
    s.knob = Image(Child(sw, "Knob"), kKnob);
  }

  GameObject& language = Child(root, "Language");
  m_language.flag = Image(Child(language, "Flag"), kIcon);
  m_language.label = &Text(Child(language, "Label"), kIcon, engine::HAlign::Left);
  m_language.label->SetColor(Colour(m_data, "label", "#5a3a4a"));
  m_language.name = &Text(Child(language, "Name"), kIcon, engine::HAlign::Right);
  m_language.name->SetColor(Colour(m_data, "label", "#5a3a4a"));
  m_language.name->SetBold(true);

  GameObject& legal = Child(root, "Legal");
  m_legalFrame = &legal.transform();
  m_legalBox = Image(legal, kLegalBox);
  m_legalBox.SetColor(Colour(m_data, "legalBox", "#fff4e6"));
  // Collider, mask and Scroll share this one object. Update relies on that: it recognises the
  // legal box by finding the Scroll on the object whose collider was hit.
  legal.AddComponent<engine::BoxCollider2D>();
  auto& mask = legal.AddComponent<engine::SpriteMask>();
  const int layer = engine::SortingLayers::ValueOf(Layouts::kSortingLayer);
  // The range is confined to the legal text's sorting order on the overlay layer, so the mask does
  // not act on the panel's other parts.
  mask.SetCustomRange(layer, kLegalText - 1, layer, kLegalText);
  m_legalTitle = &Text(Child(root, "LegalTitle"), kIcon, engine::HAlign::Left);
  m_legalTitle->SetColor(Colour(m_data, "label", "#5a3a4a"));
  m_legalTitle->SetBold(true);
  // ScrollRoot stays fixed inside the box while Content below it is what the scroll moves. The End
  // marker is a child of Content and travels with the text; Bottom hangs from the box and stands
  // still.
  m_scrollRoot = &Child(legal, "ScrollRoot").transform();
  GameObject& content = Child(m_scrollRoot->gameObject(), "Content");
  m_legalText = &Text(Child(content, "Body"), kLegalText, engine::HAlign::Left);
  m_legalText->SetVerticalAnchor(engine::VAlign::Top);
  m_legalText->SetColor(Colour(m_data, "legalText", "#5a3a4a"));
  m_legalText->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  m_legalText->SetRichText(true);
  m_textEnd = &Child(content, "End").transform();
  m_legalBottom = &Child(legal, "Bottom").transform();
  m_scroll = &legal.AddComponent<Scroll>();
  m_scroll->mh_transFrameLegalDetails = m_legalBottom;
  m_scroll->mh_transScroll = &content.transform();

  // The knob and track must already exist here. PlaceSwitch repeats the call later, when the
  // sprites have given the track its real size.
  SetSwitch(m_music, true);
  SetSwitch(m_sound, true);
}

engine::Transform* LayoutDemo::scrollContent() const {
  return m_scroll ? m_scroll->mh_transScroll : nullptr;
}

// Runs at the start of each Layout, before any size is taken from a sprite. Without a sprite
// source the sprites already set are kept.
void LayoutDemo::RefreshSprites() {
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  if (!sprites) return;
  m_shadow.SetSprite(sprites->rect_180_angle_34_pivol_center());
  m_panel.SetSprite(sprites->rect_180_angle_34_pivol_center());
  m_header.SetSprite(sprites->rect_180_angle_34_pivol_center());
  m_legalBox.SetSprite(sprites->rect_180_angle_34_pivol_center());
  m_exitImage.SetSprite(sprites->exit());
  m_music.icon.SetSprite(sprites->music());
  m_sound.icon.SetSprite(sprites->sound());
  for (Switch* s : {&m_music, &m_sound}) {
    s->bg.SetSprite(sprites->switchBg());
    s->knob.SetSprite(sprites->switchPoint());
  }
}

// The order matters: sprites come first, then sizes and places, then the scroll limits taken from
// the laid-out text, and the mirroring last. Safe to repeat, because each place that Mirror flips
// is set afresh here.
void LayoutDemo::Layout(bool landscape) {
  m_landscape = landscape;
  RefreshSprites();
  // One branch yields a temporary, so this is a copy of the section, kept alive by the reference
  // until the method ends.
  const json& o = m_data.contains(landscape ? "landscape" : "portrait")
                      ? m_data[landscape ? "landscape" : "portrait"]
                      : json::object();
  const Vec2 panel = Pair(o, "panel", landscape ? Vec2(2.1f, 1.6f) : Vec2(1.0f, 1.5f));
  m_panel.SetSize(panel);
  m_shadow.SetSize(panel);
  m_shadow.m_spRen->transform().SetLocalPosition({0.0f, -0.025f, 0});

  const float headerH = Number(o, "headerHeight", 0.22f);
  const float inset = 0.035f;
  m_header.SetSize({panel.x - 2 * inset, headerH});
  // In the portrait fallback the panel is 1.5 high and the header 0.22, so the header's centre is
  // at 0.75 - 0.035 - 0.11 = 0.605.
  const float headerY = panel.y / 2 - inset - headerH / 2;
  m_header.m_spRen->transform().SetLocalPosition({0, headerY, 0});
  m_title->SetFontSize(Number(o, "titleSize", 0.085f));
  m_title->transform().SetLocalPosition({0, headerY, 0});

  // The exit button keeps its sprite's size (it changes with the orientation's pixels per unit).
  m_exitImage.SetSize();
  const float exitScale = Number(o, "exitScale", 1);
  m_exit->transform().SetLocalScale(exitScale);
  // The tap area is 1.3 times the sprite, which makes a small button easier to hit. The object's
  // scale applies to it too, so exitScale is not multiplied in here.
  m_exit->GetComponent<engine::BoxCollider2D>()->SetSize(m_exitImage.size() * 1.3f);
  const Vec2 exit = Pair(o, "exit", {panel.x / 2 - 0.09f, headerY});
  m_exit->transform().SetLocalPosition({exit.x, exit.y, kButtonZ});

  // Unless the file gives exactly three rows, all three are replaced. A single malformed row in a
  // list of three is caught later, by the method that places it.
  const json rows =
      o.contains("rows") && o["rows"].is_array() && o["rows"].size() == 3
          ? o["rows"]
          : json::array({json::array({-0.4, 0.42}), json::array({-0.4, 0.25}), json::array({-0.4, 0.08})});
  PlaceSwitch(m_music, rows[0], o);
  PlaceSwitch(m_sound, rows[1], o);
  // Has to follow the music switch, whose icon width sets the column for the flag and label.
  PlaceLanguage(rows[2], o);

  const Vec2 legal = Pair(o, "legal", {0, -0.33f});
  const Vec2 legalSize = Pair(o, "legalSize", {0.88f, 0.7f});
  m_legalFrame->SetLocalPosition({legal.x, legal.y, 0});
  m_legalBox.SetSize(legalSize);
  m_legalFrame->gameObject().GetComponent<engine::BoxCollider2D>()->SetSize(legalSize);
  const float pad = 0.05f;
  // The mask ends 0.045 inside the box while the text starts 0.05 inside, so the first line is not
  // cut. A box 0.7 high gives a mask 0.61 high.
  m_legalFrame->gameObject().GetComponent<engine::SpriteMask>()->SetRect(legalSize - Vec2(0, 2 * pad * 0.9f));
  // The file may ask for larger text but cannot go below the readable size.
  const float textSize = std::max(Number(o, "legalTextSize", 0.042f), ReadableTextSize());
  DialogParts::FitFont(*m_legalTitle, textSize * 1.35f, legalSize.x - 0.04f);
  m_legalTitle->transform().SetLocalPosition(
      {legal.x - legalSize.x / 2 + 0.02f, legal.y + legalSize.y / 2 + textSize * 1.2f, 0});
  m_legalText->SetFontSize(textSize);
  m_legalText->SetWrapWidth(legalSize.x - 2 * pad);
  m_legalText->transform().SetLocalPosition({-legalSize.x / 2 + pad, 0, 0});
  // Content y 2 (the rest of ResetPosition) puts the text's top just inside the box's top.
  const float top = legalSize.y / 2 - pad;
  // For a box 0.7 high, top is 0.3 and the root goes to -1.7; with Content resting at 2 the text
  // begins at 0.3.
  m_scrollRoot->SetLocalPosition({0, top - Scroll::kTopY, 0});
  // Measured only after font size and wrap width are set, since both change the number of lines
  // and with it the height.
  m_textEnd->SetLocalPosition({0, -m_legalText->localBounds().height, 0});
  // The text's end may rise to just inside the box's bottom.
  m_legalBottom->SetLocalPosition({0, -legalSize.y / 2 + pad - Scroll::kBottomMargin, 0});
  // Both markers must be in place by now. The text also returns to its beginning, so a turn of the
  // screen loses the reader's position.
  m_scroll->ResetPosition(m_textEnd);
  // Has to be last and run once per layout: it negates x, so a second run on the same places would
  // undo the first.
  Mirror(OverlaysReadRightToLeft());
}

// A row and the parts inside it are both flipped, because the parts are placed relative to the
// row. A row at -0.4 with its name at 0.8 ends at 0.4; mirrored, the row is at 0.4 and the name at
// -0.8 from it, which is -0.4.
void LayoutDemo::Mirror(bool rightToLeft) {
  // Laid out left to right above; right to left every place is mirrored about the panel's middle and
  // every line starts at its right.
  const auto alignments = {
      std::pair{m_music.label, engine::HAlign::Left}, {m_sound.label, engine::HAlign::Left},
      {m_language.label, engine::HAlign::Left},       {m_language.name, engine::HAlign::Right},
      {m_legalTitle, engine::HAlign::Left},           {m_legalText, engine::HAlign::Left}};
  for (const auto& [text, start] : alignments) {
    const engine::HAlign mirrored =
        start == engine::HAlign::Left ? engine::HAlign::Right : engine::HAlign::Left;
    // Done for both directions and before the early return, so changing back from a right-to-left
    // language restores the alignment.
    text->SetAlignment(rightToLeft ? mirrored : start);
  }
  if (!rightToLeft) return;
  std::vector<engine::Transform*> places = {&m_exit->transform(),
                                            m_legalFrame,
                                            &m_legalTitle->transform(),
                                            &m_legalText->transform(),
                                            m_language.label->transform().parent(),
                                            &m_language.flag.m_spRen->transform(),
                                            &m_language.label->transform(),
                                            &m_language.name->transform()};
  // The knob is not in the list, so on remains the right end of the track in either direction.
  for (Switch* s : {&m_music, &m_sound})
    for (engine::Transform* t : {s->icon.m_spRen->transform().parent(), &s->icon.m_spRen->transform(),
                                 &s->label->transform(), &s->button->transform()})
      places.push_back(t);
  for (engine::Transform* t : places) {
    const engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({-p.x, p.y, p.z});
  }
}

void LayoutDemo::PlaceSwitch(Switch& s, const json& row, const json& o) {
  const Vec2 at = row.is_array() && row.size() == 2 && row[0].is_number() && row[1].is_number()
                      ? Vec2(row[0].get<float>(), row[1].get<float>())
                      : Vec2(-0.4f, 0.3f);
  const float width = Number(o, "rowWidth", 0.8f);
  engine::Transform& r = s.icon.m_spRen->transform().parent()->gameObject().transform();
  r.SetLocalPosition({at.x, at.y, 0});
  s.icon.SetSize();
  const float iconW = s.icon.size().x;
  // The icon is centred on its own half width, which puts its left edge at the row's origin.
  s.icon.m_spRen->transform().SetLocalPosition({iconW / 2, 0, 0});
  s.label->SetFontSize(Number(o, "labelSize", 0.062f));
  s.label->transform().SetLocalPosition({iconW + 0.04f, 0, 0});
  s.bg.SetSize();
  s.knob.SetSize();
  const float scale = Number(o, "switchScale", 1);
  s.button->transform().SetLocalScale(scale);
  // The scaled track ends exactly at the row's width: with width 0.8, a track 0.2 wide and scale
  // 1, its centre is at 0.7.
  s.button->transform().SetLocalPosition({width - s.bg.size().x * scale / 2, 0, kButtonZ});
  s.button->GetComponent<engine::BoxCollider2D>()->SetSize(s.bg.size() * 1.2f);
  // The state is unchanged; the call moves the knob to suit a track whose size may have changed
  // with the sprites.
  SetSwitch(s, s.on);
}

void LayoutDemo::PlaceLanguage(const json& row, const json& o) {
  const Vec2 at = row.is_array() && row.size() == 2 && row[0].is_number() && row[1].is_number()
                      ? Vec2(row[0].get<float>(), row[1].get<float>())
                      : Vec2(-0.4f, 0.08f);
  const float width = Number(o, "rowWidth", 0.8f);
  const float labelSize = Number(o, "labelSize", 0.062f);
  m_language.label->transform().parent()->SetLocalPosition({at.x, at.y, 0});
  // The flag stands where the switches' icons stand, as high as a line of the label.
  const float flagH = labelSize * 1.25f;
  const Vec2 flag{flagH * 1.5f, flagH};
  m_language.flag.SetSize(flag);
  const float iconW = m_music.icon.size().x;
  m_language.flag.m_spRen->transform().SetLocalPosition({iconW / 2, 0, 0});
  m_language.label->SetFontSize(labelSize);
  m_language.label->transform().SetLocalPosition({iconW + 0.04f, 0, 0});
  m_language.name->transform().SetLocalPosition({width, 0, 0});
  // Comes after the label has its font size and place, because the free room is computed from
  // both.
  FitLanguageName();
}

void LayoutDemo::FitLanguageName() {
  // The name takes the room the label leaves, in a smaller size when it is long.
  const json& o = m_data[m_landscape ? "landscape" : "portrait"];
  const float labelSize = Number(o, "labelSize", 0.062f);
  // With width 0.8, the label starting at 0.12 and 0.3 wide, 0.33 is left after the 0.05 gap. The
  // label's x must still be the left-to-right one: once mirrored it is negative and the room would
  // come out too large.
  const float room = Number(o, "rowWidth", 0.8f) - m_language.label->transform().localPosition().x -
                     m_language.label->preferredWidth() - 0.05f;
  DialogParts::FitFont(*m_language.name, labelSize, room);
}

// Changes the remembered state and the look, nothing beyond this dialog.
void LayoutDemo::SetSwitch(Switch& s, bool on) {
  s.on = on;
  // The knob's travel: from the centre to each end of the track, leaving the knob's margin.
  const float travel = std::max(0.0f, (s.bg.size().x - s.bg.size().y) / 2);
  s.knob.m_spRen->transform().SetLocalPosition({on ? travel : -travel, 0, 0});
  s.bg.SetColor(Colour(m_data, on ? "switchOn" : "switchOff", on ? "#42cb6f" : "#c5ccd4"));
}

void LayoutDemo::SetLanguage(int languageID) {
  ILocales* locales = Locales::mi_this;
  // Without a locale source the key itself is shown, so the labels are never left blank.
  auto text = [&](const std::string& key) { return locales ? locales->GetLocale(key) : key; };
  m_title->SetLanguage(languageID);
  m_title->SetText(text("layoutsettings"));
  m_music.label->SetLanguage(languageID);
  m_music.label->SetText(text("settingsmusic") + ":");
  m_sound.label->SetLanguage(languageID);
  m_sound.label->SetText(text("settingssound") + ":");
  m_language.label->SetLanguage(languageID);
  m_language.label->SetText(text("settingslanguage") + ":");
  m_language.name->SetLanguage(languageID);
  // The key ends in the language's number; for 27 it is ButtonsLanguagelan27.
  m_language.name->SetText(text("ButtonsLanguagelan" + std::to_string(languageID)));
  m_language.flag.SetSprite(locales ? locales->GetLanguageFlag(languageID) : nullptr);
  m_legalTitle->SetLanguage(languageID);
  m_legalTitle->SetText(text(m_data.value("legalTitle", std::string("legalprivacyPolicy"))));
  m_legalText->SetLanguage(languageID);
  m_legalText->SetText(LegalDocumentBody(ReadLegalDocument(LegalDocument::privacy, languageID)));
  Layout(m_landscape);  // the new texts fitted to their places
}

void LayoutDemo::Show() {
  ALayout::Show();
  if (Layouts::mi_this) Layouts::mi_this->SetFullDarkScreen(true);
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(true);
  // Each opening starts at the top of the legal text, wherever it was left last time.
  if (m_scroll) m_scroll->ResetPosition(m_textEnd);
}

void LayoutDemo::Hide() {
  ALayout::Hide();
  // Otherwise a dialog closed in the middle of a drag would open again still dragging, and the
  // buttons would miss that frame.
  m_dragging = false;
  if (Layouts::mi_this) Layouts::mi_this->SetFullDarkScreen(false);
  if (ColliderForMainCameraGames::mi_this) ColliderForMainCameraGames::mi_this->SetFullScreen(false);
}

// Buttons are told apart by address. The exit button closes through Hide, which also lifts the
// dark screen and the full-screen blocker.
void LayoutDemo::OnClick(AButton& button) {
  if (&button == m_exit) {
    Hide();
  } else if (&button == m_music.button) {
    SetSwitch(m_music, !m_music.on);
  } else if (&button == m_sound.button) {
    SetSwitch(m_sound, !m_sound.on);
  }
}

void LayoutDemo::Update() {
  // A drag that starts on the legal text scrolls it; any other tap goes to the buttons.
  engine::Camera* cam = Layouts::mi_this ? Layouts::mi_this->camera() : engine::Camera::main();
  if (cam && m_scroll) {
    const Vec2 p = engine::Input::pointerPosition();
    const float y = cam->ScreenToWorld({p.x, p.y, 0}).y;
    // A running drag keeps the pointer even when it leaves the box. The return also covers the
    // frame of the release, so letting go over a button does not reach it.
    if (m_dragging) {
      if (engine::Input::pointerHeld()) m_scroll->Moving(y);
      if (engine::Input::pointerReleased() || !engine::Input::pointerHeld()) m_dragging = false;
      return;
    }
    if (engine::Input::pointerPressed() && engine::Physics2D::system()) {
      const engine::Vec3 w = cam->ScreenToWorld({p.x, p.y, 0});
      engine::Collider2D* hit = engine::Physics2D::OverlapPoint({w.x, w.y});
      // A button lying in front of the box is hit instead of it and has no such Scroll, so its tap
      // falls through to the buttons below.
      if (hit && hit->gameObject().GetComponent<Scroll>() == m_scroll) {
        m_scroll->Down(y);
        m_dragging = true;
        return;
      }
    }
  }
  AView::Update();
}

}  // namespace Zelk::SDK::UI
