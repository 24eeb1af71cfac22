/*
 * Turns a document kind and a language code into a resource path, reads the text there with
 * English as the fallback, and cuts a text down to its body, keeping no state between calls.
 */
#include "framework/ui/legal_documents.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/render/resources.h"

namespace Zelk::SDK::UI {
namespace {

constexpr int kEnglish = 10;

}  // namespace

std::string LegalDocumentPath(LegalDocument kind, int languageID) {
  std::string folder = "Zelk/Setting/";
  if (languageID != kEnglish) folder += "Legal/" + std::to_string(languageID) + "/";
  return folder + (kind == LegalDocument::terms ? "_TERMS_OF_USE" : "_PRIVACY_POLISY") + ".txt";
}

std::string ReadLegalDocument(LegalDocument kind, int languageID) {
  std::string path = LegalDocumentPath(kind, languageID);
  std::optional<std::string> text = engine::Resources::ReadText(path);
  if (!text && languageID != kEnglish) {
    engine::LogWarning("legal documents: no document at ", path, "; the English one is shown");
    // The path is replaced as well, so a failure after this names the English file in the error
    // line.
    path = LegalDocumentPath(kind, kEnglish);
    text = engine::Resources::ReadText(path);
  }
  if (!text) engine::LogError("legal documents: no document at ", path);
  return text.value_or("");
}

std::string LegalDocumentBody(const std::string& document) {
  const size_t title = document.find('\n');
  if (title == std::string::npos) return {};
  // Skips the whole run of line breaks: in "Title\r\n\r\nBody" the first '\n' is at 6 and the body
  // starts at 9.
  const size_t body = document.find_first_not_of("\r\n", title);
  return body == std::string::npos ? std::string() : document.substr(body);
}

}  // namespace Zelk::SDK::UI
