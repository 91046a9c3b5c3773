#include "framework/components/component.h"

#include <algorithm>
#include <ranges>

#include "base/scope_exit.h"
#include "framework/components/guard.h"

namespace zazodi {

void TComponent::Construct(TComponent* owner) {
    const TKeepAlive keep(this);
    try {
        if (owner)
            owner->InsertComponent(this);
        SetUp();
        AfterConstruction();
    } catch (...) {
        Free();
        throw;
    }
    if (owner && owner->applying_layout_)
        state_.Include({csLoading, csReading});
}

void TComponent::Free() {
    if (std::exchange(freed_, true))
        return;
    const TKeepAlive keep(this);
    MarkDestroying();
    Guarded([this] { BeforeDestruction(); });
    // An override that threw never reached the base, and a half-linked component is a crash later.
    if (!Guarded([this] { TearDown(); }))
        Guarded([this] { Detach(); });
    *alive_ = false;
}

void TComponent::Unpin() {
    if (--pins_ == 0 && !*alive_)
        delete this;
}

void TComponent::MarkDestroying() {
    state_.Include(csDestroying);
    for (TComponent* component : components_)
        component->MarkDestroying();
}

void TComponent::TearDown() {
    Detach();
}

void TComponent::Detach() {
    while (!free_notifies_.empty()) {
        TComponent* const listener = free_notifies_.back();
        RemoveFreeNotification(listener);
        listener->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* const last = components_.back();
        // One that is already on its way out is further up the stack and must not come back to us.
        if (last->freed_)
            RemoveComponent(last);
        else
            last->Free();
    }
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    if (Designing())
        component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (std::erase(components_, component) == 0)
        return;
    component->owner_ = nullptr;
    Notification(component, opRemove);
}

void TComponent::SetDesigning(bool value) {
    state_.Set(csDesigning, value);
    for (TComponent* component : components_)
        component->SetDesigning(value);
}

void TComponent::FreeNotification(TComponent* other) {
    if (other == this || std::ranges::find(free_notifies_, other) != free_notifies_.end())
        return;
    free_notifies_.push_back(other);
    other->free_notifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    std::erase(free_notifies_, other);
    std::erase(other->free_notifies_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    const auto owned = WeakCopy(components_);
    for (TComponent* listener : owned | std::views::reverse) {
        if (listener && listener != component)
            listener->Notification(component, operation);
    }
}

void TComponent::Load(const std::function<void()>& layout) {
    const TKeepAlive keep(this);
    state_.Include({csLoading, csReading});
    {
        const ScopedValue applying(applying_layout_, true);
        layout();
    }
    state_.Exclude(csReading);
    for (TComponent* component : components_)
        component->state_.Exclude(csReading);
    for (TComponent* component : WeakCopy(components_)) {
        if (component && component->Loading())
            component->Loaded();
    }
    Loaded();
}

void TComponent::Loaded() {
    state_.Exclude(csLoading);
}

}  // namespace zazodi
