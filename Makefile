# The two commands: `make run` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PACKAGES := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite \
            libsqlite3-dev libfontconfig-dev pkg-config libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core poppler-utils sqlite3

.PHONY: run test deps build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Run:"; echo "  sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

# Optimised without debug information: with it the build took 8 GB of disk, more than a
# small build machine has. A developer wanting a debugger configures BUILD_DIR by hand.
# WARNINGS_AS_ERRORS=ON (CI) fails the build on any compiler warning.
WARNINGS_AS_ERRORS ?= OFF

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
	  -DPLEXOR_WARNINGS_AS_ERRORS=$(WARNINGS_AS_ERRORS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	cd $(BUILD_DIR)/bin && ./Plexor17G

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
