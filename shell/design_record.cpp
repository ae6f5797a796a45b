/*
 * Keeps the design flags in one map whose keys are fixed at construction; reads, writes and
 * clearing touch only existing entries, so a misspelt name never creates a field.
 */
#include "shell/design_record.h"

namespace shell {

namespace {

struct FieldRun {
    const char* prefix;
    int count;
};
constexpr FieldRun kRuns[] = {{"nailvar", 30}, {"decorvar", 30}, {"decor2var", 30}, {"ring1var", 6}, {"band1var", 6}};

}  // namespace

DesignRecord::DesignRecord() {
    for (const FieldRun& run : kRuns)
        for (int n = 1; n <= run.count; ++n) fields_[run.prefix + std::to_string(n)] = 0;
}

int DesignRecord::get(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? 0 : it->second;
}

bool DesignRecord::set(std::string_view name) { return write(name, 1); }

bool DesignRecord::unset(std::string_view name) { return write(name, 0); }

bool DesignRecord::write(std::string_view name, int value) {
    auto it = fields_.find(name);
    if (it == fields_.end()) return false;
    it->second = value;
    return true;
}

void DesignRecord::clear() {
    for (auto& [name, value] : fields_) value = 0;
}

// The table keeps a reference to each value, not a copy, so it sees later changes; the record must
// therefore outlive the table's use of these names.
void DesignRecord::publish(FieldTable& fields) const {
    for (const auto& [name, value] : fields_) fields.add(name, value);
}

}  // namespace shell
