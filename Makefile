JOBS ?= $(shell nproc)
BIN := build/release/bin
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 1200

# $(call compile,PRESET,TARGET)
compile = (test -f build/$(1)/build.ninja || cmake --preset $(1)) && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play build test sanitize valgrind fuzz bench gallery format check-format packages clean

play: packages
	@$(call compile,release,zoomjam)
	$(BIN)/zoomjam

build: packages
	@$(call compile,release,all)

test: build
	$(CTEST) --test-dir build/release

# The exhaustive tests repeat, over all the content, what others do over a sample of it.
sanitize: packages
	@$(call compile,sanitize,all)
	$(CTEST) --test-dir build/sanitize --exclude-regex Exhaustive

# The gallery's shots under valgrind, which sees into the graphics driver too. It takes too long for every run.
valgrind:
	@tools/install-packages.sh valgrind
	@$(call compile,release,playtest)
	@JOBS=$(JOBS) tools/gallery/valgrind.sh

# Each fuzzer runs for FUZZ_SECONDS on its own corpus, seeded from the shipped files where there are any. A finding
# stops it and is written to build/fuzz as crash-*, leak-* or timeout-*.
FUZZ_SECONDS ?= 300
FUZZERS = LevelCsvFuzzer:assets/resources/levels-csv EscapeLevelFuzzer:assets/resources/levels_unpuzzle \
    ProfileFuzzer: StoreFuzzer: RichTextFuzzer:
fuzz:
	@tools/install-packages.sh clang-16 libclang-rt-16-dev
	@$(call compile,fuzz,fuzz)
	@for entry in $(FUZZERS); do \
	    fuzzer=$${entry%%:*}; seeds=$${entry#*:}; \
	    echo "$$fuzzer: $(FUZZ_SECONDS) s"; \
	    mkdir -p build/fuzz/corpus/$$fuzzer && \
	    build/fuzz/bin/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
	        -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$fuzzer $$seeds || exit 1; \
	done

bench: packages
	@tools/install-packages.sh xvfb xdotool
	@$(call compile,release,bench)
	$(BIN)/bench

gallery:
	@tools/install-packages.sh imagemagick fonts-dejavu-core
	@$(call compile,release,playtest)
	@tools/gallery/run.sh

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run -Werror $(SOURCES)

packages:
	@tools/install-packages.sh

clean:
	rm -rf build
