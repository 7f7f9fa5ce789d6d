# make run: build the release game and start it.  make test: sanitizer build, then every test.
# make fuzz: the fuzz targets with the sanitizers, each run for FUZZ_SECONDS.
RELEASE ?= plom
# ON offers hosting online ball matches (the "Host game" row).
MULTIPLAYER ?= OFF
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS = -G Ninja -DKELBRANT_RELEASE=$(RELEASE) -DKELBRANT_MULTIPLAYER=$(MULTIPLAYER)

.PHONY: deps build run test bench fuzz clean

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B build/release-$(RELEASE) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DKELBRANT_TESTS=OFF -DKELBRANT_BENCH=OFF
	cmake --build build/release-$(RELEASE) -j $(JOBS) --target kelbrant steam_broker

run: build
	./build/release-$(RELEASE)/src/kelbrant

test: deps
	cmake -S . -B build/test $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DKELBRANT_SANITIZE=ON -DKELBRANT_BENCH=OFF
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DKELBRANT_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

fuzz:
	@bash scripts/deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELBRANT_FUZZ=ON -DKELBRANT_SANITIZE=ON -DKELBRANT_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target $(basename $(notdir $(wildcard tests/fuzz/fuzz_*.cpp)))
	@# New inputs go to a scratch corpus in the build folder; the saved corpus is only read.
	@for f in build/fuzz/tests/fuzz_*; do case $$f in *_replay) ;; *) n=$$(basename $$f); mkdir -p build/fuzz/corpus/$$n; echo "== $$n"; $$f -max_total_time=$(FUZZ_SECONDS) build/fuzz/corpus/$$n tests/fuzz/corpus/$$n;; esac; done

clean:
	rm -rf build
