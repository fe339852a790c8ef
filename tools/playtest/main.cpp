/*
 * Hands the arguments, without the program's name, and the standard streams to RunTool.
 */
#include <iostream>
#include <vector>

#include "playtest/tool.h"

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    return tumbleyard::Playtest::RunTool(arguments, std::cin, std::cout, std::cerr);
}
