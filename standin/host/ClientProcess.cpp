#include "standin/host/ClientProcess.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

#include <cstddef>

namespace qx::standin {
namespace {

constexpr std::size_t CLIENT_THREAD_STACK = std::size_t{1} << 20;

} // namespace

void ActAsTheClientProcess()
{
#if defined(__GLIBC__)
    // glibc would give each thread an arena of its own, which the others cannot use once it is freed, and a stack as
    // large as the main thread's limit, eight megabytes on most systems: a process that counts its address space as
    // the client's would count more than the client does.
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        pthread_attr_setstacksize(&attributes, CLIENT_THREAD_STACK);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#else
    static_cast<void>(CLIENT_THREAD_STACK);
#endif
}

} // namespace qx::standin
