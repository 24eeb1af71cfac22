/*
 * Holds a fixed table of quit-dialog texts and looks up one row by a numeric language ID. The
 * table and the English fallback are built on the first call and last until the program ends, so a
 * caller may keep the returned reference. The rows are string views of literals, so no text is
 * copied or freed.
 */
#include "framework/ui/layout_app_quit_texts.h"

#include <map>

namespace Zelk::SDK::UI {

const AppQuitTexts& AppQuitTextsFor(int systemLanguage) {
  static const AppQuitTexts english{"Exit the game.", "Are you sure you want to quit ?", "Exit", "Continue"};
  // The IDs have gaps: 2, 5 and 6, for example, have no row and so give the English texts. Each
  // row must keep the order title, question, quit button, continue button, because the struct is
  // filled by position and a swap would still compile. Of two rows with the same ID the map would
  // keep just one, without any message.
  static const std::map<int, AppQuitTexts> texts = {
      {0, {"Verlaat die speletjie.", "Wil u regtig uitgaan ?", "uitgang", "voortgaan"}},
      {1, {"الخروج من اللعبة.", "هل أنت متأكد من أنك تريد الخروج ؟", "ىخرج", "استمر"}},
      {3, {"Выйсці з гульні.", "Вы ўпэўнены, што хочаце кінуць ?", "Выхад", "Працягнуць"}},
      {4, {"Излезте от играта.", "Сигурен ли си че искаш да напуснеш ?", "Изход", "продължи"}},
      {7, {"Ukončete hru.", "Jste si jisti, že chcete skončit ?", "Výstup", "Pokračovat"}},
      {8, {"Afslut spillet.", "Er du sikker på, at du vil afslutte ?", "Afslut", "Blive ved"}},
      {9, {"Verlaat het spel.", "Weet je zeker dat je wilt stoppen ?", "Uitgang", "Doorgaan"}},
      {11, {"Välju mängust.", "Kas olete kindel, et soovite lõpetada ?", "Välju", "Jätka"}},
      {13, {"Poistu pelistä.", "Oletko varma, että haluat lopettaa ?", "Poistu", "Jatkaa"}},
      {14, {"Quitte le jeu.", "Êtes-vous sûr de vouloir quitter ?", "Sortie", "Continuer"}},
      {15, {"Verlasse das Spiel.", "Sind Sie sicher, dass Sie aufhören wollen ?", "Ausgang", "Fortsetzen"}},
      {16, {"Έξοδος από το παιχνίδι.", "Είσαι σίγουρος ότι θέλεις να παραιτηθείς ?", "Εξοδος", "Να συνεχίσει"}},
      {17, {"צא מהמשחק.", "אתה בטוח שברצונך לפרוש ?", "יְצִיאָה", "לְהַמשִׁיך"}},
      {18, {"Lépjen ki a játékból.", "Biztosan ki szeretne lépni ?", "Kijárat", "Folytatni"}},
      {20, {"Keluar dari permainan.", "Anda yakin ingin berhenti ?", "Keluar", "Terus"}},
      {21, {"Esci dal gioco.", "Sei sicuro di voler uscire ?", "Uscita", "Continua"}},
      {22, {"ゲームを終了する.", "本当にやめる気 ?", "出口", "持続する"}},
      {23, {"게임을 종료하십시오.", "종료 하시겠습니까 ?", "출구", "잇다"}},
      {24, {"Iziet no spēles.", "Vai tiešām vēlaties atmest ?", "Izeja", "Turpināt"}},
      {26, {"Gå ut av spilletv.", "Vil du virkelig ut ?", "exit", "fortsette"}},
      {27, {"Wyjdź z gry.", "Czy na pewno chcesz zakończyć ?", "Wyjście", "v"}},
      {28, {"Saia do jogo.", "Você tem certeza que quer sair ?", "Saída", "Continuar"}},
      {29, {"Ieși din joc.", "Esti sigur ca vrei sa renunti ?", "Ieșire", "Continua"}},
      {30, {"Выход из игры.", "Вы действительно хотите выйти ?", "Выход", "Продолжить"}},
      {32, {"Ukončite hru.", "Si si isty ze chces skoncit ?", "VÝCHOD", "ďalej"}},
      {33, {"Zapustite igro.", "Si prepričan, da želiš odnehati ?", "Izhod", "Nadaljuj"}},
      {34, {"Sal del juego.", "Seguro que quieres salir ?", "Salida", "Continuar"}},
      {35, {"Lämna spelet.", "Är du säker på att du vill sluta ?", "Utgång", "Fortsätta"}},
      {36, {"ออกจากเกม.", "คุณต้องการออกไปข้างนอกจริงๆเหรอ ?", "ทางออก", "ดำเนิน"}},
      {37, {"Oyundan çıkın.", "Çıkmak istediğinden emin misin ?", "çıkış", "Devam et"}},
      {38, {"Вийти з гри.", "Ти впевнений що хочеш піти ?", "Вийти", "Продовжуй"}},
      {39, {"Thoát khỏi trò chơi.", "Bạn có chắc bạn muốn thoát khỏi ?", "Lối ra", "Tiếp tục"}},
      {40, {"退出游戏.", "你真的想出去吗 ?", "出口", "继续"}},
      {41, {"退出遊戲.", "你真的想出去嗎 ?", "出口", "繼續"}},
  };
  // A lookup with find accepts any int, negative ones included, and adds nothing; operator[] is
  // not available on a const map.
  auto it = texts.find(systemLanguage);
  // Both branches name static objects of the same const type, so the reference binds to the stored
  // row and not to a temporary. ID 14 returns the French row; ID 10 reaches end() and returns
  // English.
  return it == texts.end() ? english : it->second;
}

}  // namespace Zelk::SDK::UI
