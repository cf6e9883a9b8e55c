/* Preloaded into the program by bench/pacing.sh: counts SDL_RenderPresent calls and keeps the
   count in the file named by PELLAMOOR_PRESENT_COUNT, rewritten at most ten times a second. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*Present)(void*);

static unsigned long presents;
static double lastWrite;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void writeCount(void) {
    const char* path = getenv("PELLAMOOR_PRESENT_COUNT");
    if (!path) return;
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.tmp", path);
    FILE* f = fopen(tmp, "w");
    if (!f) return;
    fprintf(f, "%lu %.6f\n", presents, now());
    fclose(f);
    rename(tmp, path);
}

void SDL_RenderPresent(void* renderer) {
    static Present real;
    if (!real) real = (Present)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    ++presents;
    const double t = now();
    if (t - lastWrite >= 0.1) {
        lastWrite = t;
        writeCount();
    }
}
