#pragma once

#include <ostream>

// The program's standard output: one stream on descriptor 1 whose writes are all checked.
std::ostream& StandardOutput();

// Writes out what is buffered; Exception "Não foi possível gravar a saída padrão: REASON" when
// any write to standard output failed (a full disk, a closed descriptor).
void FlushStandardOutput();
