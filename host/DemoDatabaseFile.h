#pragma once

#include <string>

// The demo database written into a new file: under a temporary name beside path, which takes
// path's name only once complete, so that a failure or an interrupt leaves nothing behind.
// Exception "Arquivo já existe: PATH" when path exists, before writing or at the end.
void WriteDemoDatabase(const std::string& path, int scale = 1);
