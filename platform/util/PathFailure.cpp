/*
 * Turns a system error number into a Portuguese reason for a message. PathLookupFailure covers
 * only the four ways a path look-up can fail and gives an empty string for any other number.
 * SystemReason asks it first, so those four read the same from both functions. It then words the
 * common file errors and ends in a generic text that carries the number.
 */
#include "platform/util/PathFailure.h"

#include <cerrno>

std::string PathLookupFailure(int error) {
    switch (error) {
        case ENOENT: return "o arquivo não existe";
        case ENOTDIR: return "uma parte do caminho não é um diretório";
        case ELOOP: return "links simbólicos em laço no caminho";
        case ENAMETOOLONG: return "o nome é longo demais para o sistema de arquivos";
        // The empty result tells callers, SystemReason among them, that the number is not a
        // look-up failure.
        default: return "";
    }
}

std::string SystemReason(int error) {
    // Checked first so the switch below need not repeat the four look-up numbers.
    if (std::string lookup = PathLookupFailure(error); !lookup.empty()) return lookup;
    switch (error) {
        case EACCES: return "sem permissão";
        case EPERM: return "operação não permitida";
        case EROFS: return "o sistema de arquivos é somente leitura";
        case ENOSPC: return "não há espaço livre no disco";
        case EDQUOT: return "a cota de disco do usuário se esgotou";
        case EFBIG: return "o arquivo ficou grande demais";
        case EIO: return "erro de entrada e saída no disco";
        case EISDIR: return "é um diretório";
        case EEXIST: return "o arquivo já existe";
        case ENOTEMPTY: return "o diretório não está vazio";
        case EXDEV: return "o destino está em outro sistema de arquivos";
        case EBUSY: return "o arquivo está em uso";
        case ETXTBSY: return "o arquivo é um programa em execução";
        case EMLINK: return "links demais para o arquivo";
        case EMFILE:
        // A per-process limit and a system-wide limit on open files share one reason.
        case ENFILE: return "arquivos abertos demais";
        case ENOMEM: return "memória insuficiente";
        case EBADF: return "o arquivo não está aberto para gravação";
        case EPIPE: return "o leitor da saída foi encerrado";
        case EINVAL: return "operação inválida para este arquivo ou sistema de arquivos";
        case EOPNOTSUPP: return "operação não suportada por este sistema de arquivos";
        case ENOSYS: return "operação não suportada pelo sistema";
        case EAGAIN: return "recurso temporariamente indisponível";
        case EINTR: return "interrompido";
        case ENXIO: return "o dispositivo não existe";
        case ENODEV: return "o dispositivo não suporta a operação";
        case ESTALE: return "o arquivo no servidor não existe mais";
        case ETIMEDOUT: return "o servidor não respondeu a tempo";
        case ENOLCK: return "o sistema de arquivos não oferece bloqueios";
        // Any other number, negative ones too, is shown as itself: 9999 gives "erro do sistema
        // 9999".
        default: return "erro do sistema " + std::to_string(error);
    }
}
