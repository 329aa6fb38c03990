#pragma once

#include <string>

#include "platform/data/DatabaseFiles.h"

// The files a run writes besides the report's own check (CheckOutputTarget), checked together
// before the run, while nothing is written yet:
// - the report's output (--out, standard output aside) and the SQL trace (VLUM_SQL_TRACE) are
//   two files: "--out F e VLUM_SQL_TRACE=T são o mesmo arquivo: nada será gravado.";
// - neither is a picture of --charts DIR, a name DEFINITION-N.svg of DIR whatever its N (how
//   many pictures the run draws is known only after it): "--out F é uma figura de --charts DIR
//   (DEFINITION-N.svg): nada será gravado.";
// - no picture name that exists in DIR leads to the database or one of its files (a link).
// Exception naming both options, or the picture and the database's file. charts: empty when
// the run draws no pictures.
void CheckRunOutputs(const std::string& out, const std::string& charts, const std::string& definition,
                     const DatabaseFiles& database);
