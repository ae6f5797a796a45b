#include <cstring>
#include <iostream>
#include <string>

#include "app/script/script_runner.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            app::ScriptRunner runner(argv[i + 1], std::cout);
            return runner.run();
        }
    }
    std::cerr << "usage: nailsalon [--script FILE]\n";
    return 2;
}
