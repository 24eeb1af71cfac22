// The framework's persistent settings in the engine's key-value store: first start, the client id, the
// server addresses of own ads, the session period, the default ad rule queues and the rewarded-video
// limits.
//
//   dbLocal::Create();                                  // once, at framework start-up
//   int period = dbLocal::mi_this->sessionPeriod();
//   dbLocal::mi_this->SetRewardData(5, 4, stamp);
//
// The first Create on a device (no marker key) writes the defaults; later ones change nothing. Every
// value is read from the store on each call, so the store stays the only copy. Ad types are the
// EAdUnitType values: 0 banner, 1 interstitial, 2 rewarded video. Main thread only.
#pragma once
#include <string>

namespace Zelk::SDK::Ads {

class IdbLocal {
 public:
  virtual ~IdbLocal() = default;

  // True until the install report has succeeded once on this device; any set marks it done.
  virtual bool firstStart() const = 0;
  virtual void SetFirstStart(bool _value) = 0;
  virtual std::string clientID() const = 0;
  virtual void SetClientID(const std::string& _clientId) = 0;
  // Seconds between session reports; values of 10 or less are stored as 10.
  virtual int sessionPeriod() const = 0;
  virtual void SetSessionPeriod(int _seconds) = 0;
  virtual int videoVolume() const = 0;
  virtual void SetVideoVolume(int _volume) = 0;
  virtual std::string domenUrlClick() const = 0;
  virtual void SetDomenUrlClick(const std::string& _url) = 0;
  virtual std::string domenUrlImage() const = 0;
  virtual void SetDomenUrlImage(const std::string& _url) = 0;
  virtual std::string domenUrlVideo() const = 0;
  virtual void SetDomenUrlVideo(const std::string& _url) = 0;
  // The stored default rule queue (JSON text) of ad type 0, 1 or 2; empty for any other type.
  virtual std::string GetScenarioRules(int _adType) const = 0;
  virtual void SetRewardData(int _countPerDayMax, int _rewardCountShowing24,
                             int _rewardNextShowAvailable) = 0;
  // A rewarded video may be shown now: no daily limit, or under the limit and the waiting time is over.
  virtual bool isRewardAvailable() const = 0;
  // The stored time stamp minus now, in seconds (negative once the stamp has passed).
  virtual int isRewardTimeOk() const = 0;
};

class dbLocal final : public IdbLocal {
 public:
  static inline IdbLocal* mi_this = nullptr;

  static constexpr const char* mk_marker = "zelk_dbLocal_6.1.1";
  static constexpr const char* mk_isFirstStart = "mk_isFirstStart";
  static constexpr const char* mk_clientID = "mk_clientID";
  static constexpr const char* mk_sessionPeriod = "mk_sessionPeriod";
  static constexpr const char* mk_videoVolume = "mk_videoVolume";
  static constexpr const char* mk_domenUrlClick = "mk_domenUrlClick";
  static constexpr const char* mk_domenUrlImage = "mk_domenUrlImage";
  static constexpr const char* mk_domenUrlVideo = "mk_domenUrlVideo";
  static constexpr const char* mk_scenarioRules =
      "mk_scenarioRules_";  // + "Banner", "Interstitial", "Reward"
  static constexpr const char* mk_rewardCountPerDayMax = "mk_rewardCountPerDayMax";
  static constexpr const char* mk_rewardCountShowing24 = "mk_rewardCountShowing24";
  static constexpr const char* mk_rewardNextShowAvailable = "mk_rewardNextShowAvailable";

  // Read when a key is missing.
  static constexpr int kSessionPeriodMin = 10;
  static constexpr int kVideoVolume = 21;
  static constexpr int kRewardCountPerDayMax = -1;

  // Written by the first construction.
  static constexpr int kFirstSessionPeriod = 13;
  static constexpr int kFirstRewardCountShowing24 = 55;
  static constexpr const char* kRulesBanner = R"({"A":0,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";
  static constexpr const char* kRulesInterstitial = R"({"A":1,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":3,"P":2}]})";
  static constexpr const char* kRulesReward = R"({"A":2,"R":[{"U":0,"A":3,"L":-1,"V":0,"S":30,"P":2}]})";

  // Makes the instance once and writes the defaults into a store that has no marker yet (also when the
  // instance exists already, so a fresh store behind a new engine gets its defaults too).
  static void Create();

  // The key of an ad type's rule queue, or empty for a type that has none.
  static std::string ScenarioRulesKey(int adType);

  bool firstStart() const override;
  void SetFirstStart(bool _value) override;
  std::string clientID() const override;
  void SetClientID(const std::string& _clientId) override;
  int sessionPeriod() const override;
  void SetSessionPeriod(int _seconds) override;
  int videoVolume() const override;
  void SetVideoVolume(int _volume) override;
  std::string domenUrlClick() const override;
  void SetDomenUrlClick(const std::string& _url) override;
  std::string domenUrlImage() const override;
  void SetDomenUrlImage(const std::string& _url) override;
  std::string domenUrlVideo() const override;
  void SetDomenUrlVideo(const std::string& _url) override;
  std::string GetScenarioRules(int _adType) const override;
  // An empty text, or an ad type without a queue, is ignored.
  void SetScenarioRules(int _adType, const std::string& _text);
  void SetRewardData(int _countPerDayMax, int _rewardCountShowing24, int _rewardNextShowAvailable) override;
  bool isRewardAvailable() const override;
  int isRewardTimeOk() const override;

 private:
  dbLocal() = default;
  static void WriteDefaults();
};

}  // namespace Zelk::SDK::Ads
