// The platform layer's error. It is unrelated to the framework's TException: code that must stop both catches each.
#pragma once

#include <exception>
#include <string>

namespace qx {

class __attribute__((visibility("default"))) Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}

    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message; // in the ANSI code page
};

} // namespace qx
