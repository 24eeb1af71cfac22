"""Spell-checks every localised text with the hunspell dictionary of its language.

Checked: every entry of the localisation table (settings, gate, dialogs, legal buttons; each language's
own name in the language list against that language's dictionary), the privacy and terms documents of
every language, and the client's voice lines. An unknown word fails the check with its language, key and
word. tools/spelling_allow.txt holds the few words a dictionary cannot know (names and the like).

Scripts written without spaces between words (Thai) are cut into dictionary words before a word counts
as unknown. Languages without a Debian hunspell dictionary (Chinese, Japanese, Finnish) are skipped and
named in the summary.

Usage: python3 tools/check_spelling.py [assets dir]
"""

import concurrent.futures
import ctypes
import ctypes.util
import json
import os
import re
import subprocess
import sys
import unicodedata

# Language code (the localisation table's header) -> ISO tag (voice lines) and hunspell dictionary.
LANGUAGES = {
    0: ("af", "af_ZA"), 1: ("ar", "ar"), 2: ("eu", "eu"), 3: ("be", "be_BY"), 4: ("bg", "bg_BG"),
    5: ("ca", "ca"), 6: ("zh", None), 7: ("cs", "cs_CZ"), 8: ("da", "da_DK"), 9: ("nl", "nl"),
    10: ("en", "en_GB"), 11: ("et", "et_EE"), 12: ("fo", "fo"), 13: ("fi", None), 14: ("fr", "fr"),
    15: ("de", "de_DE"), 16: ("el", "el_GR"), 17: ("he", "he_IL"), 18: ("hu", "hu_HU"), 19: ("is", "is_IS"),
    20: ("id", "id_ID"), 21: ("it", "it_IT"), 22: ("ja", None), 23: ("ko", "ko_KR"), 24: ("lv", "lv_LV"),
    25: ("lt", "lt_LT"), 26: ("nb", "nb_NO"), 27: ("pl", "pl_PL"), 28: ("pt", "pt_PT"), 29: ("ro", "ro_RO"),
    30: ("ru", "ru_RU"), 31: ("sh", "bs_BA"), 32: ("sk", "sk_SK"), 33: ("sl", "sl_SI"), 34: ("es", "es_ES"),
    35: ("sv", "sv_SE"), 36: ("th", "th_TH"), 37: ("tr", "tr_TR"), 38: ("uk", "uk_UA"), 39: ("vi", "vi_VN"),
    40: ("zh-Hans", None), 41: ("zh-Hant", None), 42: ("hi", "hi_IN"),
}
UNSPACED = {"th"}  # scripts that write a phrase as one run of letters
# Languages that write compounds as one word; a dictionary lists only the common ones.
COMPOUNDING = {"af", "da", "de", "fo", "is", "nb", "nl", "sv"}
DICT_DIR = "/usr/share/hunspell"
ALLOW_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "spelling_allow.txt")
LEGAL_FILES = ("_PRIVACY_POLISY.txt", "_TERMS_OF_USE.txt")


def read_table(path):
    """(code, key, text) for every cell of the localisation table (format: framework/ui/locale_table.h)."""
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\r\n").split("\t") for line in f]
    codes = [int(c) for c in rows[0][2:]]
    prefix = ""
    for row in rows[1:]:
        if row[0]:
            prefix = row[0]
            continue
        key = prefix + row[1]
        name = re.fullmatch(r"ButtonsLanguagelan(\d+)", key)
        for code, text in zip(codes, row[2:]):
            # A language's own name is the same in every column: check it once, in its own language.
            if name and code != int(name.group(1)):
                continue
            yield code, key, text


def read_legal(assets):
    """(code, key, line) for the legal documents: English beside the table, the others in Legal/<code>/."""
    setting = os.path.join(assets, "Zelk", "Setting")
    folders = [(10, setting)]
    legal = os.path.join(setting, "Legal")
    if os.path.isdir(legal):
        folders += [(int(d), os.path.join(legal, d)) for d in sorted(os.listdir(legal)) if d.isdigit()]
    for code, folder in folders:
        for name in LEGAL_FILES:
            path = os.path.join(folder, name)
            if not os.path.exists(path):
                continue
            with open(path, encoding="utf-8") as f:
                for n, line in enumerate(f, 1):
                    yield code, f"{name}:{n}", re.sub(r"</?b>", "", line).strip()


def read_voices(assets):
    by_tag = {tag: code for code, (tag, _) in LANGUAGES.items()}
    with open(os.path.join(assets, "data", "voice_lines.json"), encoding="utf-8") as f:
        table = json.load(f)
    for lang in table["languages"]:
        code = by_tag.get(lang["code"])
        if code is None:
            raise SystemExit(f"voice_lines.json: unknown language tag {lang['code']}")
        for i, line in enumerate(lang["lines"]):
            yield code, f"voice line {i}", line


def allowed_word(allowed, tag, word):
    """An allowed word counts at the start of a sentence and inside one alike."""
    return any((tag, w) in allowed for w in (word, word[:1].upper() + word[1:], word[:1].lower() + word[1:]))


def read_allowed(path=ALLOW_FILE):
    """{(tag, word)} from lines "tag word  # why"."""
    allowed = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.split("#", 1)[0].split()
                if len(parts) == 2:
                    allowed.add(tuple(parts))
    return allowed


class Dictionary:
    """One hunspell dictionary, asked word by word through the library (no word splitting of its own)."""

    _lib = None

    def __init__(self, name):
        if Dictionary._lib is None:
            lib = ctypes.CDLL(ctypes.util.find_library("hunspell-1.7") or "libhunspell-1.7.so.0")
            lib.Hunspell_create.restype = ctypes.c_void_p
            lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
            lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
            lib.Hunspell_get_dic_encoding.restype = ctypes.c_char_p
            lib.Hunspell_get_dic_encoding.argtypes = [ctypes.c_void_p]
            Dictionary._lib = lib
        base = os.path.join(DICT_DIR, name)
        if not os.path.exists(base + ".dic"):
            raise SystemExit(f"spelling: dictionary {base}.dic is missing (bash tools/install_packages.sh)")
        self._handle = self._lib.Hunspell_create((base + ".aff").encode(), (base + ".dic").encode())
        encoding = self._lib.Hunspell_get_dic_encoding(self._handle).decode().lower().replace("iso", "iso-")
        self._encoding = encoding.replace("iso--", "iso-")

    def knows(self, word):
        try:
            raw = word.encode(self._encoding)
        except UnicodeEncodeError:
            return False
        return self._lib.Hunspell_spell(self._handle, raw) != 0


# A word: letters and combining marks (the vowel signs of Indic scripts are marks), joined by apostrophes
# or hyphens inside it; an apostrophe may also open it (Afrikaans 'n).
WORD = re.compile(r"['’]?[^\W\d_](?:[^\W\d_]|['’\-](?=[^\W\d_]))*", re.UNICODE)


def words_of(text):
    """The words of a text; combining marks count as letters (\\w alone would cut Devanagari apart)."""
    joined = "".join("a" if unicodedata.category(c).startswith("M") else c for c in text)
    return [text[m.start():m.end()] for m in WORD.finditer(joined)]


def compound(dictionary, word):
    """True when `word` is two known words of three letters or more, joined directly or by a linking s."""
    for cut in range(3, len(word) - 2):
        head, tail = word[:cut], word[cut:]
        tails = (tail, tail.capitalize())
        heads = (head, head[:-1]) if head.endswith("s") and len(head) > 3 else (head,)
        if any(dictionary.knows(h) for h in heads) and any(dictionary.knows(t) for t in tails):
            return True
    return False


def known(dictionary, word):
    """A word is known as it stands, without its quotes, or when each part between hyphens and apostrophes
    is known (compounds and elisions the dictionary lists only in parts)."""
    if dictionary.knows(word) or dictionary.knows(word.strip("'’")):
        return True
    parts = [p for p in re.split(r"['’\-]", word) if p]
    return len(parts) > 1 and all(dictionary.knows(p) for p in parts)


def dictionary_words(dictionary):
    with open(os.path.join(DICT_DIR, dictionary + ".dic"), encoding="utf-8") as f:
        next(f)
        return {line.split("/", 1)[0].strip() for line in f}


def segments(run, words, longest=20):
    """True when `run` is a sequence of dictionary words (the fewest-words cut, by dynamic programming)."""
    reach = [True] + [False] * len(run)
    for end in range(1, len(run) + 1):
        reach[end] = any(reach[s] and run[s:end] in words for s in range(max(0, end - longest), end))
    return reach[-1]


def check(assets, allowed=None):
    """(failures, checked, skipped): failures are (language tag, key, word), in table order."""
    allowed = read_allowed() if allowed is None else allowed
    by_code = {}
    for source in (read_table(os.path.join(assets, "Zelk", "Setting", "Localelanguage.tsv")),
                   read_legal(assets), read_voices(assets)):
        for code, key, text in source:
            if text:
                by_code.setdefault(code, []).append((key, text))
    def check_language(code):
        tag, dictionary = LANGUAGES.get(code, (str(code), None))
        if not dictionary:
            return tag, None
        spell = Dictionary(dictionary)
        words = dictionary_words(dictionary) if tag in UNSPACED else None
        found = []
        for key, text in by_code[code]:
            for word in words_of(text):
                if allowed_word(allowed, tag, word) or known(spell, word) or (words and segments(word, words)):
                    continue
                if tag in COMPOUNDING and compound(spell, word):
                    continue
                found.append((tag, key, word))
        return tag, found

    # Loading a dictionary takes most of the time (Basque seconds); the library runs without Python's
    # lock, so a few threads load them side by side.
    failures, checked, skipped = [], [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for tag, found in pool.map(check_language, sorted(by_code)):
            if found is None:
                skipped.append(tag)
            else:
                checked.append(tag)
                failures += found
    return failures, checked, skipped


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else "assets"
    failures, checked, skipped = check(assets)
    for tag, key, word in failures:
        print(f"spelling: {tag}: {key}: unknown word \"{word}\"")
    print(f"spelling: {len(checked)} languages checked ({' '.join(checked)}); "
          f"no dictionary: {' '.join(skipped)}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
