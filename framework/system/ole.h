#pragma once

#include "base/handles.h"

#include <ole2.h>

namespace zazodi {

// Keeps OLE started on this thread. Whoever needs it holds one, since it may not be started while the library loads.
class ScopedOle {
public:
    ScopedOle() : started_(SUCCEEDED(OleInitialize(nullptr))) {}
    ScopedOle(const ScopedOle&) = delete;
    ScopedOle& operator=(const ScopedOle&) = delete;
    ~ScopedOle() {
        if (started_)
            OleUninitialize();
    }

private:
    bool started_;
};

// The interface that `call` stores through its argument; null when the call fails.
template <typename Interface>
UniqueInterface<Interface> ReceiveInterface(auto call) {
    Interface* received = nullptr;
    return UniqueInterface<Interface>(SUCCEEDED(call(&received)) ? received : nullptr);
}

// The IUnknown part of an object of ours that lives on one thread. It starts with one reference.
template <typename First, typename... Others>
class TInterfacedObject : public First, public Others... {
public:
    virtual ~TInterfacedObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** result) override {
        *result = id == __uuidof(IUnknown) || id == __uuidof(First) ? static_cast<First*>(this) : nullptr;
        ((*result = id == __uuidof(Others) ? static_cast<Others*>(this) : *result), ...);
        if (!*result)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG references_ = 1;
};

}  // namespace zazodi
