// Where a module-wide service lives. It is created once, on the UI thread, and stays: a host may initialise the module
// again while windows and workers are using it.
#pragma once

#include "types/TException.h"

#include <memory>

namespace qx {

template <typename Service>
class ServiceSlot {
public:
    explicit constexpr ServiceSlot(const char* name) : FName(name) {}

    template <typename... Arguments>
    void CreateOnce(Arguments&&... arguments)
    {
        if (!FService) {
            FService = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
        }
    }

    // Throws TException after a start-up that failed before it got here.
    Service& Get() const
    {
        if (!FService) {
            throw MissingService(FName);
        }
        return *FService;
    }

    static TException MissingService(const std::string& name)
    {
        return TException("Service not started: " + name + ".");
    }

private:
    const char* FName;
    std::shared_ptr<Service> FService; // shared_ptr lets the holder do without the service's definition
};

} // namespace qx
