#pragma once

#include <string>

#include "platform/data/DatabaseFiles.h"

// The files a run writes besides the report's own check (CheckOutputTarget), checked together
// before the database is opened, while nothing is written yet. The outputs: --out (unless it
// is standard output), the SQL trace (VLUM_SQL_TRACE), standard output when the run writes to
// it (by its descriptor), and every DEFINITION-N.svg that exists in --charts DIR whatever its N
// (how many pictures the run draws is known only after it; a name gone by the time it is looked
// at, another run's removal, is none). Each is the regular file that writing it reaches
// (RealFileOf: links followed; device and inode for an existing file, the directory and the
// name for a new one); what is no regular file (a terminal, /dev/null, a FIFO, a device) is not
// compared.
// - no two of them are one file: "--out F e VLUM_SQL_TRACE=T são o mesmo arquivo: nada será
//   gravado." (the others named "a saída padrão" and "--charts DIR/NAME"), but for standard
//   output and a trace on standard error, which share a file with `>log 2>&1`;
// - neither --out nor the trace is a picture of DIR, a name DEFINITION-N.svg of DIR whatever
//   its N, existing or not: "--out F é uma figura de --charts DIR (DEFINITION-N.svg): nada será
//   gravado."; a picture's link that leads to another picture's name names both pictures;
// - no picture name that exists in DIR leads to the database or one of its files.
// Exception naming both. charts: empty when the run draws no pictures.
void CheckRunOutputs(const std::string& out, bool writesStandardOutput, const std::string& charts,
                     const std::string& definition, const DatabaseFiles& database);
