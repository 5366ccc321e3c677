#!/usr/bin/env python3
"""Fails when an include under src/ points up the layer order, or from one module into another.

The order, from the bottom (docs/architecture.md, "Layers"):
  platform -> core -> net -> table -> dispatch -> modules (lobby, games/<game>, slots, services)
A file may include its own layer and any layer below. Modules stand side by side: a module includes
no other module (each game folder is a module of its own; BUILDS_ON lists a game built on another's
table); what two of them share moves down.

Usage: check-layers.py [SRC_DIR]   (default: the src/ beside this script's folder)
Prints each offending include as FILE:LINE: FROM -> TO, and exits 1 when there is one.
"""

import pathlib
import re
import sys

ORDER = ["platform", "core", "net", "table", "dispatch", "module"]
# A game built on another game's table, with the reason.
BUILDS_ON = {
    ("games/lieng", "games/poker"): "Lieng's table is poker's table with its own hands and bets",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def unit_of(rel: str):
    """The layer and the module (for modules) of a path relative to src/, or None outside the tree."""
    parts = rel.split("/")
    top = parts[0]
    if top in ("platform", "core", "table", "dispatch"):
        return top, top
    if top == "net":
        # The dispatch still living under net/receive is a layer above the table framework.
        if len(parts) > 1 and parts[1] == "receive":
            return "dispatch", "dispatch"
        return "net", "net"
    if top == "games" and len(parts) > 2:
        return "module", "games/" + parts[1]
    if top in ("lobby", "slots", "services", "games"):
        return "module", top
    return None


def check(src: pathlib.Path) -> list[str]:
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".hpp", ".inl"):
            continue
        rel = path.relative_to(src).as_posix()
        here = unit_of(rel)
        if here is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            # A bare or relative name is a file of the same folder.
            if "/" not in target or target.startswith("."):
                continue
            there = unit_of(target)
            if there is None:
                continue
            layer_here, module_here = here
            layer_there, module_there = there
            if ORDER.index(layer_there) > ORDER.index(layer_here):
                faults.append(f"src/{rel}:{number}: {layer_here} -> {layer_there} ({target})")
            elif (layer_here == layer_there == "module" and module_here != module_there
                  and (module_here, module_there) not in BUILDS_ON):
                faults.append(f"src/{rel}:{number}: module {module_here} -> module {module_there} ({target})")
    return faults


def main() -> int:
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = check(src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} include(s) point up the layer order or across modules")
        return 1
    print("layers: every include under src/ points down the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
