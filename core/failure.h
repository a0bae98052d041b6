#pragma once
#include <stdexcept>
#include <string>

// A failure of the logic: carries the short description that an error report shows.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& description) : std::runtime_error(description) {}
};
