/*
 * Turns the text of a server answer into typed records in two steps. ReadRecordJson parses the
 * text and lets only a JSON object through; the ReadFields functions then copy the fields one by
 * one, and records nest through GetRecord and GetList. The same letter can mean different things
 * in different records: R is a list of rules in a queue, a reward record in the "/init" answer and
 * a plain number in TRate.
 */
#include "framework/net/net_records.h"

#include "engine/core/log.h"

namespace Zelk::SDK::Net {

using nlohmann::json;

void TDuvorev_Cross::ReadFields(const json& o, FieldReader& r, TDuvorev_Cross& out) {
  r.Get(o, "Y", out.Y);
  r.Get(o, "C", out.C);
  r.Get(o, "S", out.S);
  r.Get(o, "I", out.I);
  r.Get(o, "V", out.V);
  r.Get(o, "T", out.T);
  r.Get(o, "D", out.D);
}

void TDuvorev_Rule::ReadFields(const json& o, FieldReader& r, TDuvorev_Rule& out) {
  r.Get(o, "U", out.U);
  r.Get(o, "A", out.A);
  r.Get(o, "L", out.L);
  r.Get(o, "V", out.V);
  r.Get(o, "S", out.S);
  r.Get(o, "P", out.P);
  r.GetList(o, "B", out.B);
}

void TDuvorev_Queue::ReadFields(const json& o, FieldReader& r, TDuvorev_Queue& out) {
  r.Get(o, "A", out.A);
  r.GetList(o, "R", out.R);
}

// TDuvorev_Init reads the same "Q" list, so an "/init" answer can be read as either record.
void TDuvorev_Scenario::ReadFields(const json& o, FieldReader& r, TDuvorev_Scenario& out) {
  r.GetList(o, "Q", out.Q);
}

void TGlobalSetting::ReadFields(const json& o, FieldReader& r, TGlobalSetting& out) {
  r.Get(o, "P", out.P);
  r.Get(o, "RD", out.RD);
  r.Get(o, "V", out.V);
  r.Get(o, "SessionPeriod", out.SessionPeriod);
  r.Get(o, "Banner_IO_Screen_H", out.Banner_IO_Screen_H);
  r.Get(o, "Banner_IO_Screen_W", out.Banner_IO_Screen_W);
  r.Get(o, "Banner_Icon_H", out.Banner_Icon_H);
  r.Get(o, "Banner_Screen_H", out.Banner_Screen_H);
  r.Get(o, "Banner_Screen_W", out.Banner_Screen_W);
  r.Get(o, "Inter_Icon_H", out.Inter_Icon_H);
  r.Get(o, "Inter_Screen_H", out.Inter_Screen_H);
  r.Get(o, "Inter_Screen_W", out.Inter_Screen_W);
}

void TDuvorev_Reward::ReadFields(const json& o, FieldReader& r, TDuvorev_Reward& out) {
  r.Get(o, "I", out.I);
  r.Get(o, "D", out.D);
  r.Get(o, "S", out.S);
  r.Get(o, "N", out.N);
}

void TRate::ReadFields(const json& o, FieldReader& r, TRate& out) {
  r.Get(o, "N", out.N);
  r.Get(o, "Q", out.Q);
  r.Get(o, "R", out.R);
}

void TDuvorev_Init::ReadFields(const json& o, FieldReader& r, TDuvorev_Init& out) {
  r.GetRecord(o, "G", out.G);
  r.GetRecord(o, "R", out.R);
  r.GetRecord(o, "A", out.A);
  r.Get(o, "E", out.E);
  r.GetList(o, "Q", out.Q);
}

void TEvents::ReadFields(const json& o, FieldReader& r, TEvents& out) {
  r.Get(o, "Result", out.Result);
}

RecordRead ReadRecordJson(std::string_view text, const char* recordName, json& object) {
  RecordRead read;
  // With exceptions switched off, bad input comes back as a discarded value, which has to be
  // tested before anything else is asked of it.
  json parsed = json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    read.message = engine::Cat("not JSON (", text.size(), " bytes)");
  } else if (!parsed.is_object()) {
    // The text "[1,2]" gives "not a JSON object but array (5 bytes)". The message carries the size
    // and type, not the content.
    read.message = engine::Cat("not a JSON object but ", parsed.type_name(), " (", text.size(), " bytes)");
  } else {
    read.parsed = true;
    object = std::move(parsed);
    return read;
  }
  // Reached by the two failing branches alone, with `object` still as the caller passed it.
  engine::LogWarning(recordName, ": the answer is ", read.message, "; nothing read");
  return read;
}

void WarnBadFields(const char* /*recordName*/, const std::string& message) {
  engine::LogWarning(message);
}

}  // namespace Zelk::SDK::Net
