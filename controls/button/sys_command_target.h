#pragma once

namespace zazodi {

// A form that its system buttons can maximise and roll up.
class ISysCommandTarget {
public:
    virtual void ToggleMaximized() = 0;
    // With `keep_right` the form's right edge stays where it is, and the button with it.
    virtual void ToggleCaptionized(bool keep_right) = 0;

protected:
    ~ISysCommandTarget() = default;
};

}  // namespace zazodi
