#pragma once

#include <cstddef>
#include <cstdint>

namespace zazodi {

// A routine and the object it is called with. No exception may leave the routine.
struct TMethod {
    void (*Code)(void* object) = nullptr;
    void* Object = nullptr;

    friend constexpr bool operator==(const TMethod&, const TMethod&) = default;
};

static_assert(sizeof(TMethod) == 16 && offsetof(TMethod, Object) == 8);

enum TAddCallbackResult : std::int32_t {
    acRefused = 0,
    acAdded = 1,
    acAlreadyRegistered = 2,
};

// The process-wide animation clock. It belongs to the user-interface thread and calls each registered
// method there once per tick. The order of the entries is fixed across the library boundary.
class TSharedAnimTimer {
public:
    // These three describe the tick in progress. Outside a tick they describe a punctual one, so that
    // a method called directly moves by one interval.
    virtual std::int32_t GetSkippedTicks() = 0;
    virtual std::int32_t GetTickSteps() = 0;  // the skipped ticks and this one
    virtual std::int32_t GetElapsedMs() = 0;

    virtual std::int32_t GetInterval() = 0;
    virtual void SetInterval(std::int32_t ms) = 0;

    // The last release stops the clock and forgets every method.
    virtual void Release() = 0;
    virtual void AddRef() = 0;

    // Makes sure that the clock runs, if anything is registered.
    virtual void Wake() = 0;

    // A method added during a tick is first called by the next one.
    virtual TAddCallbackResult AddCallback(const TMethod* method) = 0;
    virtual bool RemoveCallback(const TMethod* method) = 0;
    virtual bool RemoveObject(void* object) = 0;

protected:
    ~TSharedAnimTimer() = default;
};

}  // namespace zazodi
