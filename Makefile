# The two commands of the README: `make demo` and `make test`.
JOBS ?= $(shell nproc)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
PRESETS ?= default asan

.PHONY: deps fuzz-deps build demo test test-% fuzz fuzz-run bench clean

deps:
	@bash scripts/install-deps.sh

build/%/build.ninja: deps
	cmake --preset $* >/dev/null

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

# The demo builds only `hall` and the local server, and logs the client in as a guest to that server.
demo: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS) --target hall devserver
	bash scripts/demo.sh build/default

# The end-to-end tests spend most of their time waiting on the server's rounds (a few percent of a core
# each): they run many at once, beside the unit tests and the next preset's build (scripts/make-test.sh). Each counts as two jobs (tests/e2e), so
# E2E_JOBS = 8 x JOBS runs four of them per job at once (sixteen on four cores kept them a third busy),
# 16 at most: each client and server holds its own memory. The sanitizer presets' clients are slower:
# at sixteen at once the High-Low round's script found a door's light not yet shown, twice (alone it
# passes), so they run half as many.
E2E_JOBS ?= $(shell j=$$(( $(JOBS) * 8 )); [ $$j -gt 32 ] && j=32; echo $$j)
SANITIZER_E2E_JOBS ?= $(shell echo $$(( ($(E2E_JOBS) + 1) / 2 )))
test: deps
	@bash scripts/make-test.sh $(JOBS) $(E2E_JOBS) $(SANITIZER_E2E_JOBS) $(PRESETS)

# The thread-sanitizer run covers the link and its two components, the only code with a second thread.
TSAN_TARGETS ?= tests_platform_link tests_net link_fuzz_replay linkprobe
test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS) --target $(TSAN_TARGETS)
	ctest --preset tsan -j $(JOBS)

# The link's libFuzzer targets, built with clang (not part of CI). `make fuzz-run` runs each for
# FUZZ_SECONDS with FUZZ_JOBS jobs (the machine is shared: keep the total small).
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 2
fuzz-deps:
	@bash scripts/install-deps.sh fuzz

fuzz: fuzz-deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

fuzz-run: fuzz
	bash scripts/fuzz-link.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

test-%: deps
	cmake --preset $* >/dev/null
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

bench: build
	@for b in build/default/bench/bench_*; do $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
