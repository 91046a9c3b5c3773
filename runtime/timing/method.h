#pragma once

#include <type_traits>

#include "companions/abi/anim_timer.h"

namespace zazodi {

class TComponent;

// The pointer under which an object's methods are registered. Components go by their TComponent, so
// every class of a hierarchy agrees on it whatever else it inherits. Other objects go by the class
// that declares the method, which must therefore lie on their chain of first bases.
template <typename T>
using MethodOwner = std::conditional_t<std::is_base_of_v<TComponent, T>, TComponent, T>;

template <typename T>
void* MethodObject(T* object) {
    return static_cast<MethodOwner<T>*>(object);
}

// Hands whatever the routine throws to the application's error handler.
void CallGuarded(void (*routine)(void*), void* object) noexcept;

template <auto Member>
struct TMethodThunk;

template <typename T, void (T::*Member)()>
struct TMethodThunk<Member> {
    using Class = T;

    static void Call(void* object) noexcept {
        CallGuarded([](void* self) { (static_cast<T*>(static_cast<MethodOwner<T>*>(self))->*Member)(); }, object);
    }
};

// MethodOf<&TKnob::SmoothTick>(this) always gives the same pair for the same member and object. A
// virtual member is dispatched; name it through the same class each time.
template <auto Member>
TMethod MethodOf(typename TMethodThunk<Member>::Class* object) {
    return {&TMethodThunk<Member>::Call, MethodObject(object)};
}

}  // namespace zazodi
