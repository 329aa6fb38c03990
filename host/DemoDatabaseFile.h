#pragma once

#include <string>

// The demo database written into a new file: under a temporary name in path's directory, which
// takes path's name only once complete and flushed to disk, so that a failure or an interrupt
// leaves nothing behind and a power cut no empty file. Exception "Arquivo já existe: PATH" when
// path exists (a link too, whether or not it leads anywhere), before writing or at the end;
// "Não foi possível gravar PATH: REASON" when the name cannot be looked up ("o nome é longo
// demais para o sistema de arquivos", PathLookupFailure) or a write fails (a full disk, a file
// size limit).
void WriteDemoDatabase(const std::string& path, int scale = 1);
