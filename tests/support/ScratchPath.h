#pragma once

#include <string>

// A path for a test's scratch file, inside a directory of this test process's own made with
// mkdtemp and removed with everything in it when the process ends. Names never meet those of
// another process, nor files a crashed run left behind; each call gives a name not given before.
std::string ScratchPath(const std::string& name);
