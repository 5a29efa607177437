#pragma once

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace Engine {

/// An open file that closes itself. False when it could not be opened; errno then says why.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : m_Id(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    /// Takes over a file opened elsewhere.
    explicit FileDescriptor(int id) : m_Id(id) {}
    ~FileDescriptor() {
        if (m_Id >= 0)
            close(m_Id);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : m_Id(std::exchange(other.m_Id, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(m_Id, other.m_Id);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return m_Id >= 0; }
    int Id() const { return m_Id; }

private:
    int m_Id;
};

} // namespace Engine
