#include "runtime/event.h"

#include <algorithm>

#include "runtime/clip.h"

namespace rt {

const std::string& Event::targetName() const {
    static const std::string none;
    return target ? target->name() : none;
}

void EventTarget::on(EventType type, const std::string& key, Handler handler) {
    auto& entries = list(type);
    for (const Entry& e : entries)
        if (e.key == key) return;
    entries.push_back({key, std::move(handler), nextSerial_++});
}

void EventTarget::off(EventType type, const std::string& key) {
    auto& entries = list(type);
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; }),
                  entries.end());
}

bool EventTarget::has(EventType type, const std::string& key) const {
    const auto& entries = list(type);
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
}

void EventTarget::deliver(Event& event,
                          const std::function<void(const std::string&, const std::function<void()>&)>& guard) {
    struct Turn {
        std::string key;
        uint64_t serial;
    };
    std::vector<Turn> turns;
    for (const Entry& e : list(event.type)) turns.push_back({e.key, e.serial});
    event.currentTarget = this;
    for (const Turn& turn : turns) {
        // Look the entry up again: an earlier handler may have removed it (or the vector moved).
        Handler handler;
        for (const Entry& e : list(event.type))
            if (e.serial == turn.serial) handler = e.handler;
        if (!handler) continue;
        guard(turn.key, [&] { handler(event); });
        if (event.propagationStopped) break;
    }
}

}  // namespace rt
