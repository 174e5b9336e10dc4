# Two commands for a newcomer: `make run` and `make test`. Everything else is CMake.
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX  ?= /usr/local

# Every Debian package that building, running and testing need.
# The fonts and xdg-utils are what the program itself uses at run time (the .deb
# depends on them too); openbox is the window manager of the end-to-end run;
# clang-format and clang-tidy keep the code's shape; shared-mime-info and
# GLib's gio let the install check ask the desktop's MIME database; the Java
# runtime runs CFLint over the samples (npm, which brings CFLint, comes with the
# machine's Node.js); util-linux's prlimit sets limits on the running program in
# the end-to-end run.
PACKAGES = gcc g++ make cmake qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev \
           xvfb xauth xdotool x11-utils imagemagick openbox \
           fonts-dejavu-core fonts-liberation2 xdg-utils \
           desktop-file-utils appstream dpkg-dev file clang-format clang-tidy \
           shared-mime-info libglib2.0-bin default-jre-headless qt6-base-private-dev \
           dbus-daemon dbus-bin at-spi2-core python3-pyatspi util-linux

# Warnings are errors in CI (CI=true) or when asked (WERROR=ON); passed at
# every configure, so a build folder configured once without it cannot keep
# building without it.
WERROR ?= $(if $(filter true,$(CI)),ON,OFF)

.PHONY: all deps configure build run test asan tidy format bench bench-build install package clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Tagquill needs these packages. Run:"; \
	    echo "  sudo apt-get install -y --no-install-recommends$$missing"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	      -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/bin/tagquill

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The unit and widget suites under AddressSanitizer and UBSan (CMakePresets.json).
asan: deps
	cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

# clang-tidy over src/, with the checks of .clang-tidy; any finding fails.
tidy: configure
	run-clang-tidy -p $(BUILD) -quiet -j $(JOBS) '$(CURDIR)/src/.*\.cpp$$'

# Reformats every source in place with .clang-format; `make test` checks it.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Builds the benchmark without running it (CI keeps it compiling).
bench-build: build
	cmake --build $(BUILD) --target tagquill_bench -j$(JOBS)

bench: bench-build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/tagquill_bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
