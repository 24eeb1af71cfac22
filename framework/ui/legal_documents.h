// The legal documents, the privacy policy and the terms of use, in rich text (<b> for headings). The
// English pair stands beside the localisation table, every other language's under "Legal/<code>/":
//
//   LegalDocumentPath(LegalDocument::privacy, 27)   // "Zelk/Setting/Legal/27/_PRIVACY_POLISY.txt"
//   std::string text = ReadLegalDocument(LegalDocument::terms, 27);
//
// Each document opens with its title line, the text its button shows. Main thread only.
#pragma once
#include <string>

namespace Zelk::SDK::UI {

enum class LegalDocument { privacy, terms };

std::string LegalDocumentPath(LegalDocument kind, int languageID);
// The document in `languageID`; the English one (with a log line) when that language has none; empty
// (with a log line) when even that is missing.
std::string ReadLegalDocument(LegalDocument kind, int languageID);
// The document without its title line and the blank line after it, for a page that shows the title
// apart.
std::string LegalDocumentBody(const std::string& document);

}  // namespace Zelk::SDK::UI
