#pragma once

#include <functional>

#include "base/win32.h"
#include "framework/system/module.h"

namespace zazodi {

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    // Mouse messages: the point, in client coordinates except for the wheel, hit tests and context menus.
    TPoint Pos() const { return LParamToPoint(LParam); }
    int WheelDelta() const { return GET_WHEEL_DELTA_WPARAM(WParam); }
    // Key messages: the virtual key or the character.
    WORD CharCode() const { return LOWORD(WParam); }

    // The structure or object that a parameter points to.
    template <typename T>
    T* WParamAs() const {
        return reinterpret_cast<T*>(WParam);
    }
    template <typename T>
    T* LParamAs() const {
        return reinterpret_cast<T*>(LParam);
    }
};

// Makes sure that this module has a plain window class of that name and procedure.
void RegisterModuleClass(const wchar_t* class_name, WNDPROC procedure);

// A hidden window that hands its messages to a function, inside the exception guard. The function
// returns false to leave a message to Windows, and may destroy this object.
class TMessageWindow {
public:
    using THandler = std::function<bool(TMessage& message)>;
    // Only a top-level window hears broadcasts and can own other windows.
    enum class Kind { MessageOnly, TopLevel };

    // `class_name` must outlive the object. The class goes with the last of its windows.
    TMessageWindow(const wchar_t* class_name, THandler handler, Kind kind = Kind::MessageOnly);
    TMessageWindow(const TMessageWindow&) = delete;
    TMessageWindow& operator=(const TMessageWindow&) = delete;
    ~TMessageWindow();

    HWND Handle() const { return handle_; }

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT msg, WPARAM wparam, LPARAM lparam);

    const wchar_t* class_name_;
    THandler handler_;
    HWND handle_ = nullptr;
};

}  // namespace zazodi
