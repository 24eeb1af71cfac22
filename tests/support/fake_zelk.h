// A recording stand-in for the framework, for game tests: every call the game makes is noted in `calls`,
// the switches and language are plain fields, and the callbacks the game hands over are kept so a test
// decides when (and whether) they are answered. Install() puts it into the framework's entry points.
#pragma once
#include <string>
#include <vector>

#include "framework/core/zelk_interfaces.h"

namespace testing_support {

// One object plays all four roles, so center, ad and fader calls land in a single list and a test
// can check their order across interfaces.
class FakeZelk : public Zelk::IZelkCenter,
                 public Zelk::IZelkCenterExtra,
                 public Zelk::IZelkAds,
                 public Zelk::IFader {
 public:
  // Declaring a fake is enough to put it in use. With two alive the later one receives the calls,
  // and its end leaves the entry points null instead of giving them back to the first.
  FakeZelk() { Install(); }
  ~FakeZelk() override { Uninstall(); }
  // The entry points hold this object's address, so a copy would carry the state without being the
  // one that is called.
  FakeZelk(const FakeZelk&) = delete;
  FakeZelk& operator=(const FakeZelk&) = delete;

  void Install();
  // May also be called in the middle of a test, to see how the game behaves with no framework.
  void Uninstall();

  // Holds the method name, for some calls followed by a space and an argument, as in
  // "ChangeOrientation 3" or "BannerSetFon 0". The const queries, such as GetLanguage, leave no
  // entry.
  std::vector<std::string> calls;
  // Compares whole entries: Count("BannerSetFon") finds nothing, while Count("BannerSetFon 1")
  // does.
  int Count(const std::string& call) const;

  // --- state the game reads ---
  bool music = true;
  // Handed out when GetSound is called, so a change during a test reaches the game only when it
  // asks again.
  bool sound = true;
  int language = 10;  // English
  Zelk::EStoreType store = Zelk::EStoreType::_GOOGLE_PLAY;
  // Drives both BannerShow's result and the height, 0.1 or 0, so the two agree.
  bool bannerInUse = true;
  // InterstitialShow: answer `closed` at once (default), or keep the callbacks for the test.
  bool answerInterstitialAtOnce = true;
  bool interstitialShowsAd = false;  // with an immediate answer: call before(true)/before(false) around it

  // --- callbacks kept for the test ---
  Zelk::DL_OnInterstitialBeforeShow pendingBefore;
  // Like the other pending slots, it is empty until the game makes the request, keeps only the
  // latest one, and is not cleared when the test calls it.
  Zelk::DL_OnInterstitialClosed pendingClosed;
  Zelk::DL_OnZelkSettingClosed pendingSettingClosed;
  Zelk::DL_OnZelkDone pendingSettingDone;
  Zelk::DL_OnButtonResponce pendingQuitAnswer;
  Zelk::OnFader pendingFader;

  // IZelkCenter
  Zelk::IZelkAds* iAds() const override { return const_cast<FakeZelk*>(this); }
  engine::Component* routineHost() const override { return nullptr; }
  bool GetMusic() override;
  bool GetSound() override;
  int GetLanguage() const override { return language; }
  void LoadScenaSetting(Zelk::DL_OnZelkSettingClosed closed, Zelk::DL_OnZelkDone finish) override;
  void GetData(Zelk::DL_OnGetData) override { calls.push_back("GetData"); }
  void ChangeOrientation(int o) override { calls.push_back("ChangeOrientation " + std::to_string(o)); }
  // Only the event's name is noted; the other arguments cannot be checked afterwards.
  void AddEvents(const std::string& name, const std::string&, const std::string&, float) override {
    calls.push_back("AddEvents " + name);
  }
  void AppQuit() override { calls.push_back("AppQuit"); }

  // IZelkCenterExtra
  std::string urlYourSite() const override { return "https://example.invalid/"; }
  bool RateApp(Zelk::DL_OnButtonResponce) override {
    calls.push_back("RateApp");
    return true;
  }
  void RateAppGotoMarket() override { calls.push_back("RateAppGotoMarket"); }
  void OpenSite() override { calls.push_back("OpenSite"); }
  void MoreGames() override { calls.push_back("MoreGames"); }
  std::string RateAppAddress() const override { return rateAddress; }
  std::string SiteAddress() const override { return siteAddress; }
  std::string MoreGamesAddress() const override { return moreGamesAddress; }
  // These addresses are plain fields so a test can change them; the .invalid domain is reserved
  // and never resolves.
  std::string rateAddress = "https://example.invalid/rate";
  std::string siteAddress = "https://example.invalid/site";
  std::string moreGamesAddress = "https://example.invalid/more";
  void SharedLink(const std::string&, const std::string&) override { calls.push_back("SharedLink"); }
  void SharedImage(const std::string&, const std::string&, const std::string&) override {
    calls.push_back("SharedImage");
  }
  void CheckPermissionCamera(Zelk::DL_OnButtonResponce) override { calls.push_back("CheckPermissionCamera"); }
  void AppQuitTry(Zelk::DL_OnButtonResponce answer) override;

  // IZelkAds
  std::string zelkAdsAccountId() const override { return "test-account"; }
  std::string zelkAdsToken() const override { return "test-token"; }
  Zelk::EStoreType eStoreType() const override { return store; }
  Zelk::EContentRating eContentRating() const override { return Zelk::EContentRating::_CHILDREN; }
  std::string GetPackageName() const override { return "test.salon"; }
  void BannerSetFon(bool show) override {
    calls.push_back(std::string("BannerSetFon ") + (show ? "1" : "0"));
  }
  void BannerFonColor(const engine::Color&) override { calls.push_back("BannerFonColor"); }
  bool BannerShow() override {
    calls.push_back("BannerShow");
    return bannerInUse;
  }
  void BannerHide() override { calls.push_back("BannerHide"); }
  void BannerSetGravity(Zelk::EGravity) override { calls.push_back("BannerSetGravity"); }
  float BannerGetHeight() const override { return bannerInUse ? 0.1f : 0; }
  void InterstitialSetPeriodShow(int) override { calls.push_back("InterstitialSetPeriodShow"); }
  // Stays _NOT_USED whatever interstitialShowsAd says; that switch affects InterstitialShow alone.
  Zelk::EAdUnitStatus IsInterstitialReady() const override { return Zelk::EAdUnitStatus::_NOT_USED; }
  void InterstitialShow(Zelk::DL_OnInterstitialBeforeShow before,
                        Zelk::DL_OnInterstitialClosed closed) override;
  int RewardGetTimeToShowing() const override { return 0; }
  Zelk::EAdUnitStatus RewardIsReady() const override { return Zelk::EAdUnitStatus::_NOT_USED; }
  // Neither reward call answers its callback, so no reward is ever granted through this fake.
  void RewardShow(Zelk::DL_OnRewardFinished, const std::string&, const std::string&) override {
    calls.push_back("RewardShow");
  }
  void RewardShowIgnore(Zelk::DL_OnRewardFinished, const std::string&, const std::string&) override {
    calls.push_back("RewardShowIgnore");
  }

  // IFader: the request is noted and its callback kept (or answered at once when `faderAtOnce`).
  bool faderAtOnce = true;
  void StartingTo50(Zelk::OnFader cb) override { Fade("StartingTo50", std::move(cb)); }
  void StartingFrom50(Zelk::OnFader cb) override { Fade("StartingFrom50", std::move(cb)); }
  // Takes two callbacks, which Fade cannot carry, so it has a body of its own; answered at once,
  // they run in the order given.
  void StartingTo100(Zelk::OnFader a, Zelk::OnFader b) override;
  void BlackToTransparent(Zelk::OnFader cb) override { Fade("BlackToTransparent", std::move(cb)); }

 private:
  // The shared path of the fades with one callback; the name is stored in `calls` exactly as
  // passed.
  void Fade(const char* name, Zelk::OnFader cb);
};

}  // namespace testing_support
