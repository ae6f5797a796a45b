#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace rt {

class Clip;

// Binders by script name. A binder runs on every new instance of a symbol that names the
// script, before its frame-1 action, and adds frame actions and per-instance state.
class ScriptRegistry {
public:
    using Binder = std::function<void(Clip&)>;
    void add(const std::string& name, Binder binder) { binders_[name] = std::move(binder); }
    const Binder* find(const std::string& name) const {
        auto it = binders_.find(name);
        return it == binders_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, Binder> binders_;
};

}  // namespace rt
