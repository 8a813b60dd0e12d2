#pragma once

namespace platform {

// Holds the implementation of one seam: the real one unless a test installed its own.
// The real implementation is created on first use, so programs that never touch a
// seam never build it.
template <class Interface, class Real>
class SeamSlot {
public:
    Interface& get() { return current_ ? *current_ : real(); }
    // nullptr restores the real implementation.
    void set(Interface* replacement) { current_ = replacement; }

private:
    static Real& real()
    {
        static Real instance;
        return instance;
    }
    Interface* current_ = nullptr;
};

} // namespace platform
