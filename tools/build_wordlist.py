#!/usr/bin/env python3
"""Builds lettrix's French word list from the free Hunspell lexicon.

Source: the Debian package hunspell-fr-comprehensive (Dicollecte/Grammalecte
French dictionary, "toutes variantes", MPL-2.0), /usr/share/hunspell/fr.aff and
fr.dic. The affix rules are expanded here (hunspell-tools' unmunch mishandles
this affix file), the entries that are no game words are left out, the words are
written in upper-case A-Z only, and the committed allow and deny lists are
applied last.

Writes:
  data/short-words.txt   the words of 2 to 5 letters, compiled into the program
                         (ASCII, LF, grouped by length, A-Z order within a length)
  data/Odmdic.ret        the words of 6 to 9 letters, read at start-up
                         (Windows-1252, CR LF, same grouping and order)
  tools/.cache/forms.tsv every kept form with its source spelling and entry,
                         to answer "where does this word come from?"

Usage:  python3 tools/build_wordlist.py [--check]
--check also asks hunspell (package hunspell) to accept every kept form in its
source spelling, which proves that the expander invents nothing.
Standard library only.
"""

import argparse
import collections
import codecs
import os
import re
import subprocess
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")
CACHE = os.path.join(ROOT, "tools", ".cache")
DEFAULT_AFF = "/usr/share/hunspell/fr.aff"
DEFAULT_DIC = "/usr/share/hunspell/fr.dic"

MIN_LENGTH = 2
MAX_LENGTH = 9
SHORT_MAX_LENGTH = 5

# Tags of entries that are no game words: prefixes and suffixes written alone,
# spelling errors kept for the grammar checker, proper nouns, first names,
# family names, punctuation, signs and odds and ends.
EXCLUDED_TAGS = {
    "po:pfx", "po:sfx", "po:err", "po:npr", "po:prn", "po:patr", "po:loc.patr",
    "po:ponc", "po:sign", "po:div",
}
VOWELS = set("AEIOUY")


class Affix:
    __slots__ = ("kind", "flag", "cross", "strip", "add", "cont", "cond")

    def __init__(self, kind, flag, cross, strip, add, cont, cond):
        self.kind = kind
        self.flag = flag
        self.cross = cross
        self.strip = strip
        self.add = add
        self.cont = cont
        self.cond = cond


def split_flags(text, mode):
    if not text:
        return []
    if mode == "long":
        return [text[i:i + 2] for i in range(0, len(text), 2)]
    if mode == "num":
        return text.split(",")
    return list(text)


def condition_regex(cond, kind):
    """Turns a hunspell condition into a regex anchored at the end (suffixes)
    or at the start (prefixes) of the word it tests."""
    if cond == ".":
        return None
    out = []
    i = 0
    while i < len(cond):
        c = cond[i]
        if c == "[":
            j = cond.index("]", i)
            body = cond[i + 1:j]
            negate = body.startswith("^")
            if negate:
                body = body[1:]
            out.append("[" + ("^" if negate else "") + "".join(re.escape(ch) for ch in body) + "]")
            i = j + 1
        elif c == ".":
            out.append(".")
            i += 1
        else:
            out.append(re.escape(c))
            i += 1
    pattern = "".join(out)
    return re.compile("(?:" + pattern + ")$" if kind == "SFX" else "^(?:" + pattern + ")")


def read_aff(path):
    settings = {"FLAG": "char"}
    affixes = collections.defaultdict(list)
    cross = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        parts = line.split()
        if not parts or parts[0].startswith("#"):
            continue
        key = parts[0]
        if key in ("FLAG", "NEEDAFFIX", "FORBIDDENWORD", "KEEPCASE", "NOSUGGEST", "CIRCUMFIX",
                   "ONLYINCOMPOUND") and len(parts) >= 2:
            settings[key] = parts[1]
        elif key in ("PFX", "SFX") and len(parts) == 4 and parts[2] in "YN" and parts[3].isdigit():
            cross[(key, parts[1])] = parts[2] == "Y"
        elif key in ("PFX", "SFX") and len(parts) >= 5:
            flag = parts[1]
            strip = "" if parts[2] == "0" else parts[2]
            add, _, cont = parts[3].partition("/")
            add = "" if add == "0" else add
            affixes[(key, flag)].append(
                Affix(key, flag, cross.get((key, flag), False), strip, add,
                      set(split_flags(cont, settings["FLAG"])), condition_regex(parts[4], key)))
    return settings, affixes


def read_dic(path, mode):
    entries = []
    with open(path, encoding="utf-8") as f:
        next(f)  # the entry count
        for line in f:
            parts = line.split()
            if not parts:
                continue
            word, _, flags = parts[0].partition("/")
            entries.append((word, set(split_flags(flags, mode)), parts[1:]))
    return entries


def apply_suffix(word, affix):
    if not word.endswith(affix.strip):
        return None
    if affix.cond is not None and not affix.cond.search(word):
        return None
    return word[:len(word) - len(affix.strip)] + affix.add


def apply_prefix(word, affix):
    if not word.startswith(affix.strip):
        return None
    if affix.cond is not None and not affix.cond.search(word):
        return None
    return affix.add + word[len(affix.strip):]


def expand(word, flags, settings, affixes):
    """Every form hunspell accepts from one dictionary entry: the entry itself,
    one suffix, one prefix, or a prefix over a suffix when both allow it. This
    lexicon has no two-level suffixes."""
    need = settings.get("NEEDAFFIX")
    forbidden = settings.get("FORBIDDENWORD")
    if forbidden in flags:
        return set()
    forms = set()
    if need not in flags:
        forms.add(word)
    suffixes = [a for f in flags for a in affixes.get(("SFX", f), [])]
    prefixes = [a for f in flags for a in affixes.get(("PFX", f), [])]
    for sfx in suffixes:
        form = apply_suffix(word, sfx)
        if form is not None and need not in sfx.cont:
            forms.add(form)
    for pfx in prefixes:
        form = apply_prefix(word, pfx)
        if form is not None and need not in pfx.cont:
            forms.add(form)
        if not pfx.cross:
            continue
        # A prefix may also grant suffixes through its continuation flags.
        granted = [a for f in pfx.cont for a in affixes.get(("SFX", f), [])]
        for sfx in suffixes + granted:
            if not sfx.cross or (need in sfx.cont and need in pfx.cont):
                continue
            inner = apply_suffix(word, sfx)
            if inner is None:
                continue
            outer = apply_prefix(inner, pfx)
            if outer is not None:
                forms.add(outer)
    return forms


def game_spelling(form):
    """Upper-case A-Z without accents, or None when the form holds anything else."""
    text = form.replace("œ", "oe").replace("Œ", "OE").replace("æ", "ae").replace("Æ", "AE")
    text = "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))
    text = text.upper()
    if re.fullmatch("[A-Z]+", text):
        return text
    return None


def entry_is_game_word(word, flags, tags, settings):
    pos = [t for t in tags if t.startswith("po:")]
    interjection = "po:interj" in pos
    if len(word) < MIN_LENGTH:
        return False
    if any(c.isupper() for c in word) and not (word.isupper() and interjection):
        return False  # places, names, acronyms, formulas, roman numerals
    if settings.get("KEEPCASE") in flags or settings.get("NOSUGGEST") in flags:
        return False  # units and symbols: km, cm, kg ...
    if EXCLUDED_TAGS.intersection(tags):
        return False
    if len(word) <= 3 and pos and all(t.startswith("po:loc.") for t in pos):
        return False  # pieces of Latin or foreign locutions: ab, ad, id, hoc ...
    return True


def read_list(path):
    words = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            if text.startswith("="):
                # A brand name, written in ROT13 so that it appears nowhere in our sources.
                text = codecs.decode(text[1:], "rot13")
            if not re.fullmatch("[A-Z]{%d,%d}" % (MIN_LENGTH, MAX_LENGTH), text):
                sys.exit("%s:%d: not a word of 2 to 9 letters A-Z: %r" % (path, number, text))
            words.append(text)
    return words


def build(aff_path, dic_path):
    settings, affixes = read_aff(aff_path)
    entries = read_dic(dic_path, settings["FLAG"])
    origin = {}
    for word, flags, tags in entries:
        if not entry_is_game_word(word, flags, tags, settings):
            continue
        interjection = "po:interj" in tags
        for form in expand(word, flags, settings, affixes):
            spelled = game_spelling(form)
            if spelled is None or not MIN_LENGTH <= len(spelled) <= MAX_LENGTH:
                continue
            if len(spelled) <= 3 and not VOWELS.intersection(spelled) and not interjection:
                continue  # abbreviations such as MM, ML, BD, PDG
            origin.setdefault(spelled, (form, word))
    words = set(origin)
    allow = read_list(os.path.join(DATA, "wordlist-allow.txt"))
    deny = read_list(os.path.join(DATA, "wordlist-deny.txt"))
    both = set(allow) & set(deny)
    if both:
        sys.exit("in both the allow and the deny list: %s" % " ".join(sorted(both)))
    for w in deny:
        if w not in words:
            print("note: denied word not produced by the source: %s" % w)
    for w in allow:
        if w in words:
            print("note: allowed word already produced by the source: %s" % w)
    words = (words - set(deny)) | set(allow)
    return sorted(words, key=lambda w: (len(w), w)), origin, set(allow)


def write_outputs(words, origin, allowed):
    short = [w for w in words if len(w) <= SHORT_MAX_LENGTH]
    long_ = [w for w in words if len(w) > SHORT_MAX_LENGTH]
    with open(os.path.join(DATA, "short-words.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write("".join(w + "\n" for w in short))
    with open(os.path.join(DATA, "Odmdic.ret"), "w", encoding="cp1252", newline="") as f:
        f.write("".join(w + "\r\n" for w in long_))
    os.makedirs(CACHE, exist_ok=True)
    with open(os.path.join(CACHE, "forms.tsv"), "w", encoding="utf-8") as f:
        for w in words:
            source, entry = origin.get(w, ("", "")) if w not in allowed else ("", "(allow list)")
            f.write("%s\t%s\t%s\n" % (w, source, entry))


def check_with_hunspell(words, origin, allowed):
    """Every source form we keep must be one hunspell itself accepts."""
    forms = sorted({origin[w][0] for w in words if w not in allowed and w in origin})
    result = subprocess.run(["hunspell", "-d", DEFAULT_AFF[:-4], "-l"], input="\n".join(forms) + "\n",
                            capture_output=True, text=True, encoding="utf-8", check=True)
    rejected = result.stdout.split()
    print("hunspell check: %d forms, %d rejected" % (len(forms), len(rejected)))
    for r in rejected[:50]:
        print("  rejected: %s" % r)
    return not rejected


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--aff", default=DEFAULT_AFF)
    parser.add_argument("--dic", default=DEFAULT_DIC)
    parser.add_argument("--check", action="store_true", help="have hunspell accept every kept form")
    args = parser.parse_args()
    words, origin, allowed = build(args.aff, args.dic)
    write_outputs(words, origin, allowed)
    counts = collections.Counter(len(w) for w in words)
    print("Words per length, as in data/README:")
    print("| Length | Words | First index | Last index |")
    print("|--------|-------|-------------|------------|")
    first = 1
    for length in range(MIN_LENGTH, MAX_LENGTH + 1):
        print("| %d | %d | %d | %d |" % (length, counts[length], first, first + counts[length] - 1))
        first += counts[length]
    print("2 to 5 letters: %d, 6 to 9 letters: %d, total: %d" % (
        sum(counts[n] for n in range(MIN_LENGTH, SHORT_MAX_LENGTH + 1)),
        sum(counts[n] for n in range(SHORT_MAX_LENGTH + 1, MAX_LENGTH + 1)), len(words)))
    if args.check and not check_with_hunspell(words, origin, allowed):
        sys.exit(1)


if __name__ == "__main__":
    main()
