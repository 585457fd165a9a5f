// Preloaded into the game by compare_builds.sh. The game seeds every secret code from two clock
// readings and std::random_device (Jeu::GraineParDefaut) and lets no test choose the seed; two
// builds can only be compared over the same games, so this answers those three calls with fixed
// values, and only when that function makes them: every other clock reading stays real.
//
// TAVREL_GRAINE_FONCTION="<address>:<size>" of the function in the executable (from nm), and
// TAVREL_GRAINE_JOURNAL a file that gets one line per seed served, so that the caller can tell
// the fixed seed was used. Only a process whose executable is named "tavrel" is touched.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static uintptr_t debut, fin; // where the function lies in this process; empty: not the game
static pthread_once_t une_fois = PTHREAD_ONCE_INIT;

static int base_du_programme(struct dl_phdr_info* info, size_t taille, void* base) {
    (void)taille;
    *(uintptr_t*)base = info->dlpi_addr; // the first object listed is the program itself
    return 1;
}

static void prepare(void) {
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return;
    exe[n] = '\0';
    const char* nom = strrchr(exe, '/');
    if (strcmp(nom ? nom + 1 : exe, "tavrel") != 0)
        return;
    const char* fonction = getenv("TAVREL_GRAINE_FONCTION");
    if (!fonction)
        return;
    char* suite = NULL;
    const uintptr_t adresse = strtoull(fonction, &suite, 16);
    if (!suite || *suite != ':')
        return;
    const uintptr_t taille = strtoull(suite + 1, NULL, 16);
    uintptr_t base = 0;
    dl_iterate_phdr(base_du_programme, &base);
    debut = base + adresse;
    fin = debut + taille;
}

static int depuis_la_graine(const void* retour) {
    pthread_once(&une_fois, prepare);
    return (uintptr_t)retour >= debut && (uintptr_t)retour < fin;
}

static void note(void) {
    const char* journal = getenv("TAVREL_GRAINE_JOURNAL");
    if (!journal)
        return;
    const int fd = open(journal, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    (void)!write(fd, "graine\n", 7);
    close(fd);
}

// std::chrono::_V2::system_clock::now() (high_resolution_clock is the same clock).
int64_t _ZNSt6chrono3_V212system_clock3nowEv(void) {
    if (depuis_la_graine(__builtin_return_address(0))) {
        note();
        return INT64_C(1781000000000000000);
    }
    static int64_t (*vraie)(void);
    if (!vraie)
        vraie = (int64_t(*)(void))dlsym(RTLD_NEXT, "_ZNSt6chrono3_V212system_clock3nowEv");
    return vraie();
}

// std::chrono::_V2::steady_clock::now().
int64_t _ZNSt6chrono3_V212steady_clock3nowEv(void) {
    if (depuis_la_graine(__builtin_return_address(0)))
        return INT64_C(123456789000);
    static int64_t (*vraie)(void);
    if (!vraie)
        vraie = (int64_t(*)(void))dlsym(RTLD_NEXT, "_ZNSt6chrono3_V212steady_clock3nowEv");
    return vraie();
}

// std::random_device::_M_getval(), what random_device::operator() calls.
unsigned int _ZNSt13random_device9_M_getvalEv(void* self) {
    if (depuis_la_graine(__builtin_return_address(0)))
        return 0x5EEDu;
    static unsigned int (*vraie)(void*);
    if (!vraie)
        vraie = (unsigned int (*)(void*))dlsym(RTLD_NEXT, "_ZNSt13random_device9_M_getvalEv");
    return vraie(self);
}
