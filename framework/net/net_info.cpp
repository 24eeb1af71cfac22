/*
 * Builds the description of one server request: its form, its final URL and the handler of its
 * answer. Fields are chained into a FormFields list, then a constructor joins the URL parts and
 * copies the list into the request. SetReserve can later rewrite that request in place; the
 * callback and the attached value stay, so the caller is answered as before.
 */
#include "framework/net/net_info.h"

#include "engine/platform/open_url.h"

namespace Zelk::SDK::Net {

FormFields& FormFields::Add(const char* name, std::string value) {
  if (!value.empty()) m_fields.emplace_back(name, std::move(value));
  return *this;
}

// The URL parts are joined without separators, so authToken must bring its own "?".
NetInfo::NetInfo(Commands::E command, const std::string& server, bool isApi, const std::string& authToken,
                 FormFields params, DL_OnReceive onReceive, int objectExtra)
    : mDL_onReceive(std::move(onReceive)),
      m_objectExtra(objectExtra),
      m_urlRequest(server + (isApi ? "/api" : "") + Commands::GetValue(command) + authToken),
      ml_postParams(params.fields()),
      me_netCommand(command) {}

NetInfo::NetInfo(const std::string& eventsUrl, FormFields params, DL_OnReceive onReceive)
    : mDL_onReceive(std::move(onReceive)),
      m_urlRequest(eventsUrl),
      ml_postParams(params.fields()),
      me_netCommand(Commands::E::_EVENTS) {}

bool NetInfo::AcceptsGzip() const {
  return me_netCommand == Commands::E::_DUVOREV_INIT || me_netCommand == Commands::E::_DUVOREV_SCENARIO_GET ||
         me_netCommand == Commands::E::_DUVOREV_RESERVE;
}

void NetInfo::SetReserve(const std::string& mirror, const std::string& storeType,
                         const std::string& accountId) {
  // This command keeps AcceptsGzip true for the rewritten request.
  me_netCommand = Commands::E::_DUVOREV_RESERVE;
  m_urlRequest =
      mirror + "/stat/init/" + engine::PercentEncode(storeType) + "/" + engine::PercentEncode(accountId);
  m_isGet = true;
  ml_postParams.clear();
}

}  // namespace Zelk::SDK::Net
