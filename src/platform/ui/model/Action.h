// A named command that several controls can share, and the component that groups such commands.
#pragma once

#include "platform/ui/model/Component.h"

namespace qx {

class TAction : public TNonVisualComponent {
    Q_OBJECT

public:
    using TNonVisualComponent::TNonVisualComponent;

    void Execute() const { Fire(OnExecute); }

    TNotifyEvent OnExecute;
};

class TActionList : public TNonVisualComponent {
    Q_OBJECT

public:
    using TNonVisualComponent::TNonVisualComponent;
};

} // namespace qx
