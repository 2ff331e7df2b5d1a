#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Hatchverse: eggs fall, creatures hatch, equal creatures merge."};
    app.set_version_flag("--version", std::string("Hatchverse v") + HATCHVERSE_VERSION);
    CLI11_PARSE(app, argc, argv);
    std::cout << "Hatchverse v" << HATCHVERSE_VERSION << "\n";
    return 0;
}
