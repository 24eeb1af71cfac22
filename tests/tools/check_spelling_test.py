"""The spelling check on a small set of assets: it names the language, key and word of each planted
misspelling in the table, a legal document and the voice lines, and lets right words through, in scripts
that hunspell alone would cut apart (Devanagari) or cannot cut at all (Thai)."""

import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_spelling  # noqa: E402

TABLE = [
    ["Category", "Key", "10", "27", "42", "36", "22"],
    ["settings", ""],
    ["", "music", "Music", "Muzyka", "संगीत", "เพลง", "音楽"],
    ["appQuit", ""],
    ["", "continue", "Keep playing", "Grja dalej", "खेलते रहो", "เล่นต่อ", "あそびつづける"],
    ["", "question", "Do you really want to leave?", "Na pewno chcesz wyjść?", "क्या तुम सच में जाना चाहते हो?",
     "อยากออกจริง ๆ เหรอ?", "本当にやめる？"],
    ["parentControl", ""],
    ["", "title2", "Tap the right answr to continue", "Dotknij prawidłowej odpowiedzi",
     "जारी रखने के लिए सही उत्तर चुनें", "แตะคำตอบที่ถูกต้องเพื่อไปต่อ", "正しい答え"],
    ["", "title1", "For grown-ups only", "Tylko dla dorosłych", "केवल बड़ों के लिए", "สำหรับผู้ใหญ่เท่านั้นซฐฆฌ", "保護者"],
]


class SpellingCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        setting = os.path.join(root, "Zelk", "Setting")
        os.makedirs(os.path.join(setting, "Legal", "27"))
        os.makedirs(os.path.join(root, "data"))
        with open(os.path.join(setting, "Localelanguage.tsv"), "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join("\t".join(row) for row in TABLE))
        with open(os.path.join(setting, "_PRIVACY_POLISY.txt"), "w", encoding="utf-8") as f:
            f.write("<b>Privacy policy</b>\nThe game keeps your looks on this device.\n")
        with open(os.path.join(setting, "Legal", "27", "_PRIVACY_POLISY.txt"), "w", encoding="utf-8") as f:
            f.write("<b>Polityka prywatności</b>\nGra zapisuje wyglądy tylko na tym urzadzeniu.\n")
        voices = {"languages": [{"code": "en", "lines": ["Hello!", "Zelkie says hi!", "So prety!"]}]}
        with open(os.path.join(root, "data", "voice_lines.json"), "w", encoding="utf-8") as f:
            json.dump(voices, f, ensure_ascii=False)

    def tearDown(self):
        self.tmp.cleanup()

    def test_each_planted_misspelling_is_named_with_language_key_and_word(self):
        failures, checked, skipped = check_spelling.check(self.tmp.name, allowed={("en", "Zelkie")})
        self.assertEqual(failures, [
            ("en", "parentControltitle2", "answr"),
            ("en", "voice line 2", "prety"),
            ("pl", "appQuitcontinue", "Grja"),
            ("pl", "_PRIVACY_POLISY.txt:2", "urzadzeniu"),
            ("th", "parentControltitle1", "สำหรับผู้ใหญ่เท่านั้นซฐฆฌ"),
        ])
        self.assertEqual(sorted(checked), ["en", "hi", "pl", "th"])
        self.assertEqual(skipped, ["ja"])

    def test_an_allowed_name_passes_only_in_its_own_language(self):
        failures, _, _ = check_spelling.check(self.tmp.name, allowed=set())
        self.assertIn(("en", "voice line 1", "Zelkie"), failures)


if __name__ == "__main__":
    unittest.main()
