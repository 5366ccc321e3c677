"""Reading and writing the e2e suite's accepted layout list and the layout check's records, for the
scripts that keep the list (layout-accept.py, layout-prune.py)."""
import json, re, sys

# A fault as the layout check describes it: KIND PATH ["TEXT"] [RECT] [with OTHER [RECT]].
LINE = re.compile(r'^(\S+) (\S+)(?: ".*?")? \[[^\]]*\](?: with (\S+) \[[^\]]*\])?', re.S)


def read_record(file, strict=False):
    """The faults of a record (SHOT<TAB>fault lines), as [(shot, kind, path, other)] in their order.
    A line that cannot be read is reported, or with strict raises ValueError."""
    records = []
    for raw in open(file, encoding='utf-8'):
        raw = raw.rstrip('\n')
        if '\t' in raw or not records: records.append(raw)
        else: records[-1] += '\n' + raw  # a text with a line break
    faults = []
    for raw in records:
        if not raw: continue
        shot, fault = raw.split('\t', 1)
        m = LINE.match(fault)
        if not m:
            if strict: raise ValueError(f'{file}: cannot read the fault {raw!r}')
            print('unread:', raw, file=sys.stderr)
            continue
        faults.append((shot, m.group(1), m.group(2), m.group(3) or ''))
    return faults


def write(file, shots):
    """Writes the list in its own layout: the shots in the order given, one entry a line; a shot left
    without entries goes."""
    names = [s for s in shots if shots[s]]
    out = ['{', '  "shots": {']
    for i, s in enumerate(names):
        out.append(f'    {json.dumps(s)}: [')
        rows = [json.dumps(e, ensure_ascii=False) for e in shots[s]]
        out += ['      ' + r + (',' if j < len(rows) - 1 else '') for j, r in enumerate(rows)]
        out.append('    ]' + (',' if i < len(names) - 1 else ''))
    out += ['  }', '}']
    with open(file, 'w', encoding='utf-8') as f: f.write('\n'.join(out) + '\n')
