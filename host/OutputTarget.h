#pragma once

#include <string>

#include "platform/data/DatabaseFiles.h"

// The file an output option names, checked before anything is created or written. An empty
// path or "-" is standard output, refused when descriptor 1 is the database or one of its
// files. A path is refused when writing it would land on the database or one of its files
// (however it is spelled or linked), or when it exists and is not a regular file (a symbolic
// link is followed to its target, which must be one: a link that leads to nothing is refused,
// "... é um link que não leva a nenhum arquivo: nada será gravado."). Exception naming the
// option and the path. Gives the file to replace: the path, or the regular file its link
// leads to; empty for standard output.
std::string CheckOutputTarget(const std::string& option, const std::string& path, const DatabaseFiles& database);

bool IsStandardOutput(const std::string& path);  // an empty path or "-"
// Exception "WHAT não é um arquivo comum: nada será gravado nele."
Exception NoRegularFile(const std::string& what);
// Exception "A saída padrão é o próprio banco de dados: nada será gravado nele." (or one of its
// files) when descriptor 1 is one of them.
void CheckStandardOutput(const DatabaseFiles& database);
