#pragma once

#include <exception>
#include <string>
#include <utility>

namespace zazodi {

// The root of our errors. The message is written for the user, who sees it in an error box.
class Exception : public std::exception {
public:
    explicit Exception(std::wstring message) : message_(std::move(message)) {
        for (const wchar_t c : message_)
            ascii_ += c < 0x80 ? static_cast<char>(c) : '?';
    }

    const std::wstring& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return ascii_.c_str(); }

private:
    std::wstring message_;
    std::string ascii_;
};

class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// A stream or file ended before all that was wanted had been read.
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// An image that is damaged, too large or of a kind we do not read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

}  // namespace zazodi
