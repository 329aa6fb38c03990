#include "platform/util/PathFailure.h"

#include <cerrno>

std::string PathLookupFailure(int error) {
    switch (error) {
        case ENOENT: return "o arquivo não existe";
        case ENOTDIR: return "uma parte do caminho não é um diretório";
        case ELOOP: return "links simbólicos em laço no caminho";
        case ENAMETOOLONG: return "o nome é longo demais para o sistema de arquivos";
        default: return "";
    }
}
