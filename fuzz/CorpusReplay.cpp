// Replays a target's kept corpus through its check, without libFuzzer:
//   vlum_fuzz_corpus TARGET DIRECTORY
// Exit status 0 when every input passes; a broken invariant aborts naming the input.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: vlum_fuzz_corpus ALVO DIRETORIO\n");
        return 2;
    }
    const VlumFuzz::Check check = VlumFuzz::CheckByName(argv[1]);
    if (check == nullptr) {
        std::fprintf(stderr, "alvo desconhecido: %s\n", argv[1]);
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[2]))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        check(input);
    }
    std::printf("%zu entradas de %s verificadas\n", files.size(), argv[1]);
    return files.empty() ? 1 : 0;
}
