#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/flags.h"
#include "framework/system/errors.h"
#include "framework/system/persistent.h"

namespace zazodi {

class TComponent;

using TNotifyEvent = std::function<void(TComponent* sender)>;

enum TComponentStateFlag { csLoading, csReading, csDestroying, csDesigning };
using TComponentState = TFlags<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

template <std::derived_from<TComponent> T, typename... Args>
T* Create(TComponent* owner, Args&&... args);

// An object in a tree of owners. It is made with Create<T>(owner) and ended with Free(), or by its
// owner; never with new, delete or on the stack.
//
// To derive: give members their defaults in the class, and put whatever needs the owner or a
// virtual call into SetUp (base first) and TearDown (base last). Most classes need no constructor.
//
// Any event handler may free the component that fired it. Free() then tears it down at once, but
// the memory stays until the last TKeepAlive is gone, and one is held during every message and
// every Fire(). Code that runs after an event may therefore read its members; before starting
// anything new (a timer, an animation) it checks Destroying().
class TComponent : public TPersistent {
public:
    // Does nothing when the component is already being freed.
    void Free();

    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    // Frees the owned components, last first.
    void DestroyComponents();

    TComponentState ComponentState() const { return state_; }
    bool Loading() const { return state_.Has(csLoading); }
    bool Reading() const { return state_.Has(csReading); }
    bool Designing() const { return state_.Has(csDesigning); }
    bool Destroying() const { return state_.Has(csDestroying); }
    void SetDesigning(bool value);

    // From now on each of the two hears, through Notification, when the other is freed.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    // Applies a layout. This component, and each one that `layout` creates with it as owner, is
    // loading and reading meanwhile; then they get Loaded in creation order, this one last.
    void Load(const std::function<void()>& layout);

    std::wstring Name;
    std::intptr_t Tag = 0;

protected:
    TComponent() = default;
    ~TComponent() override = default;

    // Create calls these two in turn. If either throws, the component is freed.
    virtual void SetUp() {}
    virtual void AfterConstruction() {}
    // Free calls these two in turn. The base TearDown frees the owned components.
    virtual void BeforeDestruction() {}
    virtual void TearDown();

    bool TornDown() const { return !*alive_; }

    // The base ends the loading state, so call it first.
    virtual void Loaded();
    // A component joined or left the owner, or one named to FreeNotification is being freed.
    virtual void Notification(TComponent* component, TOperation operation);

    // Calls the handler, if any, with this component as sender. The handler may replace itself.
    // False when the component is being destroyed afterwards.
    template <typename Event, typename... Args>
    bool Fire(const Event& event, Args&&... args);

private:
    template <std::derived_from<TComponent> T, typename... Args>
    friend T* Create(TComponent* owner, Args&&... args);
    template <typename T>
    friend class TWeakRef;
    friend class TKeepAlive;

    void Construct(TComponent* owner);
    void MarkDestroying();
    void Detach();
    void Unpin();

    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> free_notifies_;
    TComponentState state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int pins_ = 0;
    bool freed_ = false;
    bool applying_layout_ = false;
};

// `args` go to T's constructor. The owner, which may be null, frees the result.
template <std::derived_from<TComponent> T, typename... Args>
T* Create(TComponent* owner, Args&&... args) {
    T* const component = new T(std::forward<Args>(args)...);
    static_cast<TComponent*>(component)->Construct(owner);
    return component;
}

struct ComponentFreer {
    void operator()(TComponent* component) const { component->Free(); }
};

// Holds a component that has no owner.
template <typename T>
using UniqueComponent = std::unique_ptr<T, ComponentFreer>;

template <typename T, typename... Args>
UniqueComponent<T> CreateUnique(Args&&... args) {
    return UniqueComponent<T>(Create<T>(nullptr, std::forward<Args>(args)...));
}

template <typename T>
void FreeAndNil(T*& component) {
    if (T* const doomed = std::exchange(component, nullptr))
        doomed->Free();
}

// A pointer that becomes null once its component has been torn down.
template <typename T>
class TWeakRef {
public:
    constexpr TWeakRef() = default;
    TWeakRef(T* component)
        : component_(component), alive_(component ? static_cast<const TComponent*>(component)->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? component_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* component_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// Keeps a component's memory, though not its life, until the scope is left.
class [[nodiscard]] TKeepAlive {
public:
    explicit TKeepAlive(TComponent* component) : component_(component) { ++component_->pins_; }
    TKeepAlive(const TKeepAlive&) = delete;
    TKeepAlive& operator=(const TKeepAlive&) = delete;
    ~TKeepAlive() { component_->Unpin(); }

private:
    TComponent* component_;
};

// A copy of a list of components, to walk while handlers add to it and free from it.
template <typename T>
std::vector<TWeakRef<T>> WeakCopy(const std::vector<T*>& components) {
    return {components.begin(), components.end()};
}

template <typename Event, typename... Args>
bool TComponent::Fire(const Event& event, Args&&... args) {
    const TKeepAlive keep(this);
    if (const Event handler = event)
        handler(this, std::forward<Args>(args)...);
    return !Destroying();
}

}  // namespace zazodi
