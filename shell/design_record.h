#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "shell/field_table.h"

namespace shell {

// The design the hand shows, or showed when the player left it: 102 root fields, each 1 while
// its item is on the hand and 0 otherwise, by name (`nailvar1` to `nailvar30`, `decorvar1` to
// `decorvar30`, `decor2var1` to `decor2var30`, `ring1var1` to `ring1var6`, `band1var1` to
// `band1var6`).
class DesignRecord {
public:
    DesignRecord();

    // The field's value; 0 for a name that is no field.
    int get(std::string_view name) const;
    // Sets the field to 1, or to 0; false for a name that is no field.
    bool set(std::string_view name);
    bool unset(std::string_view name);
    void clear();
    void publish(FieldTable& fields) const;
    size_t size() const { return fields_.size(); }

private:
    bool write(std::string_view name, int value);

    std::map<std::string, int, std::less<>> fields_;
};

}  // namespace shell
