/*
 * Implements ownership, naming and delayed freeing of components. HandleEvent counts a running
 * handler on the component and on every owner above it; Release only marks a component whose count
 * is not zero, and the last handler to return then schedules the freeing. The counts live in
 * shared Activity records, so they stay valid when a handler deletes the component or its owners.
 */
#include "platform/ui/model/Component.h"

#include "platform/system/Ascii.h"

#include <QTimer>

namespace qx {

TComponent::TComponent(QObject& object, TComponent* owner) : FObject(object), FOwner(owner)
{
    if (FOwner != nullptr) {
        FOwner->FComponents.push_back(this);
    }
}

TComponent::~TComponent()
{
    // Tells a HandleEvent that is still on the stack that there is nothing left to free.
    FActivity->Component = nullptr;
    if (FOwner != nullptr) {
        std::erase(FOwner->FComponents, this);
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(FComponents, [name](const TComponent* c) { return EqualsIgnoringCase(c->FName, name); });
    // An empty name would match the first unnamed component, so it finds nothing.
    return found == FComponents.end() || name.empty() ? nullptr : *found;
}

void TComponent::SetName(std::string_view name)
{
    FName = name;
    FObject.setObjectName(QString::fromStdString(FName));
}

std::vector<std::string> TComponent::ClassChain() const
{
    std::vector<std::string> names;
    // Ends at the first class whose name begins with a capital Q, such as QObject; the qx prefix
    // is lower case. A TPopupMenu gives "TPopupMenu", "TMenu", "TComponent".
    for (const QMetaObject* type = FObject.metaObject(); type->className()[0] != 'Q'; type = type->superClass()) {
        const std::string_view qualified = type->className();
        if (type != &TNonVisualComponent::staticMetaObject) {
            names.emplace_back(qualified.substr(qualified.rfind(':') + 1));
        }
    }
    names.emplace_back("TComponent");
    return names;
}

bool TComponent::InheritsFrom(std::string_view className) const
{
    return std::ranges::count(ClassChain(), className) > 0;
}

void TComponent::Release()
{
    FActivity->Released = true;
    if (FActivity->RunningHandlers == 0) {
        FreeOnNextTurn();
    }
}

// Not deleteLater, which also strikes inside a nested event loop while a handler is still on the stack.
void TComponent::FreeOnNextTurn()
{
    QTimer::singleShot(0, &FObject, [this] {
        // A handler may have started since the timer was set. If so, its return in HandleEvent
        // schedules the freeing again.
        if (FActivity->RunningHandlers == 0 && !FDestroying) {
            delete this;
        }
    });
}

bool TComponent::HandleEvent(const std::function<void()>& handler) noexcept
{
    std::vector<std::shared_ptr<Activity>> running;
    for (const TComponent* component = this; component != nullptr; component = component->FOwner) {
        running.push_back(component->FActivity);
        ++component->FActivity->RunningHandlers;
    }
    const bool succeeded = !FDestroying && Guard(handler);
    // Uses only the local list from here on, as the handler may have deleted this component and
    // its owners.
    for (const std::shared_ptr<Activity>& activity : running) {
        if (--activity->RunningHandlers == 0 && activity->Released && activity->Component != nullptr) {
            activity->Component->FreeOnNextTurn();
        }
    }
    return succeeded;
}

bool TComponent::HandleDrawEvent(const std::function<void()>& handler) noexcept
{
    bool succeeded = false;
    // The inner Guard deals with the exception first, so the outer one in HandleEvent has nothing
    // to show. The result stays false if the handler was not run.
    HandleEvent([&] { succeeded = Guard(handler, LogException); });
    return succeeded;
}

void TComponent::DestroyComponents()
{
    // Marks the whole subtree before the first delete, so that an event set off by one component's
    // end runs no handler that uses another already freed.
    MarkDestroying();
    while (!FComponents.empty()) {
        delete FComponents.back();
    }
}

void TComponent::MarkDestroying()
{
    FDestroying = true;
    for (TComponent* component : FComponents) {
        component->MarkDestroying();
    }
}

} // namespace qx
