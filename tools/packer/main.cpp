// spider_packer <output file> <bundle name> <asset file>...
// Packs the asset files into one bundle; data bundles (name holding "datas") come out encrypted.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "PackBundle.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: spider_packer <output file> <bundle name> <asset file>...\n");
        return 2;
    }
    std::vector<std::filesystem::path> assets(argv + 3, argv + argc);
    try {
        packer::PackBundle(argv[1], argv[2], assets);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spider_packer: %s: %s\n", argv[2], e.what());
        return 1;
    }
    return 0;
}
