// libFuzzer target: a configuration answer as it arrives, gzip-compressed or not, through the answer
// body's decoding (within the answer cap) and the reading of the /init record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "engine/net/http_response.h"
#include "framework/net/answer_body.h"
#include "framework/net/net_base.h"
#include "framework/net/net_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::SetLogToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  // The first byte says how the answer came: labelled gzip (decoded by the client already) or not.
  engine::HttpResponse response;
  response.ok = true;
  response.status = 200;
  if (data[0] & 1) response.headers["content-type"] = "application/json";
  response.body.assign(data + 1, data + size);
  Zelk::SDK::Net::AnswerBody body = Zelk::SDK::Net::DecodeAnswerBody(
      response, (data[0] & 2) != 0, Zelk::SDK::Net::NetBase::kMaxAnswerBytes);
  const std::string_view text = body.ok ? std::string_view(body.text) : response.Text();
  Zelk::SDK::Net::TDuvorev_Init init;
  Zelk::SDK::Net::ReadRecord(text, init);
  return 0;
}
