// What forms are made of: controls, timers and menus. A component is made with new and belongs to its owner, which
// frees it; refer to one that may go earlier through a QPointer. UI thread only, like all of the control model.
#pragma once

#include "platform/ui/desktop/ErrorGuard.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qx {

class TComponent {
public:
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }

    // What it owns, in creation order.
    const std::vector<TComponent*>& Components() const { return FComponents; }
    TComponent* FindComponent(std::string_view name) const;

    const std::string& Name() const { return FName; }
    virtual void SetName(std::string_view name);

    // The most derived class that has Q_OBJECT, and that class followed by its ancestors up to "TComponent".
    std::string ClassName() const { return ClassChain().front(); }
    std::vector<std::string> ClassChain() const;
    bool InheritsFrom(std::string_view className) const;

    // Frees the component on the next turn of the event loop, or as soon as the last of its handlers, and of those of
    // the components that it owns, has returned.
    void Release();

    bool Destroying() const { return FDestroying; }

    // The way in from Qt: runs a handler, shows what it throws and keeps Release waiting meanwhile. False after an
    // exception. Nothing runs once the component is being destroyed.
    bool HandleEvent(const std::function<void()>& handler) noexcept;
    // The same for a handler that paints or measures: what it throws is logged, since a box would come back with every
    // repaint.
    bool HandleDrawEvent(const std::function<void()>& handler) noexcept;

    QObject& Object() const { return FObject; }

    std::intptr_t Tag = 0;

protected:
    TComponent(QObject& object, TComponent* owner);

    // Silences the events of this component and all that it owns, then frees those, the latest first. A class whose
    // components use its members calls it in its destructor.
    void DestroyComponents();
    void MarkDestroying();

private:
    // Outlives the component while one of its handlers runs, so that a handler may free the component's owner.
    struct Activity {
        TComponent* Component;
        int RunningHandlers = 0;
        bool Released = false;
    };

    void FreeOnNextTurn();

    QObject& FObject;
    TComponent* FOwner;
    std::vector<TComponent*> FComponents;
    std::string FName;
    bool FDestroying = false;
    std::shared_ptr<Activity> FActivity = std::make_shared<Activity>(Activity{this});
};

// The base of components that are not controls.
class TNonVisualComponent : public QObject, public TComponent {
    Q_OBJECT

public:
    explicit TNonVisualComponent(TComponent* owner) : TComponent(static_cast<QObject&>(*this), owner) {}
    ~TNonVisualComponent() override { DestroyComponents(); }
};

using TNotifyEvent = std::function<void()>;

// Calls an event's handler, if there is one. It runs on a copy, since a handler may replace itself.
template <typename Event, typename... Arguments>
void Fire(const Event& event, Arguments&&... arguments)
{
    if (const Event handler = event) {
        handler(std::forward<Arguments>(arguments)...);
    }
}

} // namespace qx
