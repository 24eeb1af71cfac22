/*
 * Sets up the overlay root once, then keeps it fitted to the screen. Layout changes run through
 * one pass, ApplyLayout, which cuts the shared sprites, resizes the full-screen pieces and then
 * calls the registered views. Two paths lead there: an orientation code passed in, and a per-frame
 * check of the camera's left edge against the stored one. The screen is measured before that pass,
 * because the pass reads the stored size. Overlays are built by name through the registry and hang
 * under one anchor that follows the camera.
 */
#include "framework/ui/layouts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/ui/camera_follow.h"
#include "framework/ui/collider_for_main_camera_games.h"
#include "framework/ui/layout_registry.h"
#include "framework/ui/locales.h"

namespace Zelk::SDK::UI {
namespace {

const char* OrientationName(int o) {
  switch (o) {
    case 1:
      return "Portrait";
    case 2:
      return "PortraitUpsideDown";
    case 3:
      return "LandscapeLeft";
    case 4:
      return "LandscapeRight";
    case 5:
      return "AutoRotation";
  }
  return "Unknown";
}

// Code 5 and unknown codes belong to neither group, so they never count as a turn in
// ChangeOrientation.
bool IsPortrait(int o) {
  return o == 1 || o == 2;
}
bool IsLandscape(int o) {
  return o == 3 || o == 4;
}

// How each shared sprite is cut from its picture in each orientation.
struct SharedSprite {
  // A pointer to member, so one static table serves whichever Layouts object applies it.
  ZImageOR Layouts::*source;
  engine::Vec2 pivot;
  bool border;
  float ppuPortrait, ppuLandscape;
};

// The dark backdrop's tint.
constexpr engine::Color kFullDark{0.09f, 0.05f, 0.1f, 0.62f};

}  // namespace

// Clears a static only while it still points here, so a newer root that has taken over keeps its
// place.
Layouts::~Layouts() {
  if (mi_this == this) mi_this = nullptr;
  if (mi_settingsSprites == this) mi_settingsSprites = nullptr;
  if (mi_zelkAdsTextures == this) mi_zelkAdsTextures = nullptr;
}

void Layouts::Layouts_Init() {
  // The fader doubles as the "already set up" mark.
  if (mc_fader) return;
  mi_this = this;
  if (!engine::SortingLayers::Has(kSortingLayer))
    engine::SortingLayers::Register(kSortingLayer, kSortingLayerValue);

  engine::GameObject& faderObj = scene().CreateObject("Fader", &transform());
  mc_fader = &faderObj.AddComponent<Fader>();
  mc_fader->Init();
  Locales::Create();

  engine::GameObject& blockers = scene().CreateObject("ColliderForMainCameraGames", &transform());
  mc_colliderForMainCameraGames = &blockers.AddComponent<ColliderForMainCameraGames>();
  mc_colliderForMainCameraGames->Init();

  m_anchor = &scene().CreateObject("Overlays", &transform());
  engine::GameObject& dark = scene().CreateObject("BackgroundFullDark", &m_anchor->transform());
  dark.transform().SetLocalPosition({0, 0, 4.5f});  // behind the overlays (3 and 4 in front of the camera)
  mh_objBackgroundFullDark = ZImage(&dark.AddComponent<engine::SpriteRenderer>());
  mh_objBackgroundFullDark.m_spRen->SetSortingLayer(kSortingLayer);
  // Far below zero, so that overlay sprites with a higher order on the same sorting layer draw
  // over the backdrop.
  mh_objBackgroundFullDark.m_spRen->SetSortingOrder(-1000);
  mh_objBackgroundFullDark.SetColor(kFullDark);
  dark.SetActive(false);

  mi_settingsSprites = this;
  mi_zelkAdsTextures = this;
  // Must come before the first layout pass below, which cuts its sprites from these pictures.
  LoadTextures();
  FollowCamera();

  const engine::Device* device = FrameworkDevice();
  m_isLandscape = !device || device->Screen().orientation == engine::Orientation::Landscape;
  // Without a device, or before it reports a width, the code stays 5 although a landscape layout
  // is applied; views registered meanwhile get their language but no layout yet.
  me_screenOrientation = device && device->Screen().width > 0 ? (m_isLandscape ? 3 : 1) : 5;
  // Called directly, because ChangeOrientation acts on a turn between the two groups and there is
  // no earlier layout to turn from.
  if (m_isLandscape)
    SetOrientationLandscape();
  else
    SetOrientationPortrait();
  // Read after the layout pass, so the fader gets the sprite as cut for this orientation; skipped
  // when there is no such sprite.
  if (const engine::SpritePtr cover = rect_180_angle_0_pivol_center()) mc_fader->Set(cover, screenFullSize());
  ComputeLeftEdge();
}

void Layouts::LoadTextures() {
  auto load = [](const char* name) {
    return engine::Resources::LoadSprite(std::string(kTextureFolder) + name);
  };
  mr_bannerInstall = load("bannerInstall");
  mr_zelkAds = load("zelkAds");
  mr_interClosed = load("interClosed");
  mr_interClosedIcon = load("interClosedIcon");
  mr_interStar = load("interStar");
  mr_interInstallPortrait = load("interInstallPortrait");
  mr_switchBg = ZImageOR(load("switchBg"));
  mr_switchPoint = ZImageOR(load("switchPoint"));
  mr_music = ZImageOR(load("music"));
  mr_sound = ZImageOR(load("sound"));
  mr_exit = ZImageOR(load("exit"));
  // One picture feeds four sources, each cut around a different pivot in ApplyLayout.
  const engine::SpritePtr square = load("rect_180_angle_0");
  mr_rect_180_angle_0_pivol_center = ZImageOR(square);
  mr_rect_180_angle_0_pivol_topLeft = ZImageOR(square);
  mr_rect_180_angle_0_pivol_topCenter = ZImageOR(square);
  mr_rect_180_angle_0_pivol_bottonCenter = ZImageOR(square);
  mr_rect_180_angle_34_pivol_center = ZImageOR(load("rect_180_angle_34"));
}

engine::Camera* Layouts::camera() const {
  return engine::Camera::main();
}

// Measures from the main camera when there is one, else assumes a 16:9 or 9:16 screen. With a
// height of 2 the half height is 1, so a wide screen's left edge is -16/9 = -1.78 and its full
// width 3.56. Doubling the left edge relies on the view being centred on the camera.
void Layouts::ComputeLeftEdge() {
  engine::Camera* cam = camera();
  if (cam) {
    // Relative to the camera: the overlays hang under an anchor at the camera's position.
    m_xLeft = cam->ScreenToWorld({0, 0, 0}).x - cam->transform().position().x;
  } else {
    const engine::Device* device = FrameworkDevice();
    const bool wide = !device || device->Screen().orientation == engine::Orientation::Landscape;
    m_xLeft = wide ? -16.0f / 9 : -9.0f / 16;
  }
  m_screenFullSize_x = m_xLeft * -2;
  m_screenFullSize_y = 2;
}

void Layouts::SetOrientationPortrait() {
  ComputeLeftEdge();
  engine::LogInfo("Layouts: SetOrientationPortrait: PortraitSet = ", OrientationName(me_screenOrientation));
  ApplyLayout(false);
}

void Layouts::SetOrientationLandscape() {
  ComputeLeftEdge();
  engine::LogInfo("Layouts: SetOrientationLandscape: LandscapeSet = ", OrientationName(me_screenOrientation));
  ApplyLayout(true);
}

// The order matters: sprites first, then the backdrop, fader and blockers, and the views last, so
// that a view laying itself out already finds the new sprites, size and landscape flag.
void Layouts::ApplyLayout(bool landscape) {
  m_isLandscape = landscape;
  static const SharedSprite kTable[] = {
      {&Layouts::mr_switchBg, {0.5f, 0.5f}, false, 500, 540},
      {&Layouts::mr_switchPoint, {0.5f, 0.5f}, false, 1100, 1200},
      {&Layouts::mr_music, {0.5f, 0.5f}, false, 400, 440},
      {&Layouts::mr_sound, {0.5f, 0.5f}, false, 400, 440},
      {&Layouts::mr_exit, {0.5f, 0.5f}, false, 940, 640},
      {&Layouts::mr_rect_180_angle_0_pivol_center, {0.5f, 0.5f}, true, 600, 600},
      {&Layouts::mr_rect_180_angle_0_pivol_topLeft, {0, 1}, true, 180, 180},
      {&Layouts::mr_rect_180_angle_0_pivol_topCenter, {0.5f, 1}, true, 600, 600},
      {&Layouts::mr_rect_180_angle_0_pivol_bottonCenter, {0.5f, 0}, true, 600, 600},
      {&Layouts::mr_rect_180_angle_34_pivol_center, {0.5f, 0.5f}, true, 600, 600},
  };
  const engine::Vec4 border(kNineSliceBorder);
  for (const SharedSprite& s : kTable) {
    ZImageOR& source = this->*s.source;
    const float ppu = landscape ? s.ppuLandscape : s.ppuPortrait;
    if (s.border)
      source.Create(s.pivot, border, ppu);
    else
      source.Create(s.pivot, ppu);
  }

  const engine::Vec2 full = screenFullSize();
  // The centre sprite was just cut again, so the backdrop is given the new one before it is sized.
  mh_objBackgroundFullDark.SetSprite(rect_180_angle_0_pivol_center());
  mh_objBackgroundFullDark.SetSize(full);
  // ChangeOrientation can lead here before Layouts_Init has made the fader and the blockers.
  if (mc_fader) mc_fader->SetOrientation(full);
  if (mc_colliderForMainCameraGames) {
    if (landscape)
      mc_colliderForMainCameraGames->SetOrientationLandscape(full);
    else
      mc_colliderForMainCameraGames->SetOrientationPortrait(full);
  }
  // views() returns a separate list, so a view that registers another one from its layout call
  // does not upset this loop.
  for (AView* view : views()) {
    if (landscape)
      view->SetOrientationLandscape();
    else
      view->SetOrientationPortrait();
  }
}

// Compares the new code's group with the stored one: 1 to 3 lays out landscape, while 3 to 4 or 5
// to 1 is just recorded. The code is stored before the layout runs, since the log line and any
// view registered during the pass read it.
void Layouts::ChangeOrientation(int o) {
  const int stored = me_screenOrientation;
  if (IsLandscape(o) && IsPortrait(stored)) {
    me_screenOrientation = o;
    SetOrientationLandscape();
    return;
  }
  if (IsPortrait(o) && IsLandscape(stored)) {
    me_screenOrientation = o;
    SetOrientationPortrait();
    return;
  }
  // Reaching this point is no failure in itself: a turn from 3 to 4 is logged here too and keeps
  // the layout it has.
  engine::LogInfo("Layouts: ChangeOrientation: ERROR : _screenOrientation = ", OrientationName(o),
                  "   me_screenOrientation = ", OrientationName(stored));
  me_screenOrientation = o;
  engine::LogInfo("Layouts: ChangeOrientation: PortraitSet__ = ", OrientationName(o));
}

// Tells the live views but does not store the language. A view registered later asks Locales
// instead, so Locales has to hold the new language as well.
void Layouts::SetLanguage(int languageID) {
  for (AView* view : views()) view->SetLanguage(languageID);
}

// Register a view once: there is no check for duplicates, and each entry gets its own calls. With
// code 5 neither branch below runs, and the view waits for the next layout pass.
void Layouts::AddFrameSetOrientation(AView& view) {
  ml_iViews.emplace_back(&view);
  view.SetLanguage(Locales::mi_this ? Locales::mi_this->GetLanguage() : Locales::kEnglish);
  if (IsPortrait(me_screenOrientation))
    view.SetOrientationPortrait();
  else if (IsLandscape(me_screenOrientation))
    view.SetOrientationLandscape();
}

// Destroyed views are left out of the result, but their empty entries stay in the list.
std::vector<AView*> Layouts::views() const {
  std::vector<AView*> alive;
  for (const engine::Ref<AView>& v : ml_iViews)
    if (AView* p = v.get()) alive.push_back(p);
  return alive;
}

float Layouts::GetTextMeshWidth(const engine::TextMesh& textMesh) const {
  // The widest word: what a label needs at least, however its lines break. Each word is shaped on its
  // own at a reference size (characters without a glyph add nothing) and brought to the mesh's size.
  constexpr int kPixels = 100;
  engine::TextLayoutOptions options;
  options.pixelSize = kPixels;
  // A negative code means the mesh has no language of its own, so the default hint stays.
  if (textMesh.language() >= 0) options.language = engine::LanguageHintForCode(textMesh.language());
  int widest = 0;
  const std::string& text = textMesh.text();
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    // Two spaces in a row give an empty word, which is skipped. Only the space character splits
    // words.
    if (end > start) {
      engine::TextSpan span{text.substr(start, end - start), {}};
      span.style.bold = textMesh.bold();
      widest = std::max(widest, engine::LayoutText(engine::FontCatalog::Shared(), {span}, options).textWidth);
    }
    start = end + 1;
  }
  // Pixels at size 100 become world units: a widest word of 230 pixels at font size 40 and scale
  // 0.01 gives 2.3 x 40 x 0.01 = 0.92. The absolute value keeps the width positive on a mirrored
  // object; empty text gives 0.
  return static_cast<float>(widest) / kPixels * textMesh.fontSize() *
         std::fabs(textMesh.transform().lossyScale().x);
}

void Layouts::SetFullDarkScreen(bool isActive) {
  mh_objBackgroundFullDark.SetActive(isActive);
}

bool Layouts::fullDarkScreen() const {
  // False as well while the backdrop has no renderer, as before Layouts_Init.
  return mh_objBackgroundFullDark.m_spRen && mh_objBackgroundFullDark.m_spRen->gameObject().activeSelf();
}

engine::Transform* Layouts::overlayAnchor() const {
  return m_anchor ? &m_anchor->transform() : nullptr;
}

// Builds a new object on each call and neither remembers it nor registers it for language and
// orientation; GetLayout keeps one per name, and registering is up to the caller.
ALayout* Layouts::CreateLayout(const std::string& name, float positionZ) {
  const LayoutRegistry::Builder* builder = LayoutRegistry::Find(name);
  if (!builder) {
    engine::LogError("Layouts: CreateLayout: no overlay stored under '", kLayoutFolder, name, "'");
    return nullptr;
  }
  if (!m_anchor) {
    engine::LogError("Layouts: CreateLayout: '", name, "' asked for before Layouts_Init");
    return nullptr;
  }
  engine::GameObject& obj = scene().CreateObject(name, &m_anchor->transform());
  // Placed before the builder runs, so the builder finds the object where it will stay.
  obj.transform().SetLocalPosition({0, 0, positionZ});
  ALayout* layout = (*builder)(obj);
  if (!layout) {
    engine::LogError("Layouts: CreateLayout: the builder of '", name, "' made no layout");
    // Otherwise each failed build would leave an empty object under the anchor.
    scene().Destroy(obj);
  }
  return layout;
}

ALayout* Layouts::GetLayout(const std::string& name) {
  // Indexing the map adds an empty entry for a new name, which is why a failed build erases it
  // below. An entry whose overlay was destroyed reads as null and is built again.
  if (ALayout* kept = m_layouts[name].get()) return kept;
  ALayout* made = CreateLayout(name, LayoutDepth(name));
  if (made)
    m_layouts[name] = made;
  else
    m_layouts.erase(name);
  return made;
}

float Layouts::LayoutDepth(const std::string& name) {
  return name == "LayoutSettings" || name == "LayoutBanner" ? 4.0f : 3.0f;
}

// Runs each frame after the anchor has moved, and usually stops at the comparison. Going from 16:9
// to 16:10 moves the left edge from -1.78 to -1.6, well over the 0.0001 tolerance, so the layout
// is measured again.
void Layouts::FollowScreen() {
  engine::Camera* cam = camera();
  if (!cam || !mc_fader) return;
  const float xLeft = cam->ScreenToWorld({0, 0, 0}).x - cam->transform().position().x;
  // The finite check is needed on its own: a NaN edge fails the "less than" test and would
  // otherwise go on to a layout pass.
  if (!std::isfinite(xLeft) || std::fabs(xLeft - m_xLeft) < 1e-4f) return;
  // A square screen counts as landscape.
  const bool wide = cam->aspect() >= 1;
  if (wide != m_isLandscape) {
    // With code 5 on a tall screen this records 1 and leaves the landscape flag set, so the line
    // below does the layout. After a real turn the flag already matches and that line does
    // nothing.
    ChangeOrientation(wide ? 3 : 1);
    // From auto rotation the code is only recorded; the screen's shape still asks for its layout.
    if (wide != m_isLandscape) wide ? SetOrientationLandscape() : SetOrientationPortrait();
    return;
  }
  // The same shape at another size: the same layout, measured again.
  engine::LogInfo("Layouts: the screen is now ", -2 * xLeft, " x 2 units");
  // Stores the new edge, which also keeps the next frame's comparison quiet. The orientation code
  // stays as it is.
  ComputeLeftEdge();
  ApplyLayout(m_isLandscape);
}

// Moves just the anchor; the overlays come along as its children. Does nothing until Layouts_Init
// has made it.
void Layouts::FollowCamera() {
  if (m_anchor) FollowMainCamera(m_anchor->transform(), 0);
}

}  // namespace Zelk::SDK::UI
