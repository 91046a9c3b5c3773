#pragma once

#include "forms/vector/child_vector_form.h"

namespace zazodi {

// A frameless sheet of the form's colour, translucent as a whole where the desktop has glass.
class TBaseGlassForm : public TChildVectorForm {
public:
    std::uint8_t Alpha() const { return alpha_; }
    // From 0 to 1.
    float AlphaF() const { return alpha_ / 255.0f; }
    void SetAlpha(std::uint8_t value);

    void Paint() override;

protected:
    bool WantsGlass() const override { return true; }

private:
    std::uint8_t alpha_ = 255;
};

}  // namespace zazodi
