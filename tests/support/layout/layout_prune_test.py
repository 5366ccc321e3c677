#!/usr/bin/env python3
"""The accepted layout list's prune on a small list: what no run saw goes as lines taken out, and what one
run saw, what is shared by every shot, what another run holds and what a run never reached all stay."""
import os, shutil, subprocess, sys, tempfile, time, unittest

PRUNE = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'scripts', 'layout-prune.py')

LIST = '''{
  "shots": {
    "*": [
      {"kind": "covered", "path": "*/CardItem", "other": "*/CardItem", "reason": "fanned"}
    ],
    "bigsmall/bigsmall-gold": [
      {"kind": "covered", "path": "MainGame/lblGold", "other": "MainGame/panelTaiXiu", "reason": "gone"},
      {"kind": "overlap", "path": "MainGame/lblName", "other": "MainGame/lblWin*", "reason": "under load"},
      {"kind": "cut", "path": "MainGame/Slot*", "other": "", "reason": "still there"}
    ],
    "bigsmall/bigsmall-result": [
      {"kind": "covered", "path": "MainGame/lblGold", "other": "", "reason": "gone"}
    ],
    "slow/slow-end": [
      {"kind": "covered", "path": "Table/lblEnd", "other": "", "reason": "never reached"}
    ],
    "poker/poker-hand": [
      {"kind": "covered", "path": "Table/lblPot", "other": "", "reason": "not run"}
    ]
  }
}
'''

# The list once both builds' runs are in: the gone entries' lines are out, the result shot went with its
# one entry, and the gold shot's section lost no more than those lines.
PRUNED = '''{
  "shots": {
    "*": [
      {"kind": "covered", "path": "*/CardItem", "other": "*/CardItem", "reason": "fanned"}
    ],
    "bigsmall/bigsmall-gold": [
      {"kind": "overlap", "path": "MainGame/lblName", "other": "MainGame/lblWin*", "reason": "under load"},
      {"kind": "cut", "path": "MainGame/Slot*", "other": "", "reason": "still there"}
    ],
    "slow/slow-end": [
      {"kind": "covered", "path": "Table/lblEnd", "other": "", "reason": "never reached"}
    ],
    "poker/poker-hand": [
      {"kind": "covered", "path": "Table/lblPot", "other": "", "reason": "not run"}
    ]
  }
}
'''

# The fast run sees the strip cut; only the loaded run sees the rising amount over the name.
FAST = 'bigsmall/bigsmall-gold\tcut MainGame/SlotStrip/lblSlo "Slo" [600,0 .. 660,20] past the screen\'s edge\n'
LOADED = ('bigsmall/bigsmall-gold\toverlap MainGame/lblName "Ann" [0,0 .. 30,20] with MainGame/lblWinMoney '
          '[10,0 .. 40,20]\n' + FAST)


class LayoutPrune(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.list = os.path.join(self.dir, 'accepted.json')
        with open(self.list, 'w') as f: f.write(LIST)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def prune(self, *args):
        return subprocess.run([sys.executable, PRUNE, self.list, *args], capture_output=True, text=True)

    def run_builds(self, records, pictures):
        """Strips the runs named, then writes each build's record and pictures as its run would."""
        self.assertEqual(self.prune('--strip', 'bigsmall', 'slow').returncode, 0)
        with open(self.list) as f:
            stripped = f.read()
        self.assertNotIn('lblGold', stripped)
        self.assertIn('Table/lblPot', stripped)
        time.sleep(0.05)
        args = []
        for build, text in records.items():
            rec = os.path.join(self.dir, build + '.rec')
            if text is not None:
                with open(rec, 'w') as f: f.write(text)
            shots = os.path.join(self.dir, build)
            os.makedirs(shots)
            for name in pictures:
                open(os.path.join(shots, name + '.png'), 'w').close()
            args += ['--record', rec, '--shots', shots]
        return args

    def test_drops_only_what_no_run_saw_and_keeps_the_rest_line_for_line(self):
        args = self.run_builds({'default': FAST, 'asan': LOADED},
                               ['bigsmall-gold', 'bigsmall-result', 'slow-start'])
        out = self.prune('--restore', 'bigsmall', 'slow', *args)
        self.assertEqual(out.returncode, 0, out.stderr)
        with open(self.list) as f:
            pruned = f.read()
        self.assertEqual(pruned, PRUNED)
        self.assertFalse(os.path.exists(self.list + '.full'))
        self.assertIn('kept as it was, its picture not taken: slow/slow-end', out.stdout)

    def test_a_shot_one_build_did_not_reach_keeps_its_entries(self):
        args = self.run_builds({'default': FAST, 'asan': FAST}, ['bigsmall-gold', 'bigsmall-result'])
        # The asan run stopped before the gold shot: its pictures lack it, so nothing of that shot goes.
        os.remove(os.path.join(self.dir, 'asan', 'bigsmall-gold.png'))
        self.assertEqual(self.prune('--restore', 'bigsmall', 'slow', *args).returncode, 0)
        with open(self.list) as f:
            pruned = f.read()
        self.assertIn('"under load"', pruned)
        self.assertIn('"MainGame/panelTaiXiu"', pruned)
        self.assertNotIn('"bigsmall/bigsmall-result"', pruned)

    def test_a_missing_or_unreadable_record_prunes_nothing(self):
        for records in ({'default': FAST, 'asan': None}, {'default': FAST, 'asan': 'bigsmall/bigsmall-gold\t?\n'}):
            with self.subTest(records=records):
                args = self.run_builds(records, ['bigsmall-gold', 'bigsmall-result', 'slow-end'])
                out = self.prune('--restore', 'bigsmall', 'slow', *args)
                self.assertNotEqual(out.returncode, 0)
                self.assertIn('nothing pruned', out.stderr)
                with open(self.list) as f:
                    self.assertEqual(f.read(), LIST)
                for build in records:
                    shutil.rmtree(os.path.join(self.dir, build))


if __name__ == '__main__':
    unittest.main()
