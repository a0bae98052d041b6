# make run   install what is missing, build, start the reader (on a virtual display when there is none)
# make test  install what is missing, build, run every test (then the logic again under the sanitizers and
#            the fuzzers for a few seconds each, in a clang build of its own)
# make package  build vivode-reader_<version>_<arch>.deb (in the build folder) for every user of the machine
BUILD_DIR ?= build
CHECK_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
PACKAGES = g++ cmake make qt6-base-dev qt6-webengine-dev qt6-pdf-dev xvfb xauth fonts-dejavu-core fonts-dejavu-extra poppler-utils \
	clang libclang-rt-14-dev fiu-utils x11-utils dpkg-dev file lintian desktop-file-utils appstream clang-format python3 \
	qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng pulseaudio pulseaudio-utils sox \
	dbus-daemon libglib2.0-bin at-spi2-core python3-pyatspi openbox xdotool
WERROR = $(if $(CI),ON,OFF)
SUDO = $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: all deps configure build run test sanitize package clean

all: build

# Installs only the packages that are not there yet.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing >/dev/null; \
	fi

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIVODE_WERROR=$(WERROR) >/dev/null

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found: starting the reader on a virtual display (Xvfb)."; \
		xvfb-run -a -s "-screen 0 1280x1024x24" $(BUILD_DIR)/VivodeReader; \
	else \
		$(BUILD_DIR)/VivodeReader; \
	fi

test: build sanitize
	cd $(BUILD_DIR) && ctest --output-on-failure -j 2

# The plain logic built by clang with AddressSanitizer and UndefinedBehaviorSanitizer: its tests and fuzzers.
sanitize: deps
	@CC=clang CXX=clang++ cmake -S . -B $(CHECK_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIVODE_LOGIC_ONLY=ON \
		-DVIVODE_SANITIZE=ON -DVIVODE_FUZZ=ON -DVIVODE_WERROR=$(WERROR) >/dev/null
	cmake --build $(CHECK_DIR) -j $(JOBS)
	cd $(CHECK_DIR) && ctest --output-on-failure -j 2

# The Debian package, from the program alone (the tests are not built for it).
package: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target VivodeReader vivode_packaging_files
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -l $(BUILD_DIR)/vivode-reader_*.deb

clean:
	rm -rf $(BUILD_DIR) $(CHECK_DIR)
