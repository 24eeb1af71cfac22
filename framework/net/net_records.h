// The records of the servers' JSON answers, with a reader for each that never throws.
//
//   "/init" and the static mirror  TDuvorev_Init   {G, R, A, E, Q}
//   "/gs"                          TDuvorev_Scenario {Q}
//   "/ETReward"                    TDuvorev_Reward {I, D, S, N}
//   "/ETRateApp"                   TRate           {N, Q, R}
//   "/events"                      TEvents         {Result}
//
// The scenario field Q is a list of queues (TDuvorev_Queue: ad type A, rules R); a rule (TDuvorev_Rule)
// names its network A, rule id U, show limit L and count V, show time S and price level P, and an own-ad
// rule carries its creatives in B (TDuvorev_Cross).
//
//   TDuvorev_Init init;
//   RecordRead read = ReadRecord(text, init);   // false: not a JSON object; init keeps its defaults
//   if (read && init.G) UseSessionPeriod(init.G->SessionPeriod);
//
// Fields missing from the text (or null) keep the defaults written below. A field of the wrong type
// keeps its default as well; ReadRecord then writes one warning that names the record and the first
// bad field, and reports it in `firstBadField`. A nested record or list element that is not an object
// is left out. Applying an answer to the local store is declared here too (the Parse functions) and
// lives in net_answers.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/json_fields.h"

namespace Zelk::SDK::Net {

// One own-ad creative of a cross-promotion rule.
struct TDuvorev_Cross {
  static constexpr const char* kName = "TDuvorev_Cross";
  std::string Y;  // creative id
  std::string C;  // click path
  std::string S;  // screen image path
  std::string I;  // icon path
  std::string V;  // video path
  std::string T;  // title
  std::string D;  // description
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Cross& out);
};

// One rule of a queue.
struct TDuvorev_Rule {
  static constexpr const char* kName = "TDuvorev_Rule";
  int U = 0;    // rule id
  int A = -99;  // network (EAdNetworkType), -99 = none
  int L = -1;   // show limit, -1 = unlimited, 0 = never used
  int V = 0;    // showings counted so far
  int S = 0;    // show time, seconds
  int P = 0;    // lowest price level (EAdUnitPrice)
  std::vector<TDuvorev_Cross> B;
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Rule& out);
};

// The rule queue of one ad type.
struct TDuvorev_Queue {
  static constexpr const char* kName = "TDuvorev_Queue";
  int A = -99;  // ad type (EAdUnitType), -99 = none
  std::vector<TDuvorev_Rule> R;
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Queue& out);
};

// The scenario answer of "/gs"; also read out of every "/init" answer.
struct TDuvorev_Scenario {
  static constexpr const char* kName = "TDuvorev_Scenario";
  std::vector<TDuvorev_Queue> Q;
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Scenario& out);
};

// Server-wide settings of the "/init" answer.
struct TGlobalSetting {
  static constexpr const char* kName = "TGlobalSetting";
  std::string P;          // image server address
  std::string RD;         // click address base
  std::string V;          // video server address
  int SessionPeriod = 0;  // seconds between session reports; 0 = not given
  float Banner_IO_Screen_H = 0;
  float Banner_IO_Screen_W = 0;
  float Banner_Icon_H = 0;
  float Banner_Screen_H = 0;
  float Banner_Screen_W = 0;
  float Inter_Icon_H = 0;
  float Inter_Screen_H = 0;
  float Inter_Screen_W = 0;
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TGlobalSetting& out);

  // Where the own-ad layouts take the five banner and three interstitial sizes from; set by them.
  static inline std::function<void(const TGlobalSetting&)> mDL_onLayoutSizes;
  // Stores a given session period (never below 10) and the addresses that are set and are http(s)
  // addresses (others are logged and skipped), then hands the sizes to mDL_onLayoutSizes.
  void Apply() const;
};

// The rewarded-video limits (field R of "/init", and the whole "/ETReward" answer).
struct TDuvorev_Reward {
  static constexpr const char* kName = "TDuvorev_Reward";
  bool I = false;  // ignore: apply nothing
  int D = -1;      // rewarded shows allowed per day; negative = no limit
  int S = 0;       // rewarded shows in the last 24 hours
  int N = 0;       // the time stamp (Unix seconds) the reward rule compares with
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Reward& out);

  // Reads `text` and, unless I is set, stores D, S and N in the local store. A text that is not a JSON
  // object, or has a bad field, is reported as CrashError("TDuvorev_Reward", "Parse", "401", ...); a
  // text that is not an object applies nothing and gives false.
  static bool Parse(std::string_view text);
  void Apply() const;
};

// The rate question (the "/ETRateApp" answer; field A of "/init", read and not used).
struct TRate {
  static constexpr const char* kName = "TRate";
  int N = -1;  // time stamp of the next offer
  int Q = -1;  // question id
  int R = -1;  // fewest stars that count as a good rating; 2 when not above 0
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TRate& out);

  static inline int RATE_APP_TIME_SHOW_NEXT = -1;
  static inline int QID = -1;
  static inline int MIN_COUNT_STAR_FOR_SHOW = -1;
  // Logs the text, reads it and sets the three statics. A text that is not a JSON object changes
  // nothing, is reported as CrashError("TRate", "Parse", "401", ...) and gives false.
  static bool Parse(std::string_view text);
};

// The whole "/init" (or static mirror) answer.
struct TDuvorev_Init {
  static constexpr const char* kName = "TDuvorev_Init";
  std::optional<TGlobalSetting> G;
  std::optional<TDuvorev_Reward> R;
  std::optional<TRate> A;
  std::string E;  // error text from the server: nothing is applied when set
  std::vector<TDuvorev_Queue> Q;
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TDuvorev_Init& out);

  // False when `text` is not a JSON object. Otherwise true; unless E is set, applies R (when present)
  // and then G (when present) to the local store, the usage timer and the own-ad layout sizes.
  static bool Parse(std::string_view text);
};

// The answer to an analytics batch.
struct TEvents {
  static constexpr const char* kName = "TEvents";
  int Result = 0;  // events accepted
  static void ReadFields(const nlohmann::json& object, FieldReader& reader, TEvents& out);

  // The number of events the server accepted, never negative; 0 (and a CrashError("TEvents", "Parse",
  // "401", ...)) when `text` is not a JSON object.
  static int Parse(std::string_view text);
};

// The outcome of reading one answer text.
struct RecordRead {
  bool parsed = false;        // the text is a JSON object
  std::string firstBadField;  // path of the first field of the wrong type ("G.SessionPeriod"), or empty
  std::string message;        // what went wrong, for logs and reports; empty when all is well
  explicit operator bool() const { return parsed; }
};

// The parsing step of ReadRecord: `object` gets the parsed text when it is a JSON object.
RecordRead ReadRecordJson(std::string_view text, const char* recordName, nlohmann::json& object);
// The warning line of a record with bad fields.
void WarnBadFields(const char* recordName, const std::string& message);

// Parses `text` (any bytes) into `out`, starting from `out`'s current values. Never throws; a text that
// is not a JSON object leaves `out` unchanged. Writes one warning line for any problem.
template <class T>
RecordRead ReadRecord(std::string_view text, T& out) {
  nlohmann::json object;
  RecordRead read = ReadRecordJson(text, T::kName, object);
  if (!read.parsed) return read;
  FieldReader reader(T::kName);
  T::ReadFields(object, reader, out);
  if (!reader.clean()) {
    read.firstBadField = reader.firstField();
    read.message = reader.Describe();
    WarnBadFields(T::kName, read.message);
  }
  return read;
}

}  // namespace Zelk::SDK::Net
