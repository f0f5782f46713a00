/* Loaded with LD_PRELOAD into the game by crash.sh: makes every fsync and rename of a data file (a name
   ending in ".dat" or holding ".dat.") wait BP_SLOW_SAVE_MS milliseconds (default 200) first, so that a
   kill sent during a save lands inside it far more often. Other files (font caches and the like) are
   left alone. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static void slow_down(void) {
    const char* text = getenv("BP_SLOW_SAVE_MS");
    const long ms = text != NULL ? atol(text) : 200;
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

static int is_data_file(const char* path) {
    const size_t n = strlen(path);
    return (n >= 4 && strcmp(path + n - 4, ".dat") == 0) || strstr(path, ".dat.") != NULL;
}

int fsync(int fd) {
    static int (*real_fsync)(int);
    if (real_fsync == NULL)
        real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    char link[64];
    char path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(link, path, sizeof path - 1);
    if (len > 0) {
        path[len] = '\0';
        if (is_data_file(path))
            slow_down();
    }
    return real_fsync(fd);
}

int rename(const char* from, const char* to) {
    static int (*real_rename)(const char*, const char*);
    if (real_rename == NULL)
        real_rename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (is_data_file(to))
        slow_down();
    return real_rename(from, to);
}
