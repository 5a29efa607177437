JOBS ?= $(shell nproc)
BIN := build/release/bin
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --timeout 1200

# $(call compile,PRESET,TARGET)
compile = (test -f build/$(1)/build.ninja || cmake --preset $(1)) && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: play build test sanitize bench gallery format check-format packages clean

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

bench: packages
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
