// Loaded into the test compositor only (with-weston.sh): Weston 14 can
// crash when a client hides a window. As the window's role object goes,
// Weston forgets it but leaves a configure event it had already scheduled
// for it; when the client's request that ends the rest of the window
// arrives in a later read, that event is posted to no object at all, and
// libwayland dereferences it. Here an event for no object is dropped, as a
// fixed Weston never sends it; every other event goes on untouched.
//
// wl_resource_post_event takes variable arguments, so it is replaced by a
// jump: the registers and stack that hold them reach the real function as
// the caller left them.

#include <dlfcn.h>
#include <unistd.h>

extern "C" {

__attribute__((visibility("hidden"))) void *realPostEvent = nullptr;

__attribute__((visibility("hidden"))) void dropEventForNoObject()
{
    static bool said = false;
    if (!said) {
        said = true;
        static const char note[] = "weston_configure_guard: dropped an event sent to a window already gone\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, note, sizeof note - 1);
    }
}

} // extern "C"

namespace {

__attribute__((constructor)) void findRealPostEvent()
{
    realPostEvent = dlsym(RTLD_NEXT, "wl_resource_post_event");
}

} // namespace

// void wl_resource_post_event(struct wl_resource *resource, uint32_t opcode, ...)
asm(R"(
    .text
    .globl wl_resource_post_event
    .type wl_resource_post_event, @function
wl_resource_post_event:
    test %rdi, %rdi
    jz dropEventForNoObject
    jmp *realPostEvent(%rip)
    .size wl_resource_post_event, .-wl_resource_post_event
)");
