#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A file mapped into memory and read in place, without a copy. Where the file cannot be mapped (not a
// regular file, or the system refuses) Mapped() is false, and the caller reads it another way.
class MappedFile {
public:
    // Throws Failure ("File not found: ...", "Not a regular file (a named pipe): ...") when the file cannot be
    // opened or is not a regular file.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Mapped() const { return mapped_; }
    std::string_view Text() const { return {static_cast<const char*>(data_), size_}; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};
