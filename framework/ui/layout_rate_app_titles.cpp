/*
 * Looks up the rate dialog's title by language code in a table built on the first call, and
 * returns references to statics, so callers may keep them.
 */
#include "framework/ui/layout_rate_app_titles.h"

#include <map>

namespace Zelk::SDK::UI {

const RateAppTitle& RateAppTitleFor(int languageCode) {
  static const RateAppTitle english{"Rate now!"};
  static const std::map<int, RateAppTitle> titles = {
      {0, {"Beoordeel nou!"}},
      {1, {"قيم الآن"}},
      {7, {"Hodnotit teď!"}},
      {14, {"Évaluer maintenant!"}},
      {15, {"Jetzt bewerten!"}},
      {16, {"Βαθμολογήστε Τώρα!", 0.075f, 0.2f}},
      {20, {"Nilai sekarang!"}},
      {21, {"Vota adesso!"}},
      {22, {"今すぐ評価してください!", 0.07f, 0.18f}},
      {23, {"지금 평가!"}},
      {26, {"Vurder nå!"}},
      {27, {"Oceń teraz!"}},
      {28, {"Avalie agora!"}},
      {30, {"Оценить сейчас!"}},
      {34, {"Califica ahora!"}},
      {36, {"อัตราในขณะนี้!"}},
      {37, {"Şimdi oyla!"}},
      {38, {"Оцінити зараз!"}},
      {40, {"现在就评价吧!"}},
      {41, {"現在就評價吧"}},
  };
  // A code without a row, negative ones included, gets the English title: 10 is not in the table,
  // so it reads "Rate now!" at the default sizes.
  auto it = titles.find(languageCode);
  return it == titles.end() ? english : it->second;
}

}  // namespace Zelk::SDK::UI
