#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The translations of the window's texts: one Qt .ts source per area and language.

    translations.py update --lupdate PATH   refresh translations/*.ts from the sources
    translations.py check --lupdate PATH    fail when a .ts is behind the sources, has an
                                            unfinished entry, or a translation that loses a
                                            placeholder (%1) or a mnemonic (&)

The areas split the sources so that each .ts stays small enough to review; the program loads
every lumetra_*_<language>.qm it finds.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = ("de", "fr")
# area -> the sources' patterns (relative to the project; "**" reaches into sub-folders).
# Texts written into files, spoken to the monitor or to a script, or printed by the
# command-line tools stay English and are not marked for translation.
# A file belongs to the first area whose patterns take it.
AREAS = {
    # opening a recorded file again: the pages' and the window's parts
    "replay_pages": ["src/display/recording_*.cpp", "src/display/recording_*.h"],
    "replay": ["src/app/replay_*.cpp", "src/app/replay_*.h"],
    "app": ["src/app/*.cpp", "src/app/*.h", "src/main.cpp"],
    "ribbon": ["src/app/ribbon/*.cpp", "src/app/ribbon/*.h"],
    "display": ["src/display/**/*.cpp", "src/display/**/*.h", "src/painters/**/*.cpp",
                "src/painters/**/*.h", "src/model/**/*.cpp", "src/model/**/*.h"],
    "settings": ["src/settings/**/*.cpp", "src/settings/**/*.h"],
    "messages": [f"src/{layer}/**/*.{ext}"
                 for layer in ("link", "update", "lang", "support", "record", "remote")
                 for ext in ("cpp", "h")],
}


def files_of(area):
    files = set()
    for pattern in AREAS[area]:
        files.update(p for p in ROOT.glob(pattern) if p.is_file())
    return files


def sources_of(area):
    files = files_of(area)
    for earlier in AREAS:
        if earlier == area:
            break
        files -= files_of(earlier)
    return sorted(str(p) for p in files)


def ts_path(folder, area, language):
    return folder / f"lumetra_{area}_{language}.ts"


def run_lupdate(lupdate, folder):
    for area in AREAS:
        targets = [str(ts_path(folder, area, lang)) for lang in LANGUAGES]
        command = [lupdate, "-silent", "-no-obsolete", "-locations", "none"]
        command += sources_of(area)
        command += ["-ts"] + targets
        subprocess.run(command, check=True)
    # lupdate writes a language attribute only for a new file; name it always
    for area in AREAS:
        for lang in LANGUAGES:
            path = ts_path(folder, area, lang)
            text = path.read_text(encoding="utf-8")
            fixed = re.sub(r'<TS version="([^"]*)"( language="[^"]*")?',
                           rf'<TS version="\1" language="{lang}"', text, count=1)
            if fixed != text:
                path.write_text(fixed, encoding="utf-8")


PLACEHOLDER = re.compile(r"%(\d+|L\d+|n)")


def mnemonic_count(text):
    # "&&" is a literal ampersand, not a mnemonic
    return len(re.findall(r"&(?!&)[^\s&]", text.replace("&&", "")))


def problems_of(path):
    problems = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path.name}: {name}: \"{source}\""
            kind = translation.get("type") if translation is not None else "missing"
            if translation is None or kind in ("unfinished", "vanished", "obsolete"):
                problems.append(f"{where}: {kind or 'unfinished'}")
                continue
            forms = [n.text or "" for n in translation.iter("numerusform")]
            texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
            for text in texts:
                if not text.strip() and source.strip():
                    problems.append(f"{where}: empty translation")
                if sorted(set(PLACEHOLDER.findall(source)) - {"n"}) != \
                        sorted(set(PLACEHOLDER.findall(text)) - {"n"}):
                    problems.append(f"{where}: the placeholders differ in \"{text}\"")
                if (mnemonic_count(source) > 0) != (mnemonic_count(text) > 0):
                    problems.append(f"{where}: the mnemonic (&) differs in \"{text}\"")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=("update", "check"))
    parser.add_argument("--lupdate", required=True)
    args = parser.parse_args()
    folder = ROOT / "translations"
    if args.command == "update":
        run_lupdate(args.lupdate, folder)
        return 0
    with tempfile.TemporaryDirectory() as temp:
        copy = pathlib.Path(temp)
        for area in AREAS:
            for lang in LANGUAGES:
                if not ts_path(folder, area, lang).exists():
                    print(f"missing: translations/{ts_path(folder, area, lang).name}")
                    return 1
                shutil.copy(ts_path(folder, area, lang), copy)
        # The copies brought up to date with the sources: a text added or changed in the
        # code shows as unfinished here even when the .ts in the repository was not refreshed.
        run_lupdate(args.lupdate, copy)
        problems = []
        for area in AREAS:
            for lang in LANGUAGES:
                problems += problems_of(ts_path(copy, area, lang))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} translation problem(s); run "
              "'cmake --build build --target update_translations', then translate the "
              "unfinished entries")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
