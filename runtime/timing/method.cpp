/*
 * Runs a type-erased routine under Guarded, so that its exceptions do not unwind into the code
 * that called the thunk.
 */
#include "runtime/timing/method.h"

#include "framework/components/guard.h"

namespace zazodi {

void CallGuarded(void (*routine)(void*), void* object) noexcept {
    Guarded([=] { routine(object); });
}

}  // namespace zazodi
