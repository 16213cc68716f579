#include "report/core/UploadUnderWay.h"

#include <algorithm>

namespace qx {
namespace {

// One entry for each holder of each type. Never freed, since a window may go after the statics.
std::vector<DataType>& Held()
{
    static auto& held = *new std::vector<DataType>;
    return held;
}

} // namespace

UploadUnderWay::UploadUnderWay(std::initializer_list<DataType> types) : FTypes(types)
{
    Held().insert(Held().end(), FTypes.begin(), FTypes.end());
}

UploadUnderWay::~UploadUnderWay()
{
    for (const DataType type : FTypes) {
        Held().erase(std::ranges::find(Held(), type));
    }
}

bool UploadUnderWay::IsUnderWay(DataType type)
{
    return std::ranges::find(Held(), type) != Held().end();
}

} // namespace qx
