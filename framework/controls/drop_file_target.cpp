#include "framework/controls/drop_file_target.h"

#include "base/scope_exit.h"
#include "framework/components/guard.h"
#include "framework/system/ole.h"

#include <shellapi.h>

namespace zazodi {
namespace {

FORMATETC FileListFormat() {
    return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

bool OffersFiles(IDataObject& data) {
    FORMATETC format = FileListFormat();
    return data.QueryGetData(&format) == S_OK;
}

TStringList ReadFiles(IDataObject& data) {
    FORMATETC format = FileListFormat();
    STGMEDIUM medium{};
    if (FAILED(data.GetData(&format, &medium)))
        return {};
    const ScopeExit release([&] { ReleaseStgMedium(&medium); });
    return DroppedFiles(static_cast<HDROP>(medium.hGlobal));
}

// The effect that the keys ask for, as in the shell, if it is possible; else the most harmless one that is.
DWORD ChooseEffect(DWORD keys, DWORD possible) {
    const DWORD wanted = !(keys & MK_SHIFT) ? DROPEFFECT_COPY : keys & MK_CONTROL ? DROPEFFECT_LINK : DROPEFFECT_MOVE;
    for (const DWORD effect : std::initializer_list<DWORD>{wanted, DROPEFFECT_COPY, DROPEFFECT_LINK, DROPEFFECT_MOVE}) {
        if (possible & effect)
            return effect;
    }
    return DROPEFFECT_NONE;
}

}  // namespace

TStringList DroppedFiles(HDROP drop) {
    constexpr UINT kCountQuery = 0xFFFFFFFF;
    TStringList files;
    for (UINT i = 0, count = DragQueryFileW(drop, kCountQuery, nullptr, 0); i < count; ++i) {
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0), L'\0');
        DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size() + 1));
        files.Add(std::move(name));
    }
    return files;
}

// OLE may hold this object for longer than the component lives.
class TDropFileTarget::Receiver : public TInterfacedObject<IDropTarget> {
public:
    Receiver(TDropFileTarget* target, HWND window) : target_(target), window_(window) {}

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
        has_files_ = target_ && data && OffersFiles(*data);
        if (has_files_ && target_->GetDataOnEnter)
            has_files_ = Guarded(false, [&] { return Fetch(*data); });
        return DragOver(keys, point, effect);
    }

    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL, DWORD* effect) override {
        *effect = has_files_ && target_ ? ChooseEffect(keys, *effect & target_->DragTypes.Bits()) : DROPEFFECT_NONE;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE DragLeave() override {
        has_files_ = false;
        if (target_)
            target_->files_.Clear();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override {
        AddRef();
        const UniqueInterface<Receiver> keep(this);
        DragOver(keys, point, effect);
        if (*effect != DROPEFFECT_NONE && !Guarded(false, [&] { return data && Deliver(*data, keys, point, *effect); }))
            *effect = DROPEFFECT_NONE;
        return DragLeave();
    }

private:
    bool Fetch(IDataObject& data) {
        // Asking another process for its data lets messages through, which may free the component.
        const TStringList files = ReadFiles(data);
        if (target_)
            target_->files_.Assign(files);
        return target_ && files.Count() > 0;
    }

    bool Deliver(IDataObject& data, DWORD keys, POINTL screen_point, DWORD& effect) {
        if (target_->files_.Count() == 0 && !Fetch(data))
            return false;
        POINT point{screen_point.x, screen_point.y};
        ScreenToClient(window_, &point);
        // A source that hears of a move deletes its files, and nothing here has kept them.
        if (effect == DROPEFFECT_MOVE)
            effect = DROPEFFECT_NONE;
        target_->Fire(target_->OnDrop, KeysToShiftState(keys), ToPoint(point), effect);
        return true;
    }

    TWeakRef<TDropFileTarget> target_;
    HWND window_;
    bool has_files_ = false;
};

struct TDropFileTarget::Registration {
    ScopedOle ole;
    UniqueInterface<IDropTarget> receiver;
    UniqueHandle<HWND, RevokeDragDrop> window;
};

TDropFileTarget::TDropFileTarget() = default;

TDropFileTarget::~TDropFileTarget() = default;

void TDropFileTarget::TearDown() {
    Unregister();
    TComponent::TearDown();
}

void TDropFileTarget::Register(HWND window) {
    Unregister();
    auto registration = std::make_unique<Registration>();
    registration->receiver.reset(new Receiver(this, window));
    if (SUCCEEDED(RegisterDragDrop(window, registration->receiver.get()))) {
        registration->window.reset(window);
        registration_ = std::move(registration);
    }
}

void TDropFileTarget::Unregister() {
    registration_.reset();
}

IDropTarget* TDropFileTarget::DropTarget() const {
    return registration_ ? registration_->receiver.get() : nullptr;
}

}  // namespace zazodi
