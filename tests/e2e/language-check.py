#!/usr/bin/python3
"""Reads the `dump` lines of a language-table run and fails on any visible label that shows the other
language's text or a bare key. Dumps before the `where` line of the English button are Myanmar's.

    language-check.py OUTPUT_FILE LocalizationAsset.csv
"""
import csv
import re
import sys

MARKUP = re.compile(r"\[(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}|-)\]")


def unquote(text):
    body = text[1:-1] if len(text) >= 2 and text[0] == '"' and text[-1] == '"' else text
    return re.sub(r"\\(.)", lambda m: "\n" if m.group(1) == "n" else m.group(1), body)


def has_letters(text):
    return any(c.isalpha() for c in text)


def is_myanmar(text):
    return any("\u1000" <= c <= "\u109f" for c in text)


def stands_alone(text, part):
    return re.search(r"(?<![A-Za-z])" + re.escape(part) + r"(?![A-Za-z])", text) is not None


def main(output, table):
    with open(table, encoding="utf-8-sig", newline="") as f:
        rows = [r for r in csv.reader(f) if r and r[0] and r[0] != "KEY"]
    texts = {r[0]: (r[1].replace("\\n", "\n"), r[2].replace("\\n", "\n") if len(r) > 2 else "") for r in rows}
    translated = {k: v for k, v in texts.items() if v[0] != v[1]}
    english = {en for en, my in translated.values() if has_letters(en)}
    # Whole phrases: a single English word may rightly stand in a name or a brand.
    phrases = sorted((en for en in english if " " in en.strip() and "{" not in en), key=len, reverse=True)
    # A key that is also some text ("Lieng": a hand's key, and a game's English name) proves nothing.
    every_text = {t for pair in texts.values() for t in pair}
    keys = {k for k in texts if k not in every_text}
    # An English text formatted from its pattern ("Stake: {0}" shown as "Stake: 5,000").
    patterns = [re.compile(re.sub(r"\\\{\d+\\\}", ".+?", re.escape(en)), re.S) for en in english
                if re.search(r"\{\d+\}", en) and len(re.sub(r"\{\d+\}", "", en).strip()) >= 3]
    own_names = {v[0] for k, v in texts.items() if k.startswith("ngonngu_")}

    phase, faults, seen = "Myanmar", [], {"Myanmar": 0, "English": 0}
    with open(output, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("where\t") and line.split("\t")[1].endswith("PanelNgonNgu/English"):
                phase = "English"
                continue
            parts = line.split("\t")
            if len(parts) != 2 or not parts[1].startswith('"'):
                continue
            path, text = parts[0], MARKUP.sub("", unquote(parts[1])).strip()
            if not has_letters(text) or text in own_names:
                continue
            seen[phase] += 1
            if text in keys:
                faults.append(f"{phase}: {path} shows the key {text!r}")
            elif phase == "Myanmar":
                if text in english or any(p.fullmatch(text) for p in patterns):
                    faults.append(f"Myanmar: {path} shows the English {text!r}")
                else:
                    for phrase in phrases:
                        if stands_alone(text, phrase):
                            faults.append(f"Myanmar: {path} shows the English {phrase!r} in {text!r}")
                            break
            elif is_myanmar(text):
                faults.append(f"English: {path} shows the Myanmar {text!r}")
    for phase, count in seen.items():
        if count < 10:
            faults.append(f"{phase}: only {count} labels with letters were dumped")
    for fault in faults:
        print("language-check:", fault, file=sys.stderr)
    print(f"language-check: {seen['Myanmar']} Myanmar and {seen['English']} English labels read")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
