#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace shell {

// Root fields that checks from outside may read by name (`expect field NAME V`).
class FieldTable {
public:
    void add(const std::string& name, std::function<double()> read) { fields_[name] = std::move(read); }
    void add(const std::string& name, const int& field) {
        fields_[name] = [&field] { return double(field); };
    }
    std::optional<double> get(const std::string& name) const {
        auto it = fields_.find(name);
        if (it == fields_.end()) return std::nullopt;
        return it->second();
    }

private:
    std::map<std::string, std::function<double()>> fields_;
};

}  // namespace shell
