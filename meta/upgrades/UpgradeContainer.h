#pragma once
// `UpgradeContainer<T>`: a holder's track seen as steps of class T. Made over a holder,
// it converts the holder's steps to T once and relays the holder's Upgraded to its own,
// typed, Upgraded; the index, the current step and the holder's event go to the holder,
// so setting the index through a container follows the holder's rule and storage. Its
// looped flag is its own, not the holder's.
//
// Every step of the holder must be a T (an empty entry stays empty): a step of another
// class makes the constructor throw std::bad_cast with a message, and a step of another
// class announced later makes the relay throw the same out of the holder's raise. The
// container unsubscribes its relay when destroyed, so it must not outlive its holder;
// it is neither copied nor moved, since the relay points at it.

#include "core/behaviours/Multicast.h"
#include "engine/json/PolymorphicRecords.h"
#include "meta/upgrades/IUpgradeHolder.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Rampart::Meta::Upgrades {

// The error of a step that is not of the class a container views; says which.
class UpgradeCastError : public std::bad_cast {
public:
    explicit UpgradeCastError(std::string message) : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

template <class T>
class UpgradeContainer final : public IUpgradeHolder {
    static_assert(std::derived_from<T, Upgrade>, "a container views steps of a kind of Upgrade");

public:
    explicit UpgradeContainer(IUpgradeHolder& holder) : _holder(holder) {
        for (const std::shared_ptr<Upgrade>& step : holder.GetUpgrades()) {
            Upgrades.push_back(Cast(step));
        }
        _relay = holder.AddUpgraded([this](const std::shared_ptr<Upgrade>& step) { Upgraded.Raise(Cast(step)); });
    }
    ~UpgradeContainer() override { _holder.RemoveUpgraded(_relay); }
    UpgradeContainer(const UpgradeContainer&) = delete;
    UpgradeContainer& operator=(const UpgradeContainer&) = delete;

    // The holder's steps as they were when the container was made.
    std::vector<std::shared_ptr<T>> Upgrades;
    bool IsLooped = false;

    // The holder's Upgraded, with the step as a T.
    Core::Behaviours::Multicast<UpgradeContainer, const std::shared_ptr<T>&> Upgraded;

    std::vector<std::shared_ptr<Upgrade>> GetUpgrades() const override { return _holder.GetUpgrades(); }
    bool IsLoopedUpgrades() const override { return IsLooped; }
    void SetIsLoopedUpgrades(bool looped) override { IsLooped = looped; }
    int CurrentUpgradeIndex() const override { return _holder.CurrentUpgradeIndex(); }
    void SetCurrentUpgradeIndex(int value) override { _holder.SetCurrentUpgradeIndex(value); }
    // The holder's current step when it is a T, otherwise null.
    std::shared_ptr<Upgrade> CurrentUpgrade() const override { return Current(); }
    std::shared_ptr<T> Current() const { return std::dynamic_pointer_cast<T>(_holder.CurrentUpgrade()); }
    int AddUpgraded(UpgradedHandler handler) override { return _holder.AddUpgraded(std::move(handler)); }
    void RemoveUpgraded(int id) override { _holder.RemoveUpgraded(id); }
    IUpgradeHolder& ViewedHolder() override { return _holder.ViewedHolder(); }

private:
    static std::shared_ptr<T> Cast(const std::shared_ptr<Upgrade>& step) {
        if (!step) {
            return nullptr;
        }
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(step);
        if (!typed) {
            const Upgrade& actual = *step;
            throw UpgradeCastError("An upgrade step of class " + Engine::Detail::ReadableTypeName(typeid(actual)) +
                                   " is not of the class the container views, " +
                                   Engine::Detail::ReadableTypeName(typeid(T)));
        }
        return typed;
    }

    IUpgradeHolder& _holder;
    int _relay = 0;
};

template <class T>
std::unique_ptr<UpgradeContainer<T>> IUpgradeHolder::GetContainer() {
    return std::make_unique<UpgradeContainer<T>>(ViewedHolder());
}

} // namespace Rampart::Meta::Upgrades
