// The framework's facade: a persistent object made once from the template "Zelk/ZelkCenter". Its Init
// brings the services up in a fixed order (local store, configuration fetcher, ads facade, usage timer,
// request layer, device information, the platform side with its plugin bridge, the overlay root), asks
// the plugin for the client id, and reports _INSTA to the creator once the first configuration answer
// (or its failure) has been processed, or once kStartBudgetSeconds have passed without it, whichever
// comes first: a hanging network never keeps a child waiting; a late answer is applied when it comes,
// as if it had come in time. It is also the game's way to the framework (IZelkCenter,
// IZelkCenterExtra).
//
//   ZelkCenter::Create([](EZelkResult r) { /* _INSTA later, or _ALREADY_INSTALLED at once */ });
//   ZelkCenter::mi_this->GetMusic();
//
// The facade and its services live as long as the engine's scene; when the facade object goes (the
// engine shuts down) every service it made is reset, so a new engine can start the framework again.
// Main thread only.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/core/zelk_interfaces.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Zelk {

class ZelkCenter final : public engine::Component, public IZelkCenter, public IZelkCenterExtra {
 public:
  static inline IZelkCenter* mi_this = nullptr;
  static constexpr const char* kTemplate = "Zelk/ZelkCenter";
  // Where the facade's scene values live (the template's data).
  static constexpr const char* kSettingsFile = "Zelk/ZelkCenter.json";
  static constexpr const char* mk_music = "mk_musicZelkSetting";
  static constexpr const char* mk_sound = "mk_soundZelkSetting";
  // Real seconds from Init to ready at most (the fade and the game scene's load follow, well within 3 s).
  static constexpr double kStartBudgetSeconds = 1.2;

  // Creates the facade, or answers _ALREADY_INSTALLED at once when it exists. A missing template logs
  // "ERROR.. 001" and never calls back. Needs a running engine.
  static void Create(DL_OnZelkResult onZelkResult);
  // Makes ZelkEntry::Create reach Create.
  static void InstallEntry();

  // Scene values.
  bool m_isEventsActive = false;
  std::string m_eventsUID;
  std::string m_developerName;
  std::string m_urlYourSite;

  ~ZelkCenter() override;

  void SetMusic(bool status);
  void SetSound(bool status);
  // The platform pauses or resumes the application: the usage timer stops counting meanwhile.
  void OnApplicationPause(bool isPause);
  bool waitingForReady() const { return static_cast<bool>(mDL_onZelkResult); }

  // IZelkCenter
  IZelkAds* iAds() const override;
  engine::Component* routineHost() const override { return const_cast<ZelkCenter*>(this); }
  bool GetMusic() override { return GetSwitch(mk_music); }
  bool GetSound() override { return GetSwitch(mk_sound); }
  // The active language of the localisation table (English before the overlay root is up).
  int GetLanguage() const override;
  void LoadScenaSetting(DL_OnZelkSettingClosed _onZelkSettingClosed, DL_OnZelkDone _onZelkFinish) override;
  void GetData(DL_OnGetData _onGetData) override;
  void ChangeOrientation(int _screenOrientation) override;
  void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                 float _value) override;
  void AppQuit() override;

  // IZelkCenterExtra
  std::string urlYourSite() const override { return m_urlYourSite; }
  bool RateApp(DL_OnButtonResponce _onButtonResponce) override;
  void RateAppGotoMarket() override;
  void OpenSite() override;
  void MoreGames() override;
  std::string RateAppAddress() const override;
  std::string SiteAddress() const override;
  std::string MoreGamesAddress() const override;
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void CheckPermissionCamera(DL_OnButtonResponce) override {}
  void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

 protected:
  // The platform's focus loss and gain pause and resume everything that counts time.
  void Update() override;
  void OnDestroy() override;

 private:
  void Init(DL_OnZelkResult onZelkResult);
  void OnDuvorevInitFirst();
  engine::Routine IEStartBudget();
  static bool GetSwitch(const char* key);
  static void SetSwitch(const char* key, bool status);
  static void Open(const std::string& url, const char* what);

  DL_OnZelkResult mDL_onZelkResult;
};

// The template "Zelk/ZelkCenter": the facade object with ZelkCenter and ZelkAds, their values from
// kSettingsFile (defaults with a log line when it is missing), and the overlay root on a child.
engine::GameObject* BuildZelkCenterObject(engine::Scene& scene);

}  // namespace Zelk
