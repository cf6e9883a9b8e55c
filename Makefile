# The two entry points of a fresh checkout. Both install the Debian packages they need first.
JOBS ?= $(shell nproc)

.PHONY: deps deps-game build-game build play test sanitize clean

deps:
	@./scripts/install-deps.sh

deps-game:
	@./scripts/install-deps.sh game

# Only what playing needs: the program and its generated resources.
build-game: deps-game
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target pellamoor

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

play: build-game
	./build/pellamoor $(ARGS)

test: build
	ctest --preset default -j $(JOBS)

sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build build-sanitize
