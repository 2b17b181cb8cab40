# Countertop: the two commands a newcomer needs are `make run` and `make test`.
BUILD ?= build
TYPE ?= RelWithDebInfo
ARGS ?=
JOBS ?= $(shell nproc)

CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DCT_WERROR=ON
ifneq ($(shell command -v ccache 2>/dev/null),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
endif

.PHONY: all deps configure build run test bench package format clang clean content web web-test

all: build

deps:
	@bash scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/countertop $(ARGS)

test: build
	bash scripts/run-tests $(BUILD)

# The Debian package of the game: $(BUILD)/countertop_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack -G DEB

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	bash scripts/run-benches $(BUILD)

# Regenerates content/tables, the food sprite-name list and the food templates from content/design.
content:
	python3 tools/content-gen/gen_content.py

# The same tree built with clang, warnings as errors (the project builds warning-free with both).
clang: deps
	CC=clang CXX=clang++ cmake -S . -B build-clang $(CMAKE_FLAGS)
	cmake --build build-clang -j $(JOBS)

# The browser build into build-web/ (scripts/build-web), and its test in headless Chromium.
web:
	JOBS=$(JOBS) bash scripts/build-web

web-test: web
	bash scripts/web-test

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
