/*
 * Replaces the C library's allocation functions and pthread_mutex_lock with versions that note the
 * call and then pass it on. A call counts if it comes from a thread that is inside trapDuring at
 * that moment.
 */
#include "tests/core/RealTimeTrap.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

namespace
{
// Null means that this thread is not being watched. One pointer per thread keeps the work of other
// threads out of the count and needs no lock, which would count itself.
thread_local Violations* caught = nullptr;

void note (int Violations::*kind)
{
    if (caught != nullptr)
        ++(caught->*kind);
}
} // namespace

// Calls must not be nested: the inner one clears the pointer, and the rest of the outer work would
// go uncounted.
Violations trapDuring (const std::function<void()>& work)
{
    Violations violations;

    caught = &violations;
    work();
    caught = nullptr;

    return violations;
}

// The names are the GNU C library's. Shared libraries, whose `new` calls `malloc`, have to see the replacements too.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
#pragma GCC visibility push(default)

extern "C" {
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
void __libc_free (void*);

void* malloc (size_t size) noexcept
{
    note (&Violations::allocations);
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size) noexcept
{
    note (&Violations::allocations);
    return __libc_calloc (count, size);
}

void* realloc (void* memory, size_t size) noexcept
{
    note (&Violations::allocations);
    return __libc_realloc (memory, size);
}

void* aligned_alloc (size_t alignment, size_t size) noexcept
{
    note (&Violations::allocations);
    return __libc_memalign (alignment, size);
}

// Counted once, through aligned_alloc.
int posix_memalign (void** memory, size_t alignment, size_t size) noexcept
{
    *memory = aligned_alloc (alignment, size);
    return *memory != nullptr ? 0 : ENOMEM;
}

void free (void* memory) noexcept
{
    // Freeing null does nothing, so it is no violation.
    if (memory != nullptr)
        note (&Violations::frees);

    __libc_free (memory);
}

int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    // Finds the library's own function behind this replacement and keeps it for later calls; a
    // call by name would come straight back here.
    static const auto lock = reinterpret_cast<int (*) (pthread_mutex_t*)> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));

    note (&Violations::locks);
    return lock (mutex);
}
}

#pragma GCC visibility pop
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
