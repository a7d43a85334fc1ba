# The two commands of the README: `make run` and `make test`.
JOBS        ?= $(shell nproc)
BUILD       ?= build
FUZZ_RUNS   ?= 200000
CMAKE_FLAGS ?=

.PHONY: run test deps build check asan fuzz bench clean

run: build
	./$(BUILD)/src/app/numerion

test: check asan fuzz

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The benchmarks are built, not run: one that stops compiling fails the tests.
check: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNUMERION_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir build-asan --output-on-failure -j $(JOBS)

# Each fuzzer starts from its saved corpus (copied, so the saved one stays as committed).
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMERION_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  name=$${f##*/fuzz_}; rm -rf build-fuzz/corpus-$$name; mkdir -p build-fuzz/corpus-$$name; \
	  cp fuzz/corpus/$$name/* build-fuzz/corpus-$$name/ 2>/dev/null || true; \
	  echo "fuzzing $$name for $(FUZZ_RUNS) runs"; \
	  dict=; [ -f fuzz/$$name.dict ] && dict=-dict=fuzz/$$name.dict; \
	  $$f -runs=$(FUZZ_RUNS) -max_len=1024 -timeout=5 -print_final_stats=1 $$dict \
	    build-fuzz/corpus-$$name fuzz/corpus/$$name 2>build-fuzz/fuzz-$$name.log \
	    || { tail -n 60 build-fuzz/fuzz-$$name.log; exit 1; }; \
	  grep -E 'stat::number_of_executed_units' build-fuzz/fuzz-$$name.log; \
	done

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DNUMERION_BENCH=ON -DNUMERION_TESTS=OFF >/dev/null
	@cmake --build build-bench -j $(JOBS) --target benchmarks
	./build-bench/bench/numerion_bench
	xvfb-run -a -s "-screen 0 1280x1024x24" ./build-bench/bench/paint/numerion_paint_bench

clean:
	rm -rf build build-asan build-fuzz build-bench
