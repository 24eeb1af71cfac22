// The legal page and its document viewer.
//
//   FrameLegal         two buttons, the privacy policy and the terms of use; each opens the viewer (the
//                      page takes no taps until the viewer is lowered again).
//   FrameLegalDetails  the document ("Zelk/Setting/_PRIVACY_POLISY.txt" or "_TERMS_OF_USE.txt", other
//                      languages' under "Zelk/Setting/Legal/<code>/") in the active language, in a
//                      dragged column, with a link under it that opens the site's "/policy" or "/terms"
//                      page in the browser (the overlay is already behind the parental gate).
//
// Main thread only.
#pragma once
#include "framework/ui/settings/frame_with_buttons.h"
#include "framework/ui/settings/sub_frame.h"

namespace Zelk::SDK::UI {

class FrameLegalDetails;

class IFrameLegal {
 public:
  virtual ~IFrameLegal() = default;
  virtual void OnHideFrameDetails() = 0;
};

class FrameLegal final : public AFrameWithButtons, public IFrameLegal {
 public:
  static inline FrameLegal* mi_this = nullptr;
  FrameLegalDetails* mc_frameLegalDetails = nullptr;

  static FrameLegal& Build(engine::GameObject& obj);
  ~FrameLegal() override;
  void Init() override;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void OnHideFrameDetails() override;

 protected:
  void Layout(bool landscape) override;
};

class FrameLegalDetails final : public ASubFrame {
 public:
  static constexpr const char* kFolder = "Zelk/Setting/";
  static constexpr int kEnglish = 10;

  engine::Transform* mh_transBody = nullptr;
  engine::TextMesh* mh_textBody = nullptr;
  engine::Transform* mh_transBodyLink = nullptr;
  engine::TextMesh* mh_textBodyLink = nullptr;
  ZImage mh_spRenLine;
  EButtonSettings me_buttonType = EButtonSettings::_PRIVACY_POLISY;

  static FrameLegalDetails& Build(engine::GameObject& obj);
  // Shows the document of `type` (_PRIVACY_POLISY or _TERMS_OF_USE).
  void Show(EButtonSettings type);
  using ASubFrame::Show;
  void OnClick(AButton& _button) override;
  void SetLanguage(int _languageID) override;
  void SetOrientation(bool landscape);
  // The text resource of a document kind in a language: English beside the localisation table, every
  // other language under "Legal/<code>/".
  static std::string DocumentPath(EButtonSettings type, int languageID = kEnglish);
  // The address the link opens: the site followed by "/terms" for the terms of use, else "/policy".
  static std::string LinkAddress(const std::string& site, EButtonSettings type);

 private:
  void LoadBody();
  void PlaceLink();
  AButtonSetting* m_link = nullptr;
  engine::Transform* m_end = nullptr;
  bool m_landscape = true;
  int m_language = kEnglish;
};

}  // namespace Zelk::SDK::UI
