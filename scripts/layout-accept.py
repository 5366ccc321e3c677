#!/usr/bin/env python3
"""Folds a layout record into the e2e suite's accepted list, each new entry with the one reason given.

  HALL_LAYOUT_RECORD=/tmp/layout.rec ctest --preset default -L e2e
  scripts/layout-accept.py tests/e2e/layout-accepted.json /tmp/layout.rec --reason "..."

A record line is SHOT<TAB>fault as the layout check describes it; entries already in the list stay."""
import json, argparse

from layout_list import read_record, write

ap = argparse.ArgumentParser()
ap.add_argument('list'); ap.add_argument('record'); ap.add_argument('--reason', required=True)
a = ap.parse_args()
data = json.load(open(a.list))
shots = data.setdefault('shots', {})
seen = set()
for shot, kind, path, other in read_record(a.record):
    key = (shot, kind, path, other)
    if key in seen: continue
    seen.add(key)
    entries = shots.setdefault(shot, [])
    if any(e['kind'] == kind and e['path'] == path and e.get('other', '') == other for e in entries): continue
    entries.append({'kind': kind, 'path': path, 'other': other, 'reason': a.reason})
write(a.list, {s: shots[s] for s in sorted(shots, key=lambda s: (s != '*', s))})
print(f'{len(seen)} faults read')
