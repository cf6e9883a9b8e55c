# The two entry points of a fresh checkout. Both install the Debian packages first.
JOBS ?= $(shell nproc)

.PHONY: deps build play test sanitize clean

deps:
	@./scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

play: build
	./build/pellamoor $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build build-sanitize
