// One request to a server: its kind, URL, ordered form fields, the callback of its answer and the value
// the caller attached to it.
//
//   NetInfo info(Commands::E::_SESSION_TIME, servers._URL_SESSION, true, NetBase::AUTH_TOKEN,
//                std::move(fields), nullptr);
//   URL = server + "/api" + "/session" + "?id=...&token=..."
//
// Form fields with an empty value are never added (FormFields::Add).
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/net/net_commands.h"

namespace Zelk::SDK::Net {

// The answer text (empty after a failure) and the value attached to the request: the ad type of a
// configuration request, 1 or 0 (success) for an analytics batch, NetInfo::kNoObject otherwise.
using DL_OnReceive = std::function<void(const std::string& _json, int _adType)>;

class FormFields {
 public:
  // Appends the field unless `value` is empty.
  FormFields& Add(const char* name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& fields() const { return m_fields; }

 private:
  std::vector<std::pair<std::string, std::string>> m_fields;
};

struct NetInfo {
  static constexpr int kNoObject = -99;

  DL_OnReceive mDL_onReceive;
  int m_objectExtra = kNoObject;
  std::string m_urlRequest;
  std::vector<std::pair<std::string, std::string>> ml_postParams;
  Commands::E me_netCommand = Commands::E::_DUVOREV_INIT;
  bool m_isGet = false;  // the static mirror is fetched with a GET

  // URL = server + ("/api" when isApi) + the command's path + authToken.
  NetInfo(Commands::E command, const std::string& server, bool isApi, const std::string& authToken,
          FormFields params, DL_OnReceive onReceive, int objectExtra = kNoObject);
  // An analytics batch: command _EVENTS, no attached value, `eventsUrl` used as it is.
  NetInfo(const std::string& eventsUrl, FormFields params, DL_OnReceive onReceive);

  // The configuration requests and the mirror ask for (and must get) gzip answers.
  bool AcceptsGzip() const;
  // Turns a failed "/init" into the static mirror's GET: mirror + "/stat/init/" + store type + "/" +
  // account id (both percent-encoded), no authentication suffix.
  void SetReserve(const std::string& mirror, const std::string& storeType, const std::string& accountId);
};

}  // namespace Zelk::SDK::Net
