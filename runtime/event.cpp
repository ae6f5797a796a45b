/*
 * Keeps an ordered list of handlers for each event type and runs them for an event. Each entry
 * gets a serial number that is not used again, and delivery follows a list of those numbers
 * instead of walking the vector, so handlers may add or remove entries while it runs.
 */
#include "runtime/event.h"

#include <algorithm>

#include "runtime/clip.h"

namespace rt {

const std::string& Event::targetName() const {
    // The result is a reference, so the empty name has to outlive the call.
    static const std::string none;
    return target ? target->name() : none;
}

void EventTarget::on(EventType type, const std::string& key, Handler handler) {
    auto& entries = list(type);
    for (const Entry& e : entries)
        if (e.key == key) return;
    // A handler removed and registered again gets a new serial: it goes to the end and misses a
    // delivery already under way.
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
    const std::vector<Entry>& entries = list(event.type);
    if (entries.empty()) return;
    std::vector<uint64_t> turns;
    turns.reserve(entries.size());
    for (const Entry& e : entries) turns.push_back(e.serial);
    event.currentTarget = this;
    for (uint64_t serial : turns) {
        // Look the entry up again: an earlier handler may have removed it (or the vector moved).
        // The copy outlives the handler, which may remove its own entry.
        auto it = std::find_if(list(event.type).begin(), list(event.type).end(),
                               [&](const Entry& e) { return e.serial == serial; });
        if (it == list(event.type).end()) continue;
        Entry turn = *it;
        guard(turn.key, [&] { turn.handler(event); });
        // Tested after each handler, so stopping also skips the later handlers of this same
        // object.
        if (event.propagationStopped) break;
    }
}

}  // namespace rt
