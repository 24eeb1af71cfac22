// Applying the servers' answers: the records of net_records.h put into the local store, the usage
// timer's period source and the rate statics.
#include "engine/core/log.h"
#include "engine/net/http_url.h"
#include "framework/core/crash_reports.h"
#include "framework/core/db_local.h"
#include "framework/net/net_records.h"

namespace Zelk::SDK::Net {

using Ads::dbLocal;

namespace {

// Server addresses are used to build request URLs: only well-formed http(s) addresses are kept.
void StoreAddress(const char* field, const std::string& url, void (Ads::IdbLocal::*set)(const std::string&)) {
  if (url.empty()) return;
  if (!engine::ParseHttpUrl(url)) {
    engine::LogWarning("TGlobalSetting: '", field, "' is not an http(s) address; the stored one is kept");
    return;
  }
  if (dbLocal::mi_this) (dbLocal::mi_this->*set)(url);
}

// Answer texts in log lines are cut short: a garbage answer may be megabytes long.
std::string Excerpt(std::string_view text) {
  constexpr std::size_t kMax = 200;
  if (text.size() <= kMax) return std::string(text);
  return engine::Cat(text.substr(0, kMax), "... (", text.size(), " bytes)");
}

}  // namespace

void TGlobalSetting::Apply() const {
  if (dbLocal::mi_this && SessionPeriod != 0) dbLocal::mi_this->SetSessionPeriod(SessionPeriod);
  StoreAddress("RD", RD, &Ads::IdbLocal::SetDomenUrlClick);
  StoreAddress("P", P, &Ads::IdbLocal::SetDomenUrlImage);
  StoreAddress("V", V, &Ads::IdbLocal::SetDomenUrlVideo);
  if (mDL_onLayoutSizes) mDL_onLayoutSizes(*this);
}

void TDuvorev_Reward::Apply() const {
  if (I) return;
  if (dbLocal::mi_this) dbLocal::mi_this->SetRewardData(D, S, N);
}

bool TDuvorev_Reward::Parse(std::string_view text) {
  TDuvorev_Reward reward;
  const RecordRead read = ReadRecord(text, reward);
  if (!read.message.empty()) CrashReports::Error(kName, "Parse", "401", read.message);
  if (!read) return false;
  reward.Apply();
  return true;
}

bool TRate::Parse(std::string_view text) {
  engine::LogInfo("--->> TRate: Parse: _json = ", Excerpt(text));
  TRate rate;
  const RecordRead read = ReadRecord(text, rate);
  if (!read.message.empty()) CrashReports::Error(kName, "Parse", "401", read.message);
  if (!read) return false;
  RATE_APP_TIME_SHOW_NEXT = rate.N;
  QID = rate.Q;
  MIN_COUNT_STAR_FOR_SHOW = rate.R <= 0 ? 2 : rate.R;
  return true;
}

bool TDuvorev_Init::Parse(std::string_view text) {
  TDuvorev_Init init;
  if (!ReadRecord(text, init)) return false;
  if (!init.E.empty()) {
    engine::LogWarning("TDuvorev_Init: the server reports an error (", Excerpt(init.E), "); nothing applied");
    return true;
  }
  if (init.R) init.R->Apply();
  if (init.G) init.G->Apply();
  return true;
}

int TEvents::Parse(std::string_view text) {
  TEvents events;
  const RecordRead read = ReadRecord(text, events);
  if (!read) {
    CrashReports::Error(kName, "Parse", "401", read.message);
    return 0;
  }
  return events.Result < 0 ? 0 : events.Result;
}

}  // namespace Zelk::SDK::Net
