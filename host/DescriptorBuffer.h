#pragma once

#include <streambuf>

// Buffered writes to a file descriptor the caller owns, every write checked: the first failure
// is kept with its error number and every later write fails too.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;  // writes what is still buffered; a failure there is kept by no one
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The error number of the first failed write; 0 while every write succeeded.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int descriptor_;
    int error_ = 0;
    char buffer_[1 << 16];
};
