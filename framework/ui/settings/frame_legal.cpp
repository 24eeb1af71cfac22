/*
 * Shows the legal page with its two document buttons, and over it a details frame that displays
 * the chosen document with a link to the same text on the site. FrameLegal pauses itself while the
 * details are open and is released by their hidden callback. In the details, text, link and end
 * marker form one scrolled column; whatever changes the text, its font or its width must be
 * followed by PlaceLink, which measures the body and puts the rest under it.
 */
#include "framework/ui/settings/frame_legal.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/device.h"
#include "engine/render/resources.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "framework/core/engine_services.h"
#include "framework/ui/layouts.h"
#include "framework/ui/legal_documents.h"
#include "framework/ui/readable_text.h"
#include "framework/ui/reading_direction.h"
#include "framework/ui/scroll.h"
#include "framework/ui/settings/button_setting.h"
#include "framework/ui/settings/settings_parts.h"

namespace Zelk::SDK::UI {

// --- FrameLegal ---

FrameLegal& FrameLegal::Build(engine::GameObject& obj) {
  auto& f = obj.AddComponent<FrameLegal>();
  f.BuildButtons({{EButtonSettings::_PRIVACY_POLISY, "legalprivacyPolicy"},
                  {EButtonSettings::_TERMS_OF_USE, "legaltermsOfUse"}},
                 false);
  f.mc_frameLegalDetails =
      &FrameLegalDetails::Build(settings::Child(obj, "FrameLegalDetails", {0, 0, -0.3f}));
  // Captures the frame by reference, so the details must not report a hide after this frame is
  // gone.
  f.mc_frameLegalDetails->mDL_onHidden = [&f] { f.OnHideFrameDetails(); };
  return f;
}

FrameLegal::~FrameLegal() {
  if (mi_this == this) mi_this = nullptr;
}

void FrameLegal::Init() {
  mi_this = this;
  mc_frameLegalDetails->Init();
  AFrameWithButtons::Init();
}

void FrameLegal::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  if (!b) return;
  if (b->me_button == EButtonSettings::_PRIVACY_POLISY || b->me_button == EButtonSettings::_TERMS_OF_USE) {
    // Paused before the details appear, so taps cannot reach the two buttons beneath them.
    m_isPause = true;
    mc_frameLegalDetails->Show(b->me_button);
    return;
  }
  PassOn(button);
}

void FrameLegal::OnHideFrameDetails() {
  // The details can also go away because the whole frame was hidden; the frame then stays paused
  // instead of taking taps while out of sight.
  m_isPause = !gameObject().activeInHierarchy();
}

void FrameLegal::SetLanguage(int languageID) {
  AFrameWithButtons::SetLanguage(languageID);
  mc_frameLegalDetails->SetLanguage(languageID);
}

void FrameLegal::Layout(bool landscape) {
  AFrameWithButtons::Layout(landscape);
  mc_frameLegalDetails->SetOrientation(landscape);
}

// --- FrameLegalDetails ---

std::string FrameLegalDetails::DocumentPath(EButtonSettings type, int languageID) {
  // Any type other than _TERMS_OF_USE counts as the privacy policy. LinkAddress and LoadBody
  // choose the same way, and the three have to agree or the link would lead to a different
  // document from the one shown.
  return LegalDocumentPath(
      type == EButtonSettings::_TERMS_OF_USE ? LegalDocument::terms : LegalDocument::privacy, languageID);
}

std::string FrameLegalDetails::LinkAddress(const std::string& site, EButtonSettings type) {
  // Only a web address is opened; anything else (empty, another scheme) opens nothing.
  if (site.rfind("https://", 0) != 0 && site.rfind("http://", 0) != 0) return {};
  // Trailing slashes go first, so the path is joined with a single slash whether the site was
  // given with none, one or two at its end.
  std::string base = site;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + (type == EButtonSettings::_TERMS_OF_USE ? "/terms" : "/policy");
}

FrameLegalDetails& FrameLegalDetails::Build(engine::GameObject& obj) {
  using namespace settings;
  auto& f = obj.AddComponent<FrameLegalDetails>();
  f.BuildBase(kSubBackdrop);
  f.m_showSpeed = 1.44f;
  f.m_hideSpeed = 1.8f;
  engine::GameObject& content = f.BuildDragArea("Document", colour::kButton, "Content");
  f.mh_transBody = &Child(content, "Body").transform();
  f.mh_textBody = &Label(f.mh_transBody->gameObject(), kSubButtonText, engine::HAlign::Left);
  // Anchored at the top, the text grows downwards from y 0; PlaceLink relies on this when it takes
  // minus the body's height as its lower edge.
  f.mh_textBody->SetVerticalAnchor(engine::VAlign::Top);
  f.mh_textBody->SetRichText(true);
  // Body, link and underline each need the mask setting, or the part scrolled out of the frame
  // would be drawn over the rest of the page.
  f.mh_textBody->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  engine::GameObject& link = Child(content, "Link", {0, 0, -0.01f});
  f.mh_transBodyLink = &link.transform();
  f.mh_textBodyLink =
      &Label(link, kSubButtonText, engine::HAlign::Center, engine::Color{0.149f, 0.49f, 0.91f, 1});
  f.mh_textBodyLink->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  f.mh_spRenLine = Image(Child(link, "Line"), kSubButtonText, engine::Color{0.149f, 0.49f, 0.91f, 1});
  f.mh_spRenLine.m_spRen->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
  link.AddComponent<engine::BoxCollider2D>();
  f.m_link = &link.AddComponent<AButtonSetting>();
  f.m_link->me_button = EButtonSettings::_LEGAL_TO_LINK;
  // An empty object that marks the end of the column. The scroll compares its height with the
  // frame's to know when to stop.
  f.m_end = &Child(content, "End").transform();
  return f;
}

void FrameLegalDetails::Show(EButtonSettings type) {
  // Set first: LoadBody picks the document by it, and a later tap on the link builds its address
  // from it.
  me_buttonType = type;
  LoadBody();
  // Without a site to open the link is not offered.
  const std::string site = ZelkEntry::centerExtra ? ZelkEntry::centerExtra->urlYourSite() : std::string();
  mh_transBodyLink->gameObject().SetActive(!LinkAddress(site, type).empty());
  ASubFrame::Show();
  // Each opening starts at the top, even if the previous document was left scrolled down.
  m_scroll->ResetPosition(m_end);
}

void FrameLegalDetails::LoadBody() {
  const auto kind =
      me_buttonType == EButtonSettings::_TERMS_OF_USE ? LegalDocument::terms : LegalDocument::privacy;
  mh_textBody->SetText(ReadLegalDocument(kind, m_language));
  // A new text has a new height, so link and end marker have to move with it.
  PlaceLink();
}

void FrameLegalDetails::OnClick(AButton& button) {
  auto* b = dynamic_cast<AButtonSetting*>(&button);
  if (!b) return;
  if (b->me_button == EButtonSettings::_BACK) {
    Close();
  } else if (b->me_button == EButtonSettings::_LEGAL_TO_LINK) {
    const std::string site = ZelkEntry::centerExtra ? ZelkEntry::centerExtra->urlYourSite() : std::string();
    const std::string url = LinkAddress(site, me_buttonType);
    // The site is read again at the tap and may differ from what Show saw, so the address is
    // checked a second time.
    if (url.empty()) {
      engine::LogWarning("FrameLegalDetails: the site address is not a web address; nothing opened");
      return;
    }
    if (const engine::Device* device = FrameworkDevice()) device->OpenUrl(url);
  }
}

void FrameLegalDetails::SetLanguage(int languageID) {
  m_language = languageID;
  // A hidden frame skips the reading; Show loads the document later in the language remembered
  // here.
  if (gameObject().activeSelf()) LoadBody();
  mh_textBody->SetLanguage(languageID);
  mh_textBodyLink->SetLanguage(languageID);
  mh_textBodyLink->SetText(Locale("legallinkToSite"));
  // Needed although LoadBody has placed the link already: that was measured before the language
  // and the link's new text were set, and it did not run at all for a hidden frame.
  PlaceLink();
}

void FrameLegalDetails::SetOrientation(bool landscape) {
  m_landscape = landscape;
  LayoutBase(landscape);
  const ILayout* root = Layouts::mi_this;
  ISettingsSprites* sprites = Layouts::mi_settingsSprites;
  // Without the root or the sprites only the base is laid out; fonts, widths and the drag area
  // keep their earlier values until the next call.
  if (!root || !sprites) return;
  const engine::Vec2 screen = root->screenFullSize();
  const float top = 1 - (landscape ? 0.36f : 0.26f);
  const float bottom = -1 + 0.05f;
  const float pad = 0.06f;
  PlaceDragArea(top, bottom, screen.x * 0.9f, sprites->rect_180_angle_34_pivol_center(), 0.06f, pad, pad);
  const float width = screen.x * 0.84f;
  // The readable size wins on a wide 16:9 screen (0.061 over 0.056); on an upright one, where it
  // is 0.034, the 0.042 stands.
  mh_textBody->SetFontSize(std::max(landscape ? 0.056f : 0.042f, ReadableTextSize()));
  mh_textBody->SetWrapWidth(width);
  // The body's lines start at its left edge, or its right one right to left.
  mh_textBody->SetAlignment(ReadingStart());
  // The origin goes to the edge where lines start. On a screen 1.125 wide the text is 0.945 wide,
  // so x is -0.4725, or +0.4725 right to left.
  mh_transBody->SetLocalPosition({-ReadingSide() * width / 2, 0, 0});
  mh_textBodyLink->SetFontSize(std::max(landscape ? 0.062f : 0.048f, ReadableTextSize()));
  mh_spRenLine.SetSprite(sprites->rect_180_angle_0_pivol_topLeft());
  // Only now are font sizes and wrap width final, and the body's height depends on them. The
  // scroll is reset afterwards, since the old offset belonged to the old line breaks.
  PlaceLink();
  m_scroll->ResetPosition(m_end);
}

void FrameLegalDetails::PlaceLink() {
  if (!mh_textBody || !mh_spRenLine.m_spRen) return;
  // The link stands 0.21 under the body, underlined over its own width.
  const float bodyH = mh_textBody->preferredHeight();
  const float y = -bodyH - 0.21f;
  mh_transBodyLink->SetLocalPosition({0, y, -0.01f});
  const float w = mh_textBodyLink->preferredWidth();
  const float h = mh_textBodyLink->fontSize();
  mh_spRenLine.SetSize({w, 0.006f});
  // The link's text is centred on x 0 while the line's pivot is at its top left, so the line
  // starts half a width to the left.
  mh_spRenLine.m_spRen->transform().SetLocalPosition({-w / 2, -h * 0.62f, 0});
  if (auto* box = mh_transBodyLink->gameObject().GetComponent<engine::BoxCollider2D>())
    box->SetSize({w + 0.04f, h * 1.6f});
  // One font size below the link, so the scroll's end brings the whole link into view. The marker
  // is set even when the link is switched off; its room at the end then stays empty.
  m_end->SetLocalPosition({0, y - h, 0});
}

}  // namespace Zelk::SDK::UI
