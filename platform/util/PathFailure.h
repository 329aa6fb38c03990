#pragma once

#include <string>

#include "platform/util/Api.h"

// Why looking a path up found no file, in the user's words, for the system's error number:
// "o arquivo não existe" (ENOENT), "uma parte do caminho não é um diretório" (ENOTDIR), "links
// simbólicos em laço no caminho" (ELOOP), "o nome é longo demais para o sistema de arquivos"
// (ENAMETOOLONG); empty for any other number, which the caller words itself.
VLUM_API std::string PathLookupFailure(int error);

// Why reading, writing, renaming or removing a file failed, in the user's words, for any error
// number: the look-up reasons above, and one Portuguese reason for each number a call on files
// can give ("sem permissão", "o disco está cheio", "erro de entrada e saída", ...); a number
// without one of its own reads "erro do sistema N".
VLUM_API std::string SystemReason(int error);
