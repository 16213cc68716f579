// A named command that several controls can share, and the component that groups such commands.
#pragma once

#include "platform/ui/model/Component.h"

namespace qx {

class TAction : public TNonVisualComponent {
    Q_OBJECT

public:
    using TNonVisualComponent::TNonVisualComponent;
};

class TActionList : public TNonVisualComponent {
    Q_OBJECT

public:
    using TNonVisualComponent::TNonVisualComponent;
};

} // namespace qx
