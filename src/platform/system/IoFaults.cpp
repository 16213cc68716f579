#include "platform/system/IoFaults.h"

namespace qx {
namespace {

class NoFaults : public IoFaults {
public:
    bool Allow(IoStep /*step*/, std::string_view /*target*/) override { return true; }
};

} // namespace

Seam<IoFaults>& IoFaultSeam()
{
    static NoFaults none;
    static Seam<IoFaults> seam(none);
    return seam;
}

} // namespace qx
