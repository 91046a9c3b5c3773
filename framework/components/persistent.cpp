#include "framework/components/persistent.h"

#include "base/errors.h"

namespace zazodi {

void TPersistent::Assign(TPersistent* source) {
    if (!source)
        throw Exception(L"Cannot assign nothing to this object");
    source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent&) {
    throw Exception(L"Cannot assign an object of this kind");
}

}  // namespace zazodi
