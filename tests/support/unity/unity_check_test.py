#!/usr/bin/env python3
"""The unity batches' check on small batches of two files: a name the first file keeps to itself and the
second uses is refused; what the second declares itself, reaches qualified, or names the same way again
passes."""
import os, subprocess, sys, tempfile, unittest

CHECK = os.path.join(os.path.dirname(__file__), '..', '..', '..', 'scripts', 'check-unity-batches.py')

FIRST = '''#include "Rounds.h"
namespace {
constexpr int64_t kStake = 500;
int Twice(int v) { return 2 * v; }
std::string L(const char* key) { return key; }
struct Fixture : ::testing::Test {};
}  // namespace
TEST_F(Fixture, Runs) {}
'''

# (what the second file is, its text, the name the check must report or None)
CASES = [
    ("uses the first's constant where it meant another", 'using namespace rounds;\nint F() { return kStake; }\n',
     "kStake"),
    ("calls a function the first keeps to itself", 'int G(long v) { return Twice(v); }\n', "Twice"),
    ("calls the first's function of a capital's name", 'size_t G() { return L("x").size(); }\n', "'L'"),
    ("declares its own of that name", 'int F() { const int kStake = 3; return kStake; }\n', None),
    ("reaches the name qualified", 'int F(const S& s) { return s.kStake + rounds::kStake; }\n', None),
    ("uses the first's macro", 'int F() { return LIMIT; }\n', "LIMIT"),
    ("runs a test of the same fixture macro", 'TEST_F(Other, Runs) {}\n', None),
    ("sees the first's namespace opened", 'int F() { return Stake(); }\n', "using namespace rounds"),
]


class UnityCheckTest(unittest.TestCase):
    def run_check(self, first, second):
        with tempfile.TemporaryDirectory() as build:
            unity = os.path.join(build, 'CMakeFiles', 't.dir', 'Unity')
            os.makedirs(unity)
            paths = []
            for name, text in (('First.cpp', first), ('Second.cpp', second)):
                paths.append(os.path.join(build, name))
                with open(paths[-1], 'w') as f:
                    f.write(text)
            batch = os.path.join(unity, 'unity_0_cxx.cxx')
            with open(batch, 'w') as f:
                f.write(''.join(f'/* generated */\n\n#include "{p}"\n\n' for p in paths))
            with open(os.path.join(build, 'build.ninja'), 'w') as f:
                f.write(f'build t.o: CXX_COMPILER {batch}\n')
            return subprocess.run([sys.executable, CHECK, build], capture_output=True, text=True)

    def test_second_file_of_a_batch(self):
        for what, second, reported in CASES:
            first = FIRST + ('#define LIMIT 4\n' if reported == "LIMIT" else '')
            if reported == "using namespace rounds":
                first = 'using namespace rounds;\n' + first
            with self.subTest(what):
                result = self.run_check(first, second)
                if reported:
                    self.assertEqual(result.returncode, 1, result.stdout)
                    self.assertIn("Second.cpp", result.stdout)
                    self.assertIn(reported, result.stdout)
                else:
                    self.assertEqual(result.returncode, 0, result.stdout)

    def test_a_macro_taken_back_is_not_shared(self):
        result = self.run_check(FIRST + '#define LIMIT 4\n#undef LIMIT\n', 'int F() { return LIMIT; }\n')
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == '__main__':
    unittest.main()
