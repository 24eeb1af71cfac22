/*
 * Implements the framework's center, ads and fader interfaces inside the program, without a server
 * or real ads. InstallLocalFramework builds a black cover with a CoverFader on it and hands the
 * fader to LocalFramework, which registers itself in ZelkEntry for the game to find. Settings and
 * language come from the stored preferences. Questions and ad requests are answered before the
 * call returns, while a fade's callback runs from CoverFader's Update when the fade ends.
 */
#include "app/local_framework.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/device_system.h"
#include "engine/platform/storage_system.h"
#include "engine/platform/system_language.h"
#include "engine/render/image.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace {

constexpr const char* kMusicKey = "mk_musicZelkSetting";
constexpr const char* kSoundKey = "mk_soundZelkSetting";
constexpr const char* kLanguageKey = "mk_languageZelkCenter";
constexpr int kEnglish = engine::kSystemLanguageEnglish;
constexpr int kUnknown = engine::kSystemLanguageUnknown;

// Looked up anew on each call and null when there is no engine or no storage system, so callers
// need a default for that case.
engine::KeyValueStore* Prefs() {
  engine::Engine* e = engine::Engine::Current();
  auto* s = e ? e->GetSystem<engine::StorageSystem>() : nullptr;
  return s ? &s->prefs() : nullptr;
}

// Fades the full-screen black cover; one request at a time.
class CoverFader : public engine::Component {
 public:
  engine::SpriteRenderer* cover = nullptr;
  float alpha = 1;
  float target = 1;
  Zelk::OnFader pending;
  // Comparing floats exactly works here because Update clamps alpha onto the target, so a finished
  // fade has the very same value.
  bool busy() const { return alpha != target; }

  void FadeTo(float to, Zelk::OnFader done) {
    target = to;
    pending = std::move(done);
    // Update switches the object off when the cover becomes fully transparent, so a new fade has
    // to switch it on again.
    gameObject().SetActive(true);
  }

 protected:
  void Update() override {
    if (!busy()) return;
    float step = 2 * engine::Time::deltaTime();  // half a second for a full fade
    // The clamp stops the last step from overshooting: from 0.98 towards 1 with a step of 0.03,
    // alpha becomes 1 and the fade counts as finished.
    alpha = target > alpha ? std::min(target, alpha + step) : std::max(target, alpha - step);
    if (cover) cover->SetColor({0, 0, 0, alpha});
    if (busy()) return;
    // The callback is taken out of `pending` before it runs, because it may start another fade
    // that stores its own callback there. Clearing the field afterwards would wipe that one.
    Zelk::OnFader done = std::move(pending);
    pending = nullptr;
    // Done before the callback: a fade started inside it switches the object on again, and the
    // reverse order would switch that new fade off.
    if (alpha <= 0) gameObject().SetActive(false);
    if (done) done();
  }
};

}  // namespace

class LocalFramework : public Zelk::IZelkCenter,
                       public Zelk::IZelkCenterExtra,
                       public Zelk::IZelkAds,
                       public Zelk::IFader {
 public:
  explicit LocalFramework(CoverFader* fader) : fader_(fader) {
    Zelk::ZelkEntry::center = this;
    Zelk::ZelkEntry::centerExtra = this;
    Zelk::ZelkEntry::fader = this;
    ChooseLanguage();
  }
  // Each entry is cleared only while it still points here, so an object that has registered itself
  // since then stays in place.
  ~LocalFramework() override {
    if (Zelk::ZelkEntry::center == this) Zelk::ZelkEntry::center = nullptr;
    if (Zelk::ZelkEntry::centerExtra == this) Zelk::ZelkEntry::centerExtra = nullptr;
    if (Zelk::ZelkEntry::fader == this) Zelk::ZelkEntry::fader = nullptr;
  }

  // IZelkCenter
  Zelk::IZelkAds* iAds() const override { return const_cast<LocalFramework*>(this); }
  engine::Component* routineHost() const override { return fader_.get(); }
  bool GetMusic() override { return Switch(kMusicKey); }
  bool GetSound() override { return Switch(kSoundKey); }
  int GetLanguage() const override { return language_; }
  // With no overlay to wait for, the whole exchange happens inside this call: closed(false), then
  // closed(true), then finish.
  void LoadScenaSetting(Zelk::DL_OnZelkSettingClosed closed, Zelk::DL_OnZelkDone finish) override {
    engine::LogInfo("framework stand-in: no settings overlay yet");
    if (closed) closed(false);
    if (closed) closed(true);
    if (finish) finish();
  }
  void GetData(Zelk::DL_OnGetData onData) override {
    if (onData)
      onData("", 0, "desktop", "linux", "salon", "1", std::to_string(language_),
             Zelk::EStoreType::_GOOGLE_PLAY);
  }
  void ChangeOrientation(int) override {}
  void AddEvents(const std::string& name, const std::string& sub, const std::string&, float) override {
    engine::LogDebug("event ", name, "/", sub);
  }
  void AppQuit() override {
    if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
  }

  // IZelkCenterExtra
  std::string urlYourSite() const override { return {}; }
  bool RateApp(Zelk::DL_OnButtonResponce answer) override {
    if (answer) answer(Zelk::EButtonResponse::_LAITER);
    return false;
  }
  void RateAppGotoMarket() override {}
  void OpenSite() override {}
  void MoreGames() override {}
  void SharedLink(const std::string&, const std::string&) override {}
  void SharedImage(const std::string&, const std::string&, const std::string&) override {}
  void CheckPermissionCamera(Zelk::DL_OnButtonResponce answer) override {
    if (answer) answer(Zelk::EButtonResponse::_YES);
  }
  // Only gives the answer; the request to quit itself is made in AppQuit.
  void AppQuitTry(Zelk::DL_OnButtonResponce answer) override {
    if (answer) answer(Zelk::EButtonResponse::_YES);
  }

  // IZelkAds: no ads in the stand-in.
  std::string zelkAdsAccountId() const override { return {}; }
  std::string zelkAdsToken() const override { return {}; }
  Zelk::EStoreType eStoreType() const override { return Zelk::EStoreType::_GOOGLE_PLAY; }
  Zelk::EContentRating eContentRating() const override { return Zelk::EContentRating::_CHILDREN; }
  std::string GetPackageName() const override { return "salon"; }
  void BannerSetFon(bool) override {}
  void BannerFonColor(const engine::Color&) override {}
  bool BannerShow() override { return false; }
  void BannerHide() override {}
  void BannerSetGravity(Zelk::EGravity) override {}
  float BannerGetHeight() const override { return 0; }
  void InterstitialSetPeriodShow(int) override {}
  Zelk::EAdUnitStatus IsInterstitialReady() const override { return Zelk::EAdUnitStatus::_NOT_USED; }
  // The callback for the moment before showing is not called, as nothing is shown. The closing one
  // still is, so a caller that continues from there is not left waiting.
  void InterstitialShow(Zelk::DL_OnInterstitialBeforeShow, Zelk::DL_OnInterstitialClosed closed) override {
    if (closed) closed(Zelk::EAdUnitStatus::_NOT_USED);
  }
  int RewardGetTimeToShowing() const override { return 0; }
  Zelk::EAdUnitStatus RewardIsReady() const override { return Zelk::EAdUnitStatus::_NOT_USED; }
  // Reports that no reward was earned and hands the caller's key and value back unchanged.
  void RewardShow(Zelk::DL_OnRewardFinished done, const std::string& key, const std::string& value) override {
    if (done) done(false, key, value);
  }
  void RewardShowIgnore(Zelk::DL_OnRewardFinished done, const std::string& key,
                        const std::string& value) override {
    if (done) done(false, key, value);
  }

  // IFader
  void StartingTo50(Zelk::OnFader cb) override { Fade(1, std::move(cb)); }
  void StartingFrom50(Zelk::OnFader cb) override { Fade(0, std::move(cb)); }
  // Runs two fades in a row: to black, then at50, then back to transparent with at100 at the end.
  // The cover is tested again after at50, which may have removed it. If at50 starts a fade of its
  // own, the fader is busy and the second half is dropped together with at100.
  void StartingTo100(Zelk::OnFader at50, Zelk::OnFader at100) override {
    engine::Ref<CoverFader> f = fader_;
    Fade(1, [this, f, at50 = std::move(at50), at100 = std::move(at100)]() mutable {
      if (at50) at50();
      if (f) Fade(0, std::move(at100));
    });
  }
  void BlackToTransparent(Zelk::OnFader cb) override {
    // Makes the cover count as black first, so that the fade has its full length even when the
    // cover was already transparent.
    if (CoverFader* f = fader_.get()) f->alpha = 1;
    Fade(0, std::move(cb));
  }

 private:
  // The stored number is inverted: 0 means on and anything else off. A missing key is written as
  // 0, so a switch starts on, and without storage it reads as on too.
  static bool Switch(const char* key) {
    engine::KeyValueStore* p = Prefs();
    if (!p) return true;
    if (!p->Has(key)) p->SetInt(key, 0);
    return p->GetInt(key, 0) == 0;
  }

  // A saved choice comes first, then the device's language, then English. A number outside 0 to
  // kUnknown - 1 also becomes English. The result is saved, so later runs keep it even if the
  // device's language changes.
  void ChooseLanguage() {
    engine::KeyValueStore* p = Prefs();
    if (p && p->Has(kLanguageKey)) {
      language_ = p->GetInt(kLanguageKey, kEnglish);
    } else {
      engine::Engine* e = engine::Engine::Current();
      auto* ds = e ? e->GetSystem<engine::DeviceSystem>() : nullptr;
      language_ = ds ? ds->device().LanguageNumber() : kEnglish;
    }
    if (language_ < 0 || language_ >= kUnknown) language_ = kEnglish;
    if (p) p->SetInt(kLanguageKey, language_);
  }

  // Without a cover the callback runs at once, so the caller's flow goes on. While another fade
  // runs, the request is dropped along with its callback.
  void Fade(float to, Zelk::OnFader cb) {
    CoverFader* f = fader_.get();
    if (!f) {
      if (cb) cb();
      return;
    }
    if (f->busy()) return;  // a request while busy is ignored
    f->FadeTo(to, std::move(cb));
  }

  // The fader belongs to an object in the scene, not to this class, so it is tested for null
  // before each use.
  engine::Ref<CoverFader> fader_;
  int language_ = kEnglish;
};

std::unique_ptr<Zelk::IZelkCenter> InstallLocalFramework(engine::Scene& scene) {
  // The test lets this function run more than once in a process without registering the layer
  // twice.
  if (!engine::SortingLayers::Has("Cover")) engine::SortingLayers::Register("Cover", 1000);
  engine::GameObject& go = scene.CreateObject("FrameworkCover");
  scene.MarkPersistent(go);
  auto& sr = go.AddComponent<engine::SpriteRenderer>(engine::Sprite::Create(
      engine::Texture::FromImage(engine::Image(4, 4, {255, 255, 255, 255})), std::nullopt, {0.5f, 0.5f}, 4));
  sr.SetDrawMode(engine::SpriteDrawMode::Sliced);
  sr.SetSize({100, 100});
  // Starts opaque to match the fader's alpha and target of 1. The fader is therefore idle, and the
  // screen stays black until the first fade to transparent.
  sr.SetColor({0, 0, 0, 1});
  sr.SetSortingLayer("Cover");
  auto& fader = go.AddComponent<CoverFader>();
  fader.cover = &sr;
  // The caller must keep the returned object for as long as the game uses the framework, because
  // ZelkEntry holds plain pointers to it.
  return std::make_unique<LocalFramework>(&fader);
}
