#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

class Clip;
class EventTarget;

enum class EventType {
    Press,
    Release,
    Click,
    Move,
    RollOver,
    PointerOver,
    PointerOut,
    KeyDown,
    Activate,
    Deactivate,
};
inline constexpr int kEventTypeCount = 10;

enum class Key { None, Back, Menu, Home };

struct Event {
    EventType type = EventType::Press;
    std::shared_ptr<Clip> target;  // null when the stage itself is the target
    EventTarget* currentTarget = nullptr;
    Point stage;
    int keyCode = 0;
    Key key = Key::None;
    bool defaultPrevented = false;
    bool propagationStopped = false;

    // The target's instance name, "" for the stage.
    const std::string& targetName() const;
    void preventDefault() { defaultPrevented = true; }
    void stopPropagation() { propagationStopped = true; }
};

using Handler = std::function<void(Event&)>;

// Handlers by event type, each with a stable key: registering a key twice keeps the first entry
// in its place, removing an absent key does nothing.
class EventTarget {
public:
    virtual ~EventTarget() = default;

    void on(EventType type, const std::string& key, Handler handler);
    void off(EventType type, const std::string& key);
    bool has(EventType type, const std::string& key) const;
    bool hasAny(EventType type) const { return !list(type).empty(); }

    // Runs this object's handlers for one event. The list is read once when the turn comes:
    // a handler added now waits for the next event; one removed before its turn is skipped.
    // Each handler runs inside the given guard, so a failure ends only that handler.
    void deliver(Event& event, const std::function<void(const std::string&, const std::function<void()>&)>& guard);

private:
    struct Entry {
        std::string key;
        Handler handler;
        uint64_t serial;
    };
    std::vector<Entry>& list(EventType type) { return handlers_[int(type)]; }
    const std::vector<Entry>& list(EventType type) const { return handlers_[int(type)]; }

    std::vector<Entry> handlers_[kEventTypeCount];
    uint64_t nextSerial_ = 1;
};

}  // namespace rt
