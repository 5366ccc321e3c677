#!/usr/bin/env python3
"""Folds a layout record into the e2e suite's accepted list, each new entry with the one reason given.

  HALL_LAYOUT_RECORD=/tmp/layout.rec ctest --preset default -L e2e
  scripts/layout-accept.py tests/e2e/layout-accepted.json /tmp/layout.rec --reason "..."

A record line is SHOT<TAB>fault as the layout check describes it; entries already in the list stay."""
import json, re, sys, argparse

LINE = re.compile(r'^(\S+) (\S+)(?: ".*?")? \[[^\]]*\](?: with (\S+) \[[^\]]*\])?', re.S)

ap = argparse.ArgumentParser()
ap.add_argument('list'); ap.add_argument('record'); ap.add_argument('--reason', required=True)
a = ap.parse_args()
data = json.load(open(a.list))
shots = data.setdefault('shots', {})
seen = set()
records = []
for raw in open(a.record, encoding='utf-8'):
    raw = raw.rstrip('\n')
    if '\t' in raw or not records: records.append(raw)
    else: records[-1] += '\n' + raw  # a text with a line break
for raw in records:
    if not raw: continue
    shot, fault = raw.split('\t', 1)
    m = LINE.match(fault)
    if not m:
        print('unread:', raw, file=sys.stderr); continue
    kind, path, other = m.group(1), m.group(2), m.group(3) or ''
    key = (shot, kind, path, other)
    if key in seen: continue
    seen.add(key)
    entries = shots.setdefault(shot, [])
    if any(e['kind'] == kind and e['path'] == path and e.get('other', '') == other for e in entries): continue
    entries.append({'kind': kind, 'path': path, 'other': other, 'reason': a.reason})
out = ['{', '  "shots": {']
names = sorted(shots, key=lambda s: (s != '*', s))
for i, s in enumerate(names):
    out.append(f'    {json.dumps(s)}: [')
    rows = [json.dumps(e, ensure_ascii=False) for e in shots[s]]
    out += ['      ' + r + (',' if j < len(rows) - 1 else '') for j, r in enumerate(rows)]
    out.append('    ]' + (',' if i < len(names) - 1 else ''))
out += ['  }', '}']
open(a.list, 'w').write('\n'.join(out) + '\n')
print(f'{len(seen)} faults read')
