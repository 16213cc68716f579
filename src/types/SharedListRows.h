// Records that a list holds, shared with a worker that reads them while the list goes on, and which of them the worker
// takes in which order. Nobody changes records while they are shared, and whoever lets go of them last frees them, on
// whichever thread that is: so a window hands a busy day's rows to a worker without copying or freeing them itself.
#pragma once

#include "types/QXPropertyVector.h"

#include <cstdint>
#include <memory>

namespace qx {

struct SharedListRows {
    // All of the rows, in their order.
    static SharedListRows Of(QXPropertyVector rows)
    {
        SharedListRows shared{std::make_shared<const QXPropertyVector>(std::move(rows)), {}};
        shared.Order.resize(shared.Records->size());
        for (std::size_t position = 0; position < shared.Order.size(); ++position) {
            shared.Order[position] = static_cast<std::uint32_t>(position);
        }
        return shared;
    }

    std::size_t size() const { return Order.size(); }
    const QXProperty& operator[](std::size_t index) const { return (*Records)[Order[index]]; }

    // A copy of the taken rows, in their order.
    QXPropertyVector Copy() const
    {
        QXPropertyVector rows;
        rows.reserve(size());
        for (const std::uint32_t position : Order) {
            rows.push_back((*Records)[position]);
        }
        return rows;
    }

    std::shared_ptr<const QXPropertyVector> Records;
    std::vector<std::uint32_t> Order; // positions in Records
};

} // namespace qx
