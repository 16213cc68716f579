// A platform service that can be replaced for the whole process, such as the clock or the message box.
// A service keeps its one Seam in a source file, so that host and plug-ins share it. Any thread may read it.
#pragma once

#include <atomic>

namespace qx {

template <typename Service>
class Seam {
public:
    explicit Seam(Service& standard) : FCurrent(&standard) {}

    Service* operator->() const { return FCurrent.load(); }

    // Puts another service in the seam for as long as it lives.
    class Replacement {
    public:
        Replacement(Seam& seam, Service& service) : FSeam(seam), FPrevious(seam.FCurrent.exchange(&service)) {}
        ~Replacement() { FSeam.FCurrent = FPrevious; }
        Replacement(const Replacement&) = delete;
        Replacement& operator=(const Replacement&) = delete;

    private:
        Seam& FSeam;
        Service* FPrevious;
    };

private:
    std::atomic<Service*> FCurrent;
};

} // namespace qx
