# A thin face over the CMake presets. Every target first installs the packages that are missing.

SOURCES = $(shell find src standin tests bench -name '*.cpp' -o -name '*.h')
JOBS := $(shell nproc)
LINTED := src standin

# For "make run": zh-CN, zh-TW or en, and where the host's home and the FTP server's files are kept.
UI_LANGUAGE ?= zh-CN
RUN_DIR ?= build/run

.PHONY: build run test tsan bench format check-format lint packages

build: packages
	cmake --preset release
	cmake --build --preset release

run: build
	@scripts/run build/release/bin/quorant-host "$(RUN_DIR)" --language "$(UI_LANGUAGE)"

test: packages
	cmake --preset test
	cmake --build --preset test
	ctest --preset test --parallel $(JOBS)

tsan: packages
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan --parallel $(JOBS)

bench: build
	build/release/bench/quorant-bench

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

lint: packages
	scripts/check-includes
	cmake --preset lint
	find $(LINTED) -name '*.cpp' | xargs --max-procs=$(JOBS) --max-args=1 clang-tidy --quiet -p build/lint

packages:
	@scripts/install-packages
