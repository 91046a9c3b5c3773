#pragma once

namespace zazodi {

// An object with an identity whose contents can be taken over from an object of another class. Either side may
// know the conversion: the destination is asked first, then the source.
class TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    // Hands the work to the source's AssignTo.
    virtual void Assign(const TPersistent* source);

protected:
    // Raises EConvertError.
    virtual void AssignTo(TPersistent& dest) const;
};

}  // namespace zazodi
