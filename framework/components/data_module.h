#pragma once

#include "framework/components/component.h"

namespace zazodi {

// An owner of components that have no window. To derive: create them in ReadLayout.
class TDataModule : public TComponent {
public:
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

protected:
    virtual void ReadLayout() = 0;

    void AfterConstruction() override {
        Load([this] { ReadLayout(); });
        Fire(OnCreate);
    }

    void BeforeDestruction() override { Fire(OnDestroy); }
};

}  // namespace zazodi
