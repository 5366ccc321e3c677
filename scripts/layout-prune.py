#!/usr/bin/env python3
"""Drops the entries of the e2e suite's accepted layout list that no longer fire, for the runs named.

The runs are named by their script's stem, the first part of a shot's name ("panels-games" for
"panels-games/panels-shop"); --all names every run the list holds. Record them with their own entries
taken out of the list, then prune:

  scripts/layout-prune.py tests/e2e/layout-accepted.json --strip panels-games mini-baucua
  HALL_LAYOUT_RECORD=/tmp/layout.rec ctest --test-dir build/default -R 'e2e_(panels_games|mini_baucua)$'
  HALL_LAYOUT_RECORD=/tmp/layout-asan.rec ctest --test-dir build/asan -R 'e2e_(panels_games|mini_baucua)$'
  scripts/layout-prune.py tests/e2e/layout-accepted.json --restore panels-games mini-baucua \
      --record /tmp/layout.rec --record /tmp/layout-asan.rec --shots build/default --shots build/asan

--strip keeps the full list beside it (LIST.full) and writes LIST without the named runs' entries, so that
the record holds every fault of those runs; --restore puts the full list back and drops of the named runs'
entries only those that match no recorded fault of their shot. Give every run's record: an entry stays
when any run saw it, since a blinking light or a flying amount is in a shot in one run and not in the
next, and a slow machine shows what a fast one does not. A shot whose picture was not written since the
strip under every --shots folder (one a build; a run stopped early) keeps all its entries. The list keeps
its order and its one entry a line, so that the change reads as lines taken out. Entries of the shot "*"
serve every run and stay: prune those by hand."""
import argparse, json, os, re, shutil, sys

from layout_list import read_record, write


def pattern(p):
    return re.compile('^' + '.*'.join(re.escape(part) for part in p.split('*')) + '$', re.S)


def matches(entry, fault):
    kind, path, other = fault
    if entry['kind'] != kind or not pattern(entry['path']).match(path): return False
    return not entry.get('other') or bool(pattern(entry['other']).match(other))


def pictures_since(folder, since):
    """The shots' file stems written under the folder after the given time."""
    stems = set()
    for root, _, files in os.walk(folder):
        for f in files:
            if f.endswith('.png') and os.path.getmtime(os.path.join(root, f)) >= since: stems.add(f[:-4])
    return stems


def count(shots):
    return sum(len(v) for v in shots.values())


ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
ap.add_argument('list')
ap.add_argument('runs', nargs='*')
ap.add_argument('--all', action='store_true', help="every run the list names")
mode = ap.add_mutually_exclusive_group(required=True)
mode.add_argument('--strip', action='store_true')
mode.add_argument('--restore', action='store_true')
ap.add_argument('--record', action='append', default=[])
ap.add_argument('--shots', action='append', default=[])
a = ap.parse_intermixed_args()
if not a.runs and not a.all: ap.error('name the runs, or --all')
full = a.list + '.full'
named = lambda shot: shot != '*' and (a.all or shot.split('/')[0] in a.runs)

if a.strip:
    if os.path.exists(full): sys.exit(f'{full} is there already: restore it first')
    shutil.copyfile(a.list, full)
    shots = json.load(open(a.list, encoding='utf-8'))['shots']
    write(a.list, {s: ([] if named(s) else v) for s, v in shots.items()})
    sys.exit(0)

if not a.record: ap.error('--restore needs a --record of every run')
if not a.shots: ap.error('--restore needs the --shots folders the runs wrote their pictures to')
if not os.path.exists(full): sys.exit(f'no {full}: strip first')


def refuse(why):
    shutil.move(full, a.list)
    sys.exit(f'{why}: nothing pruned, the list is as it was')


faults = {}
for record in a.record:
    # A run that found nothing writes no record: say so with an empty file, so that a wrong name is caught.
    if not os.path.exists(record): refuse(f'no record {record}')
    try:
        # A fault misread would let its entry go as stale: better no prune than a wrong one.
        for shot, *fault in read_record(record, strict=True): faults.setdefault(shot, []).append(tuple(fault))
    except ValueError as e:
        refuse(str(e))
shots = json.load(open(full, encoding='utf-8'))['shots']
taken = set.intersection(*(pictures_since(f, os.path.getmtime(full)) for f in a.shots))
before = count(shots)
untaken = []
for s, entries in shots.items():
    if not named(s): continue
    if s.split('/', 1)[-1] not in taken:
        untaken.append(s)
        continue
    shots[s] = [e for e in entries if any(matches(e, f) for f in faults.get(s, []))]
write(a.list, shots)
os.remove(full)
for s in untaken: print(f'kept as it was, its picture not taken: {s}')
print(f'{before} entries before, {count(shots)} after')
