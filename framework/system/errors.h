#pragma once

#include "base/errors.h"

namespace zazodi {

// A call that makes no sense in the object's present state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A value or an object cannot be turned into the kind that was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Windows refused a handle.
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception(L"Out of memory") {}
};

// A call of an operation that the object's class does not implement.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception(L"Abstract Error") {}
};

class EListError : public Exception {
public:
    explicit EListError(int index) : Exception(L"List index out of bounds (" + std::to_wstring(index) + L")") {}
};

class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError(L"Stream write error") {}
};

// A file cannot be opened or created.
class EFileStreamError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

}  // namespace zazodi
