# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# The CI builds (.ci/run) set WERROR=ON: a new warning fails the build.
WERROR   ?= OFF
# The core libraries, which clang-tidy checks (the Qt side and the tests not).
CORE_DIRS := model gedcom browse trees search markers relations reports export services checks
FUZZ_SECONDS ?= 180
SHARED_CORPUS := $(abspath $(CURDIR)/../shared/corpus/files)

.PHONY: all bootstrap configure build run test bench sanitize tsan fuzz tidy format \
        format-check clean install package package-check

all: build

bootstrap:
	@bash scripts/bootstrap

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKINVEX_WERROR=$(WERROR) $(CMAKE_FLAGS)

configure: bootstrap $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: bootstrap
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && ! command -v xvfb-run >/dev/null; then \
	  KINVEX_BOOTSTRAP_XVFB=1 bash scripts/bootstrap; fi
	$(MAKE) --no-print-directory build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/app/kinvex examples/sample.ged; \
	else \
	  echo "No display: starting under xvfb-run"; \
	  xvfb-run -a $(BUILD)/app/kinvex examples/sample.ged; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# PREFIX defaults to /usr/local; DESTDIR stages the files elsewhere.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# build/kinvex_VERSION_ARCH.deb; install it with apt-get install ./build/kinvex_*.deb
package: build
	cd $(BUILD) && cpack -G DEB

# The package's files checked as the desktop checks them, and the package
# installed, started on a file and removed again (root only).
package-check: package
	bash scripts/check-package.sh $(BUILD)

# BENCH_ARGS=--summary measures only what the table of targets needs.
bench: bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target kinvex-cli kinvex-gen kinvex-gen-copies kinvex-chart-bench
	@# The window's figures need Qt; a build without the GUI skips them.
	-cmake --build $(BUILD) -j $(JOBS) --target kinvex-gui-bench
	bash bench/run.sh $(BUILD) $(BENCH_ARGS)

# Address, undefined behaviour and leaks; tests/lsan.supp holds the leaks
# of Qt and the system libraries, never our own.
sanitize: bootstrap
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKINVEX_SANITIZE=ON -DKINVEX_BENCH=OFF \
	  -DKINVEX_WERROR=$(WERROR)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

# The thread sanitizer over the loader, the state and statistics threads and
# the open and close sequences.
TSAN_TESTS := model_tests gedcom_tests stats_tests session_tests services_tests
# The corpus tests only read files on one thread: skipped here for time.
TSAN_FILTER ?= --gtest_filter=-Corpus.*:CharacterSetCorpus.*
tsan: bootstrap
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINVEX_TSAN=ON -DKINVEX_GUI=OFF \
	  -DKINVEX_BENCH=OFF -DKINVEX_WERROR=$(WERROR)
	cmake --build build-tsan -j $(JOBS) --target $(TSAN_TESTS)
	for t in $(TSAN_TESTS); do \
	  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" \
	  build-tsan/tests/$$t --gtest_brief=1 $(TSAN_FILTER) || exit 1; done

# libFuzzer over the open path for FUZZ_SECONDS; new inputs go to
# build-fuzz/found, the seeds are fuzz/corpus and, when it is there, the
# shared corpus beside the clone. Any crash, hang or leak fails.
fuzz:
	KINVEX_BOOTSTRAP_CLANG=1 bash scripts/bootstrap
	cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DKINVEX_FUZZ=ON -DKINVEX_GUI=OFF -DKINVEX_BENCH=OFF -DKINVEX_WERROR=$(WERROR)
	cmake --build build-fuzz -j $(JOBS) --target kinvex-fuzz-load
	mkdir -p build-fuzz/found build-fuzz/artifacts
	build-fuzz/fuzz/kinvex-fuzz-load build-fuzz/found fuzz/corpus \
	  $(if $(wildcard $(SHARED_CORPUS)),$(SHARED_CORPUS)) \
	  -max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 -rss_limit_mb=4096 \
	  -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/

# clang-tidy-14 over the core libraries' sources and the Qt program's (ui,
# lib, app), with the build's own compile commands; nothing is built, the
# program's moc files are not needed to read its sources.
TIDY_DIRS := $(CORE_DIRS) ui lib app
tidy:
	KINVEX_BOOTSTRAP_CLANG=1 bash scripts/bootstrap
	cmake -S . -B build-tidy -DCMAKE_CXX_COMPILER=clang++-14 -DKINVEX_GUI=ON -DKINVEX_BENCH=OFF
	git ls-files $(foreach d,$(TIDY_DIRS),'$(d)/*.cpp') | \
	  xargs -P $(JOBS) -n 4 clang-tidy-14 -p build-tidy --quiet \
	    --header-filter='^$(CURDIR)/($(subst $(eval) ,|,$(TIDY_DIRS)))/'

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i

format-check:
	KINVEX_BOOTSTRAP_CLANG=1 bash scripts/bootstrap
	git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz build-tidy
