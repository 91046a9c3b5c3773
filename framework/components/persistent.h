#pragma once

namespace zazodi {

// An object that can copy another. Override Assign for the sources you know and pass the rest to
// the base, which asks the source's AssignTo; when that does not know you either, it throws.
class TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    virtual void Assign(TPersistent* source);

protected:
    virtual void AssignTo(TPersistent& dest);
};

}  // namespace zazodi
