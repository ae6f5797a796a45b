#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/field_table.h"

namespace shell {

// What the player has applied on the hand since the last TitleScreen: 102 root fields, each 0
// or 1, by name (`nailvar1` to `nailvar30`, `decorvar1` to `decorvar30`, `decor2var1` to
// `decor2var30`, `ring1var1` to `ring1var6`, `band1var1` to `band1var6`).
class DesignRecord {
public:
    DesignRecord();

    // The field's value; 0 for a name that is no field.
    int get(std::string_view name) const;
    // Sets the field to 1; false for a name that is no field.
    bool set(std::string_view name);
    void clear();
    void publish(FieldTable& fields) const;
    size_t size() const { return fields_.size(); }

private:
    std::map<std::string, int, std::less<>> fields_;
};

}  // namespace shell
